// Writes the compiled text tables out for people: as plain text for reading and as JSON for
// translators' tools. The file tool's `texts` command prints these.
#pragma once

#include "game/localization/LanguageType.h"

#include <span>
#include <string>
#include <string_view>

namespace bw {

class TextTablesExport {
public:
    // One object keyed by language name; each holds keys, labels, species, elements, formations,
    // formats, kill_verbs and kill_format.
    static std::string Json(std::span<const LanguageType> languages);
    // The same tables laid out as aligned "id  text" lines under a heading per table.
    static std::string Text(std::span<const LanguageType> languages);

    // A JSON string literal for UTF-8 text, quotes included.
    static std::string JsonString(std::string_view text);
};

}  // namespace bw
