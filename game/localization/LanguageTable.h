// One language's column of every text table. The tables are written in game/localization/tables/
// and compiled into the program by the build; nothing is read from disk at run time.
#pragma once

#include "game/localization/LanguageType.h"

#include <optional>
#include <span>
#include <string_view>

namespace bw {

struct LanguageTable {
    LanguageType language;
    std::string_view name;                         // "english", "italian", ...
    std::span<const std::string_view> keys;        // in KeyNames() order
    std::span<const std::string_view> labels;      // in LabelNames() order
    std::span<const std::string_view> species;     // by animalName value
    std::span<const std::string_view> elements;    // by MaterialType value
    std::span<const std::string_view> formations;  // by ArmyPlaceType value
    std::span<const std::string_view> formats;     // in FormatNames() order
    std::span<const std::string_view> killVerbs;

    // Every language, in LanguageType order.
    static std::span<const LanguageTable> All();
    // The table of a language; English for a value that names no language.
    static const LanguageTable& Of(LanguageType language);
    // The language whose table name is `name` ("english"...), if any.
    static std::optional<LanguageType> FromName(std::string_view name);

    // The ids shared by every language's rows.
    static std::span<const std::string_view> KeyNames();
    static std::span<const std::string_view> LabelNames();
    static std::span<const std::string_view> FormatNames();
    // The enumerator names of the species, element and formation rows, in value order.
    static std::span<const std::string_view> SpeciesNames();
    static std::span<const std::string_view> ElementNames();
    static std::span<const std::string_view> FormationNames();

    // Row of a keyed text, compared exactly; nothing for an unknown key.
    static std::optional<int> FindKey(std::string_view key);
    std::optional<std::string_view> Format(std::string_view formatName) const;
};

// Keyed texts the interface looks up by key.
inline constexpr int keyedTextCount = 113;

}  // namespace bw
