/*
 * Looks up parts of the compiled tables: a language's column, a language by its table name, the
 * row of a key, and a format by its name. FindKey's row is the same for every language, so it can
 * index the `keys` of whichever table Of returns.
 */
#include "game/localization/LanguageTable.h"

#include <string>
#include <unordered_map>

namespace bw {

const LanguageTable& LanguageTable::Of(LanguageType language) {
    const auto index = static_cast<int>(language);
    const auto tables = All();
    if (index < 0 || index >= static_cast<int>(tables.size())) return tables.front();
    return tables[static_cast<size_t>(index)];
}

std::optional<LanguageType> LanguageTable::FromName(std::string_view name) {
    for (const auto& table : All()) {
        if (table.name == name) return table.language;
    }
    return std::nullopt;
}

std::optional<int> LanguageTable::FindKey(std::string_view key) {
    // Built once: the interface looks keys up every time the language changes.
    static const std::unordered_map<std::string_view, int> rows = [] {
        std::unordered_map<std::string_view, int> map;
        const auto names = KeyNames();
        for (size_t i = 0; i < names.size(); ++i) map.emplace(names[i], static_cast<int>(i));
        return map;
    }();
    const auto it = rows.find(key);
    if (it == rows.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string_view> LanguageTable::Format(std::string_view formatName) const {
    const auto names = FormatNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // The position among the shared names is also the position in this language's `formats`,
        // so both lists must have the same order and length.
        if (names[i] == formatName) return formats[i];
    }
    return std::nullopt;
}

}  // namespace bw
