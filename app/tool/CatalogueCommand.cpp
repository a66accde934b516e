/*
 * Prints the species and every pairing of a body with a head, as text tables or as JSON. The
 * command registers the content, opens a World, sets the language and checks the templates; only
 * then is the whole output built as one string and written. Both writers get their composites from
 * one helper, so their figures agree. A failure travels back as a return code, which the parser
 * callback turns into an exception.
 */
#include "app/tool/CatalogueCommand.h"

#include "content/ContentRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/powerData.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageTable.h"
#include "game/localization/TextTablesExport.h"

#include <spdlog/fmt/fmt.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace bw::tool {

namespace {

struct CatalogueOptions {
    std::string language = "english";
    bool json = false;
};

// One composite as the game sees it: the catalogue body of one species wearing the head of another.
struct Composite {
    int body = 0;
    int head = 0;
    std::string name;
    int life = 0;
    int mass = 0;
    int rarity = 0;
    powerData power;
};

// The order of the arguments matters: (2, 5) is the body of species 2 with the head of species 5.
// The figures come from the game's own functions and are not worked out here, so they follow
// changes to its rules. The body is used without a null check, so b must have a body template.
Composite Compose(int b, int h) {
    AnimalBody* body = CTools::GetAnimalBody(b);
    const AnimalHead* head = CTools::GetAnimalHead(h);
    Composite c;
    c.body = b;
    c.head = h;
    c.name = CTools::GetNewName(static_cast<animalName>(b), static_cast<animalName>(h));
    c.life = CTools::GetPartLife(body, head);
    c.mass = CTools::GetMass(body, head);
    c.rarity = CTools::Getrarity(b, h);
    c.power = body->GetpowerData(head);
    return c;
}

std::string Quote(std::string_view text) { return TextTablesExport::JsonString(text); }

std::string PowerArray(const powerData& p) { return fmt::format("[{}, {}, {}, {}]", p.fire, p.water, p.air, p.rock); }

std::string Json(int count) {
    std::string out = "{\n  \"species\": [\n";
    for (int i = 0; i < count; ++i) {
        // The templates are dereferenced unchecked here and in Text; RunCatalogue looks for
        // missing ones before it calls either.
        const AnimalStruct& row = CTools::GetAnimalStructByIndex(i);
        const AnimalBody& b = *row.body;
        const AnimalHead& h = *row.head;
        out += fmt::format(
            "    {{\"index\": {}, \"name\": {}, \"body\": {{\"partlife\": {}, \"mass\": {}, \"scale\": {}, "
            "\"moveSpeed\": {}, "
            "\"rotateSpeed\": {}, \"animalType\": {}}}, \"head\": {{\"partlife\": {}, \"powerAgainst\": {}, "
            "\"criticalHitProbability\": {}, \"attackRadius\": {}}}, \"rarity\": {}, \"price\": {}}}{}\n",
            i, Quote(Language::GetAnimalName(static_cast<animalName>(i))), b.partlife, b.mass, b.scale, b.moveSpeed,
            b.rotateSpeed, static_cast<int>(b.animalType), h.partlife, PowerArray(h.powerAgainst),
            h.criticalHitProbability, h.attackRadius, row.rarity, row.price, i + 1 < count ? "," : "");
    }
    out += "  ],\n  \"composites\": [\n";
    for (int b = 0; b < count; ++b) {
        for (int h = 0; h < count; ++h) {
            const Composite c = Compose(b, h);
            // JSON allows no comma after the last element, and the last one is where both loops
            // end: with 3 species only body 2 with head 2. Testing h alone would also drop the
            // comma at the end of each earlier body.
            const bool last = b + 1 == count && h + 1 == count;
            out += fmt::format(
                "    {{\"body\": {}, \"head\": {}, \"name\": {}, \"life\": {}, \"mass\": {}, \"rarity\": {}, "
                "\"power\": {}}}{}\n",
                c.body, c.head, Quote(c.name), c.life, c.mass, c.rarity, PowerArray(c.power), last ? "" : ",");
        }
    }
    out += "  ]\n}\n";
    return out;
}

std::string Text(int count) {
    std::string out = fmt::format("Species: {}\n", count);
    // The heading and the rows have separate format strings whose widths must be changed together.
    // The crit column is 5 wide here and 4 plus a percent sign in the rows. A width is only a
    // minimum, so a longer name pushes the rest of its row to the right.
    out += fmt::format(
        "{:>3}  {:<18} {:<8} {:>6} {:>5} | {:>5} {:>5} {:>5} {:>5} {:>6} | {:>5} {:>4} {:>5} {:>4} {:>4} {:>5} {:>6}\n",
        "#", "name", "element", "rarity", "price", "life", "mass", "scale", "move", "rotate", "head", "fire", "water",
        "air", "rock", "crit", "radius");
    for (int i = 0; i < count; ++i) {
        const AnimalStruct& row = CTools::GetAnimalStructByIndex(i);
        const AnimalBody& b = *row.body;
        const AnimalHead& h = *row.head;
        const powerData& p = h.powerAgainst;
        out += fmt::format(
            "{:>3}  {:<18} {:<8} {:>6} {:>5} | {:>5} {:>5} {:>5.2f} {:>5} {:>6} | {:>5} {:>4} {:>5} {:>4} {:>4} {:>4}% "
            "{:>6.2f}\n",
            i, Language::GetAnimalName(static_cast<animalName>(i)), Language::GetNameBymaterialType(b.animalType),
            row.rarity, row.price, b.partlife, b.mass, b.scale, b.moveSpeed, b.rotateSpeed, h.partlife, p.fire, p.water,
            p.air, p.rock, h.criticalHitProbability, h.attackRadius);
    }
    // The count is squared because a species is also paired with itself: 35 species give 1225
    // rows.
    out += fmt::format("\nComposites (body x head): {}\n", count * count);
    out += fmt::format("{:>4} {:>4}  {:<24} {:>5} {:>5} {:>6} {:>5} {:>5} {:>4} {:>4}\n", "body", "head", "name",
                       "life", "mass", "rarity", "fire", "water", "air", "rock");
    for (int b = 0; b < count; ++b) {
        for (int h = 0; h < count; ++h) {
            const Composite c = Compose(b, h);
            out +=
                fmt::format("{:>4} {:>4}  {:<24} {:>5} {:>5} {:>6} {:>5} {:>5} {:>4} {:>4}\n", c.body, c.head, c.name,
                            c.life, c.mass, c.rarity, c.power.fire, c.power.water, c.power.air, c.power.rock);
        }
    }
    return out;
}

int RunCatalogue(const CatalogueOptions& options) {
    Debug::SetConsoleLevel(LogLevel::Error);
    RegisterAllContent();
    World world;  // the templates are built in a World, as the game builds them
    // Set before the output is built, since both writers ask Language for names. The parser checks
    // only a value that was given, so the default in CatalogueOptions must itself stay a name that
    // FromName knows.
    Language::languageType = *LanguageTable::FromName(options.language);  // checked by the parser
    const std::vector<AnimalStruct>& rows = Catalogue::animals();
    const int count = static_cast<int>(rows.size());
    // Checked for all rows before anything is printed, so a failure leaves standard output empty
    // and a script never receives half a catalogue. With no rows the loop passes and the count
    // test below refuses.
    for (const AnimalStruct& row : rows) {
        if (!row.body || !row.head) {
            std::cerr << "catalogue: the species '" << row.nameID << "' has no templates\n";
            return 1;
        }
    }
    if (count == 0) {
        std::cerr << "catalogue: no species are registered\n";
        return 1;
    }
    std::cout << (options.json ? Json(count) : Text(count));
    return 0;
}

}  // namespace

void AddCatalogueCommand(CLI::App& tool) {
    // The parser fills these fields after this function has returned, so the options live on the
    // heap; the copy of the pointer held by the callback keeps them alive.
    auto options = std::make_shared<CatalogueOptions>();
    std::vector<std::string> names;
    for (const auto& table : LanguageTable::All()) names.emplace_back(table.name);

    CLI::App* catalogue =
        tool.add_subcommand("catalogue",
                            "Print every species with its statistics and every body/head composite with its name, "
                            "life, mass, rarity and attack power per element");
    catalogue->add_option("--language", options->language, "Language of the names (default english)")
        ->check(CLI::IsMember(names));
    catalogue->add_flag("--json", options->json, "Print one JSON object with \"species\" and \"composites\"");
    catalogue->callback([options] {
        const int code = RunCatalogue(*options);
        // A callback has no return value, so the exit code is carried out by an exception to
        // whoever runs the parser. Success simply returns.
        if (code != 0) throw CLI::RuntimeError(code);
    });
}

}  // namespace bw::tool
