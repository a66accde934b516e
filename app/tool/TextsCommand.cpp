/*
 * Adds the subcommand that prints the text tables. The allowed language names are read from
 * LanguageTable when the command is declared, so they follow the table; after parsing, the
 * callback turns the choice into a list of languages and TextTablesExport formats it.
 */
#include "app/tool/TextsCommand.h"

#include "game/localization/LanguageTable.h"
#include "game/localization/TextTablesExport.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace bw::tool {

namespace {

struct TextsOptions {
    std::string language;  // empty: every language
    bool json = false;
};

void RunTexts(const TextsOptions& options) {
    std::vector<LanguageType> languages;
    if (options.language.empty()) {
        for (const auto& table : LanguageTable::All()) languages.push_back(table.language);
    } else {
        languages.push_back(*LanguageTable::FromName(options.language));  // checked by the parser
    }
    std::cout << (options.json ? TextTablesExport::Json(languages) : TextTablesExport::Text(languages));
}

}  // namespace

void AddTextsCommand(CLI::App& tool) {
    auto options = std::make_shared<TextsOptions>();
    std::vector<std::string> names;
    for (const auto& table : LanguageTable::All()) names.emplace_back(table.name);

    CLI::App* texts = tool.add_subcommand("texts",
                                          "Print the text tables (keys, labels, species, elements, "
                                          "formations, kill verbs) of one or all languages");
    // IsMember keeps its own copy of names, so the local vector may go. RunTexts dereferences
    // FromName without testing it and relies on this check to turn away other names.
    texts->add_option("--language", options->language, "Only this language")->check(CLI::IsMember(names));
    texts->add_flag("--json", options->json, "Print one JSON object keyed by language name");
    texts->callback([options] { RunTexts(*options); });
}

}  // namespace bw::tool
