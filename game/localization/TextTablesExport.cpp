/*
 * Renders the text tables of the requested languages as one string, either JSON or aligned plain
 * text. Both forms fetch each table through LanguageTable::Of and pair the shared ids with that
 * language's texts through Zip, then append to a single output string. The pairs are views into
 * the tables, so no text is copied until it is written. Json and Text share KeyRows and LabelRows,
 * which keeps the two outputs in step.
 */
#include "game/localization/TextTablesExport.h"

#include "game/localization/Language.h"
#include "game/localization/LanguageTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace bw {

namespace {

using Rows = std::vector<std::pair<std::string_view, std::string_view>>;

// Pairs by position and stops at the shorter list, so a length mismatch drops the tail instead of
// reading past the end.
Rows Zip(std::span<const std::string_view> ids, std::span<const std::string_view> texts) {
    Rows rows;
    for (size_t i = 0; i < ids.size() && i < texts.size(); ++i) rows.emplace_back(ids[i], texts[i]);
    return rows;
}

Rows KeyRows(const LanguageTable& table) { return Zip(LanguageTable::KeyNames(), table.keys); }

// Every label operation: the label table, then the hint that reuses a keyed text.
Rows LabelRows(const LanguageTable& table) {
    Rows rows = Zip(LanguageTable::LabelNames(), table.labels);
    // The row found among the key names indexes `keys` of any table. If the key does not exist,
    // the label is left out.
    if (const auto row = LanguageTable::FindKey(Language::switchUnitHintKey)) {
        rows.emplace_back("SwitchUnitHint", table.keys[static_cast<size_t>(*row)]);
    }
    return rows;
}

// `indent` is the indentation of the line the object starts on: entries go two spaces deeper and
// the closing brace returns to it. The opening brace is added to the current line, after the
// caller's "name: ".
void JsonObject(std::string& out, const Rows& rows, std::string_view indent) {
    out += "{";
    for (size_t i = 0; i < rows.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += indent;
        out += "  ";
        out += TextTablesExport::JsonString(rows[i].first);
        out += ": ";
        out += TextTablesExport::JsonString(rows[i].second);
    }
    out += "\n";
    out += indent;
    out += "}";
}

void JsonArray(std::string& out, std::span<const std::string_view> texts) {
    out += "[";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ", ";
        out += TextTablesExport::JsonString(texts[i]);
    }
    out += "]";
}

// Two passes: the first finds the longest id, the second pads to it. With ids of 1 and 3
// characters the width is 3, so they get 4 and 2 spaces and both texts start in the same column.
void TextSection(std::string& out, std::string_view title, const Rows& rows) {
    size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.first.size());
    out += "  ";
    out += title;
    out += " (" + std::to_string(rows.size()) + ")\n";
    for (const auto& [id, text] : rows) {
        out += "    ";
        out += id;
        out.append(width - id.size() + 2, ' ');
        out += text.empty() ? std::string_view("(empty)") : text;
        out += "\n";
    }
}

}  // namespace

std::string TextTablesExport::JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Unsigned, because where char is signed the bytes of a UTF-8 sequence are negative and
        // would pass the `< 0x20` test below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (byte < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned int>(byte));
                    out += escape;
                } else {
                    out += c;  // UTF-8 passes through: JSON text is UTF-8
                }
        }
    }
    return out + "\"";
}

// Each pass writes its separator before the entry, so no comma trails the last one. A value
// outside LanguageType is written as the English table, because Of falls back to it.
std::string TextTablesExport::Json(std::span<const LanguageType> languages) {
    std::string out = "{";
    bool first = true;
    for (const LanguageType language : languages) {
        const LanguageTable& table = LanguageTable::Of(language);
        out += first ? "\n" : ",\n";
        first = false;
        out += "  " + JsonString(table.name) + ": {\n";
        out += "    \"keys\": ";
        JsonObject(out, KeyRows(table), "    ");
        out += ",\n    \"labels\": ";
        JsonObject(out, LabelRows(table), "    ");
        out += ",\n    \"species\": ";
        // Species, elements and formations are plain arrays: the position of a text is its enum
        // value.
        JsonArray(out, table.species);
        out += ",\n    \"elements\": ";
        JsonArray(out, table.elements);
        out += ",\n    \"formations\": ";
        JsonArray(out, table.formations);
        out += ",\n    \"formats\": ";
        JsonObject(out, Zip(LanguageTable::FormatNames(), table.formats), "    ");
        out += ",\n    \"kill_verbs\": ";
        JsonArray(out, table.killVerbs);
        // The kill format is already among "formats"; here it stands beside the verbs it is used
        // with, or as an empty string if there is no such format.
        out += ",\n    \"kill_format\": " + JsonString(table.Format("kill").value_or("")) + "\n  }";
    }
    // `first` is still true when no language was asked for, which gives "{}" on one line.
    out += first ? "}\n" : "\n}\n";
    return out;
}

std::string TextTablesExport::Text(std::span<const LanguageType> languages) {
    std::string out;
    for (const LanguageType language : languages) {
        const LanguageTable& table = LanguageTable::Of(language);
        // A blank line separates languages, with none before the first.
        if (!out.empty()) out += "\n";
        out += "== " + std::string(table.name) + " ==\n";
        TextSection(out, "keys", KeyRows(table));
        TextSection(out, "labels", LabelRows(table));
        TextSection(out, "species", Zip(LanguageTable::SpeciesNames(), table.species));
        TextSection(out, "elements", Zip(LanguageTable::ElementNames(), table.elements));
        TextSection(out, "formations", Zip(LanguageTable::FormationNames(), table.formations));
        TextSection(out, "formats", Zip(LanguageTable::FormatNames(), table.formats));
        out += "  kill verbs (" + std::to_string(table.killVerbs.size()) + ")\n";
        for (const auto verb : table.killVerbs) {
            out += "    ";
            out += verb;
            out += "\n";
        }
    }
    return out;
}

}  // namespace bw
