// Build step: reads the language tables (game/localization/tables/*.txt) and writes them out as C++.
// English is the source language; every other table must have exactly its ids, so a missing or
// stray row stops the build with the file and line to fix.
//
//   bw_compile_text_tables OUT.cpp OUT_IDS.h english=english.txt italian=italian.txt ...

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
namespace {

// A row of a list section keeps an empty id and is known by its text alone. `line` counts from 1,
// so an error can point back into the table file.
struct Row {
    std::string id;
    std::string text;
    int line = 0;
};

// `present` tells a section that is there but has no rows from one that is absent. `line` is the
// header's line, for errors about the section as a whole.
struct Section {
    std::vector<Row> rows;
    int line = 0;
    bool present = false;
};

// Sections in the order they are written out. The enumeration names the enum whose enumerators
// must be the section's ids, in value order.
struct SectionInfo {
    std::string_view name;
    bool isList;                   // one text per line, no ids
    std::string_view enumeration;  // empty: no enum to check against
};

// The checks and the enum asserts walk this list, so a section added here is required of each
// table at once. The arrays and columns in WriteSource are spelled out by hand and need the same
// addition.
constexpr SectionInfo kSections[] = {
    {"keys", false, ""},
    {"species", false, "animalName"},
    {"elements", false, "MaterialType"},
    {"formations", false, "ArmyPlaceType"},
    {"labels", false, ""},
    {"formats", false, ""},
    {"kill_verbs", true, ""},
};

// std::less<> lets `find` take a string_view directly; `at` still needs a std::string, which is
// why the writers build one.
struct Table {
    std::string language;
    std::string path;
    std::map<std::string, Section, std::less<>> sections;
};

// Prints a problem at once and only counts it, so one run can show many of them. Run checks the
// count before it writes any output. The "path:line: error:" form is the one compilers use, which
// editors can turn into a jump to the line.
class Errors {
public:
    void At(const std::string& path, int line, const std::string& message) {
        std::cerr << path << ':' << line << ": error: " << message << '\n';
        ++count_;
    }
    void In(const std::string& path, const std::string& message) {
        std::cerr << path << ": error: " << message << '\n';
        ++count_;
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

const SectionInfo* FindSection(std::string_view name) {
    for (const auto& s : kSections) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// The tables are read in binary mode, so a file with CRLF line ends leaves '\r' on each line; it
// goes here together with the blanks. The result is a view into the argument and lives no longer
// than the text behind it.
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Decodes each sequence rather than only checking its shape, because overlong forms, surrogates
// and values past 0x10FFFF have well-formed bytes. For 0xC3 0xA9 the lead byte gives 3 and the
// next one 0x29, so the code point is 3 * 64 + 0x29 = 0xE9, which two bytes may encode.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        unsigned int codePoint = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The high bits of the lead byte tell how many continuation bytes follow; the remaining
        // bits are the top of the code point. A continuation byte in lead position matches none of
        // the masks and is refused.
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            codePoint = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            codePoint = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            codePoint = c & 0x07u;
        } else {
            return false;
        }
        // The last byte of the sequence is at i + extra, so that index must still be inside the
        // line.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (d & 0x3Fu);
        }
        // Indexed by the number of continuation bytes: the smallest code point that needs that
        // many. 0xC0 0x80 decodes to 0, below 0x80, and is refused as overlong. Entry 0 only fills
        // the place, since ASCII has already been passed over.
        constexpr unsigned int kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (codePoint < kMinimum[extra] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// `\n` is a line break and `\\` a backslash; any other backslash is a typo worth stopping for.
bool Unescape(std::string_view raw, std::string& out) {
    // On failure `out` holds the part decoded so far, so the caller must drop it.
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (i + 1 >= raw.size()) return false;
        const char next = raw[++i];
        if (next == 'n') {
            out += '\n';
        } else if (next == '\\') {
            out += '\\';
        } else {
            return false;
        }
    }
    return true;
}

// Fills `table` line by line and carries on after a bad line, so later errors are reported in the
// same run. `current` is the section that rows go to and `info` its description; the two are set
// together at a header. If the file can't be opened the table stays without sections, and
// CheckOwnRows then reports each of them as missing too.
void ReadTable(Table& table, Errors& errors) {
    std::ifstream in(table.path, std::ios::binary);
    if (!in) {
        errors.In(table.path, "cannot open the table");
        return;
    }
    std::string line;
    int number = 0;
    Section* current = nullptr;
    const SectionInfo* info = nullptr;
    bool skipping = false;  // inside an unknown section, already reported
    while (std::getline(in, line)) {
        ++number;
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // editors' BOM
        // Checked before anything else looks at the line, so ids and texts that reach the
        // generated source are valid UTF-8.
        if (!IsValidUtf8(line)) {
            errors.At(table.path, number, "the line is not valid UTF-8");
            continue;
        }
        const std::string_view text = Trim(line);
        // '#' starts a comment only at the beginning of a line; further on it belongs to the text.
        if (text.empty() || text.front() == '#') continue;
        if (text.front() == '[') {
            // This also stops a lone "[", so the name below is cut from at least two characters.
            if (text.back() != ']') {
                errors.At(table.path, number, "a section header must end with ']'");
                continue;
            }
            const std::string_view name = text.substr(1, text.size() - 2);
            info = FindSection(name);
            skipping = info == nullptr;
            // Cleared first, so the rows below an unknown header can't land in the section before
            // it.
            current = nullptr;
            if (!info) {
                errors.At(table.path, number, "unknown section [" + std::string(name) + "]");
                continue;
            }
            // The pointer stays good while more sections are added, because std::map does not move
            // its elements.
            current = &table.sections[std::string(name)];
            // The rows of a repeated section are added to the first one, so ids that occur in both
            // are reported as duplicates as well.
            if (current->present) {
                errors.At(table.path, number, "section [" + std::string(name) + "] appears twice");
            }
            current->present = true;
            current->line = number;
            continue;
        }
        if (!current) {
            // Rows under an unknown header are dropped quietly; the header's own error is enough.
            if (!skipping) errors.At(table.path, number, "text outside of a section");
            continue;
        }
        Row row;
        row.line = number;
        std::string_view rawText = text;
        if (!info->isList) {
            // Only the first '=' separates, so "a = b = c" has the id "a" and the text "b = c". An
            // id can't contain '='.
            const size_t equals = text.find('=');
            if (equals == std::string_view::npos) {
                errors.At(table.path, number, "expected 'id = text'");
                continue;
            }
            row.id = std::string(Trim(text.substr(0, equals)));
            // An empty text is accepted here; CompareWithSource decides whether it may be empty.
            // Blanks around a text are lost, as there is no escape for them.
            rawText = Trim(text.substr(equals + 1));
            if (row.id.empty()) {
                errors.At(table.path, number, "the id before '=' is empty");
                continue;
            }
            if (row.id.find_first_of(" \t") != std::string::npos) {
                errors.At(table.path, number, "id '" + row.id + "' contains a space");
                continue;
            }
        }
        // Unescaping comes after the trim, so a "\n" written at the end of a text survives as a
        // line break.
        if (!Unescape(rawText, row.text)) {
            errors.At(table.path, number, "only \\n and \\\\ may follow a backslash");
            continue;
        }
        current->rows.push_back(std::move(row));
    }
}

// Returns the first match, or null. The pointer is into the section's vector and holds only until
// rows are added.
const Row* FindRow(const Section& section, std::string_view id) {
    for (const auto& row : section.rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Collects the markers "{0}" to "{9}", repeats included. "{10}" is not a marker, as exactly one
// digit must stand between the braces. A multiset compares equal whatever the order, so a
// translation may move the markers around.
std::multiset<std::string> Placeholders(std::string_view format) {
    std::multiset<std::string> found;
    // Written as i + 2 because size() - 2 would wrap around for a format shorter than two
    // characters.
    for (size_t i = 0; i + 2 < format.size(); ++i) {
        if (format[i] == '{' && format[i + 1] >= '0' && format[i + 1] <= '9' && format[i + 2] == '}') {
            found.insert(std::string(format.substr(i, 3)));
        }
    }
    return found;
}

// Checks that need one table only: each section present, no duplicates, no empty list. The writers
// rely on the first of these, since they fetch sections with `at`, which throws when one is
// absent.
void CheckOwnRows(const Table& table, Errors& errors) {
    for (const auto& info : kSections) {
        const auto it = table.sections.find(info.name);
        if (it == table.sections.end() || !it->second.present) {
            errors.In(table.path, "section [" + std::string(info.name) + "] is missing");
            continue;
        }
        const Section& section = it->second;
        std::set<std::string> seen;
        for (const auto& row : section.rows) {
            // List rows have no id, so their text is what must be unique.
            const std::string& what = info.isList ? row.text : row.id;
            if (!seen.insert(what).second) {
                errors.At(table.path, row.line, "'" + what + "' appears twice in [" + std::string(info.name) + "]");
            }
            if (info.isList && row.text.empty()) {
                errors.At(table.path, row.line, "empty entry in [" + std::string(info.name) + "]");
            }
        }
        if (info.isList && section.rows.empty()) {
            errors.At(table.path, section.line, "[" + std::string(info.name) + "] needs at least one entry");
        }
    }
    // Element names are keyed texts too, so an element id may not also be written as a key.
    const auto keys = table.sections.find("keys");
    // WriteSource appends the element rows to the keys. An id in both sections would give two rows
    // for one key, and FindKey would only find the first.
    const auto elements = table.sections.find("elements");
    if (keys != table.sections.end() && elements != table.sections.end()) {
        for (const auto& row : elements->second.rows) {
            if (const Row* clash = FindRow(keys->second, row.id)) {
                errors.At(table.path, clash->line, "'" + row.id + "' is an element name; write it in [elements] only");
            }
        }
    }
}

// Compares the ids in both directions: a source id missing here, then an id here that the source
// lacks. The order of rows may differ, since the output follows the source's order. List sections
// are skipped, so each language may have its own number of kill verbs.
void CompareWithSource(const Table& source, const Table& table, Errors& errors) {
    for (const auto& info : kSections) {
        if (info.isList) continue;
        const auto mine = table.sections.find(info.name);
        const auto theirs = source.sections.find(info.name);
        // A section missing on either side has been reported by CheckOwnRows already.
        if (mine == table.sections.end() || theirs == source.sections.end()) continue;
        const std::string where = "[" + std::string(info.name) + "]";
        for (const auto& sourceRow : theirs->second.rows) {
            const Row* row = FindRow(mine->second, sourceRow.id);
            if (!row) {
                // There is no line in this table to point at, so the message gives the source
                // row's place instead.
                errors.In(table.path, where + " misses '" + sourceRow.id + "' (" + source.path + ":" +
                                          std::to_string(sourceRow.line) + ")");
                continue;
            }
            // Empty must match empty both ways: a text left blank is an error, and so is text
            // where the source has none.
            if (row->text.empty() != sourceRow.text.empty()) {
                errors.At(table.path, row->line,
                          "'" + row->id + "' must be " + (sourceRow.text.empty() ? "empty" : "translated") +
                              ", as it is in " + source.language);
            }
            // "{0} x {1}" and "{1} y {0}" agree; leaving out "{1}" or using "{0}" twice does not.
            if (info.name == "formats" && Placeholders(row->text) != Placeholders(sourceRow.text)) {
                errors.At(
                    table.path, row->line,
                    "format '" + row->id + "' must use the markers of " + source.language + ": " + sourceRow.text);
            }
        }
        for (const auto& row : mine->second.rows) {
            if (!FindRow(theirs->second, row.id)) {
                errors.At(table.path, row.line,
                          where + " has '" + row.id + "', which " + source.language + " does not have");
            }
        }
    }
}

// Runs on the source table alone; the other languages are held to the same markers by
// CompareWithSource.
void CheckSourceFormats(const Table& source, Errors& errors) {
    const auto it = source.sections.find("formats");
    if (it == source.sections.end()) return;
    for (const auto& row : it->second.rows) {
        const auto markers = Placeholders(row.text);
        for (const auto& m : markers) {
            if (markers.count(m) > 1) {
                errors.At(source.path, row.line, "format '" + row.id + "' uses " + m + " more than once");
                // One error per row is enough, and the multiset would give the same marker again.
                break;
            }
        }
        if (markers.empty()) errors.At(source.path, row.line, "format '" + row.id + "' has no marker");
    }
}

// Quotes a text as a C++ string literal, undoing what Unescape did: a line break becomes \n again
// and a backslash is doubled. UTF-8 bytes are copied unchanged.
std::string Literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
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
            default:
                out += c;
        }
    }
    return out + "\"";
}

// ASCII letters, digits and '_' only, with no digit in front. Ids of labels and formats must pass,
// since they become enumerators.
bool IsIdentifier(std::string_view id) {
    if (id.empty() || (id.front() >= '0' && id.front() <= '9')) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The ids of a section in the source language's order; every other table is written in that order.
std::vector<std::string> IdsOf(const Table& source, std::string_view section) {
    // `at` throws for an absent section, so this may run only after the checks have passed.
    std::vector<std::string> ids;
    for (const auto& row : source.sections.at(std::string(section)).rows) ids.push_back(row.id);
    return ids;
}

// Uses FindRow's result without a null test. That holds because CompareWithSource has made sure
// that each source id exists in the table, and Run stops before this on any error.
std::string TextOf(const Table& table, std::string_view section, std::string_view id) {
    return FindRow(table.sections.at(std::string(section)), id)->text;
}

void WriteArray(std::ostream& out, const std::string& name, const std::vector<std::string>& texts) {
    out << "constexpr std::string_view " << name << "[] = {\n";
    for (const auto& t : texts) out << "    " << Literal(t) << ",\n";
    out << "};\n";
}

// Builds the whole .cpp text in memory: shared id arrays, text arrays per language, the table of
// tables, compile-time checks, then the LanguageTable accessors. It reports no errors itself and
// needs tables that passed all checks.
std::string WriteSource(const std::vector<Table>& tables) {
    const Table& source = tables.front();
    std::ostringstream out;
    out << "// Generated by bw_compile_text_tables from game/localization/tables/. Edit those files instead.\n"
           "#include \"game/localization/LanguageTable.h\"\n\n"
           "#include \"game/catalogue/MaterialType.h\"\n"
           "#include \"game/catalogue/animalName.h\"\n"
           "#include \"game/persistence/ArmyPlaceType.h\"\n\n"
           "#include <iterator>\n\n"
           "namespace bw {\nnamespace {\n\n";

    // Keyed texts: the [keys] rows, then the element names, which are keyed texts too.
    std::vector<std::string> keyIds = IdsOf(source, "keys");
    const std::vector<std::string> elementIds = IdsOf(source, "elements");
    // Elements follow the keys: with K key rows, the element of value v is at row K + v. The loop
    // over the tables below must append in the same order, or FindKey's row would point at another
    // text.
    keyIds.insert(keyIds.end(), elementIds.begin(), elementIds.end());
    WriteArray(out, "keyNames", keyIds);
    WriteArray(out, "labelNames", IdsOf(source, "labels"));
    WriteArray(out, "formatNames", IdsOf(source, "formats"));
    WriteArray(out, "speciesNames", IdsOf(source, "species"));
    WriteArray(out, "elementNames", elementIds);
    WriteArray(out, "formationNames", IdsOf(source, "formations"));
    out << "\n";

    for (const auto& table : tables) {
        std::vector<std::string> keys;
        for (const auto& id : IdsOf(source, "keys")) keys.push_back(TextOf(table, "keys", id));
        for (const auto& id : elementIds) keys.push_back(TextOf(table, "elements", id));
        WriteArray(out, table.language + "Keys", keys);
        // Element texts are written twice: inside the keys above for lookup by key, and here for
        // lookup by value.
        for (const auto section : {"labels", "species", "elements", "formations", "formats"}) {
            std::vector<std::string> texts;
            for (const auto& id : IdsOf(source, section)) texts.push_back(TextOf(table, section, id));
            std::string name = section;
            // Makes "labels" into "Labels", so the array is called englishLabels. The table rows
            // below spell these names out and must agree.
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            WriteArray(out, table.language + name, texts);
        }
        std::vector<std::string> verbs;
        // Verbs keep this table's own order and number, as there are no ids to line them up by.
        for (const auto& row : table.sections.at("kill_verbs").rows) verbs.push_back(row.text);
        WriteArray(out, table.language + "KillVerbs", verbs);
        out << "\n";
    }

    out << "constexpr LanguageTable tables[] = {\n";
    for (const auto& t : tables) {
        const std::string& l = t.language;
        // The order must be that of LanguageTable's fields. Most of them have the same type, so
        // the compiler would accept two swapped columns.
        out << "    {LanguageType::" << l << ", " << Literal(l) << ", " << l << "Keys, " << l << "Labels, " << l
            << "Species, " << l << "Elements, " << l << "Formations, " << l << "Formats, " << l << "KillVerbs},\n";
    }
    out << "};\n\n";

    out << "static_assert(std::size(tables) == LanguageTypeCount, \"one table per LanguageType\");\n";
    // The first table on the command line must be LanguageType value 0, the second value 1 and so
    // on. A wrong order or an unknown language name fails when the generated file is compiled.
    for (size_t i = 0; i < tables.size(); ++i) {
        out << "static_assert(static_cast<int>(LanguageType::" << tables[i].language << ") == " << i
            << ", \"tables are listed in LanguageType order\");\n";
    }
    out << "static_assert(std::size(keyNames) == keyedTextCount, \"the interface knows keyedTextCount keys\");\n";
    // Checking the English arrays covers the other languages, whose arrays are written from the
    // same ids.
    out << "static_assert(std::size(englishSpecies) == animalNameCount, \"one name per species\");\n"
           "static_assert(std::size(englishElements) == MaterialTypeCount, \"one name per element\");\n"
           "static_assert(std::size(englishFormations) == ArmyPlaceTypeCount, \"one name per formation\");\n";
    // The ids of these sections are the enumerators, in value order, so a row can't drift.
    for (const auto& info : kSections) {
        if (info.enumeration.empty()) continue;
        const auto ids = IdsOf(source, info.name);
        for (size_t i = 0; i < ids.size(); ++i) {
            // An id that is not an enumerator fails to compile here as well, so a renamed
            // enumerator shows up in the build.
            out << "static_assert(static_cast<int>(" << info.enumeration << "::" << ids[i] << ") == " << i << ", \"["
                << info.name << "] rows follow the " << info.enumeration << " values\");\n";
        }
    }
    out << "\n}  // namespace\n\n"
           "std::span<const LanguageTable> LanguageTable::All() { return tables; }\n"
           "std::span<const std::string_view> LanguageTable::KeyNames() { return keyNames; }\n"
           "std::span<const std::string_view> LanguageTable::LabelNames() { return labelNames; }\n"
           "std::span<const std::string_view> LanguageTable::FormatNames() { return formatNames; }\n"
           "std::span<const std::string_view> LanguageTable::SpeciesNames() { return speciesNames; }\n"
           "std::span<const std::string_view> LanguageTable::ElementNames() { return elementNames; }\n"
           "std::span<const std::string_view> LanguageTable::FormationNames() { return formationNames; }\n\n"
           "}  // namespace bw\n";
    return out.str();
}

// Builds the header with LabelId and FormatId. Enumerators follow the source rows, so the value of
// each is its row in the label or format arrays, and `count` is the number of rows. A bad id is
// reported and left out, which would shift the later values, so the caller must discard the result
// when there are errors.
std::string WriteIds(const Table& source, Errors& errors) {
    std::ostringstream out;
    out << "// Generated by bw_compile_text_tables from game/localization/tables/english.txt.\n"
           "// Rows of the label and format tables, so code names a text the compiler can check.\n"
           "#pragma once\n\nnamespace bw {\n\n";
    for (const auto& [section, enumName] : {std::pair{"labels", "LabelId"}, std::pair{"formats", "FormatId"}}) {
        out << "enum class " << enumName << " : int {\n";
        for (const auto& row : source.sections.at(section).rows) {
            if (!IsIdentifier(row.id)) {
                errors.At(source.path, row.line, "'" + row.id + "' must be a C++ name");
                continue;
            }
            out << "    " << row.id << ",\n";
        }
        out << "    count\n};\n\n";
    }
    out << "}  // namespace bw\n";
    return out.str();
}

// Writes only when the text changed, so an unchanged table does not rebuild its users.
bool WriteIfChanged(const std::string& path, const std::string& text) {
    {
        // The inner block closes the input before the same path is opened for writing.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text) return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Returns the exit code: 0 when both outputs are up to date, 1 for faulty tables or a failed
// write, 2 for a wrong command line.
int Run(int argc, char** argv) {
    // The program name, two outputs and at least one table, so `tables` is not empty when front()
    // is called below.
    if (argc < 4) {
        std::cerr << "usage: bw_compile_text_tables OUT.cpp OUT_IDS.h english=FILE [language=FILE...]\n";
        return 2;
    }
    Errors errors;
    std::vector<Table> tables;
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Split at the first '=', so a path may contain one.
        const size_t equals = arg.find('=');
        if (equals == std::string_view::npos) {
            std::cerr << "bw_compile_text_tables: expected language=FILE, got " << arg << '\n';
            return 2;
        }
        Table table;
        table.language = std::string(arg.substr(0, equals));
        table.path = std::string(arg.substr(equals + 1));
        ReadTable(table, errors);
        tables.push_back(std::move(table));
    }
    if (tables.front().language != "english") {
        std::cerr << "bw_compile_text_tables: the first table must be english, the source language\n";
        return 2;
    }
    // All checks run before the count is looked at, so errors of every table appear together.
    for (const auto& table : tables) CheckOwnRows(table, errors);
    CheckSourceFormats(tables.front(), errors);
    for (size_t i = 1; i < tables.size(); ++i) CompareWithSource(tables.front(), tables[i], errors);
    if (errors.count() > 0) {
        std::cerr << "text tables: " << errors.count() << " error(s); nothing written\n";
        return 1;
    }
    // Made before anything is written, because WriteIds can still report errors; a bad label id
    // then leaves both old outputs in place.
    const std::string ids = WriteIds(tables.front(), errors);
    if (errors.count() > 0) return 1;
    if (!WriteIfChanged(argv[1], WriteSource(tables)) || !WriteIfChanged(argv[2], ids)) {
        std::cerr << "bw_compile_text_tables: cannot write " << argv[1] << " or " << argv[2] << '\n';
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace bw

int main(int argc, char** argv) { return bw::Run(argc, argv); }
