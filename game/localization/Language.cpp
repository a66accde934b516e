/*
 * Turns ids, text keys and game values into strings of the current language. The shared state is
 * languageType: each lookup goes through Current() to that language's table, picks an entry by
 * index and returns a copy of it. Sentences with values in them take a format from the same table
 * and pass it through Fill. No text is cached, so a language change shows from the next call on,
 * while strings already handed out stay in the old language until their holder asks again; the
 * setter raises an event for that purpose.
 */
#include "game/localization/Language.h"

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "game/core/EventManager.h"
#include "game/localization/LanguageTable.h"
#include "game/localization/TextIds.h"

#include <initializer_list>

namespace bw {

namespace {

// The initialiser does the work, handing the reset callback over during static initialisation; the
// variable itself is not read, hence maybe_unused.
[[maybe_unused]] const bool registered = StaticReset::Register("Language", [] { Language::ResetStatics(); });

const LanguageTable& Current() { return LanguageTable::Of(Language::languageType); }

// The id is used as an index with no range check, so each table's labels must stand in the order
// of LabelId.
std::string Label(LabelId id) { return std::string(Current().labels[static_cast<size_t>(id)]); }

// Fills {0}, {1}... in one pass, so a marker inside a filled-in name stays as written.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    // The 32 spare characters only save regrowth; longer values still fit, at the cost of another
    // allocation.
    out.reserve(format.size() + 32);
    for (size_t i = 0; i < format.size(); ++i) {
        // The length test comes before format[i + 2] is read, so a brace among the last two
        // characters is copied as plain text. A marker holds a single digit: "{10}" is not one,
        // since its third character is '0'.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '9') {
            const auto index = static_cast<size_t>(format[i + 1] - '0');
            // A marker with no value to match, such as {2} when two values are given, falls
            // through and is copied as written.
            if (index < values.size()) {
                out += *(values.begin() + index);
                // Together with the loop's own ++i this passes the marker's three characters. With
                // "Day {0}!" and "7", the brace is at 4, i becomes 6 and then 7, and the result is
                // "Day 7!".
                i += 2;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

std::string_view FormatOf(FormatId id) { return Current().formats[static_cast<size_t>(id)]; }

std::string ElementName(const LanguageTable& table, MaterialType element) {
    const auto index = static_cast<int>(element);
    // Compared as a signed number, so a negative value is caught before the cast to size_t would
    // make it huge. The fallback text does not come from the table and is the same in every
    // language.
    if (index < 0 || index >= static_cast<int>(table.elements.size())) return std::string(Language::wrongElementText);
    return std::string(table.elements[static_cast<size_t>(index)]);
}

}  // namespace

LanguageType Language::currentlanguage() { return languageType; }

void Language::currentlanguage(LanguageType value) {
    languageType = value;
    // Raised after the new value is stored, so a listener that fetches its text again gets the new
    // language. It is raised even when the value has not changed.
    EventManager::InvokByMethodName("LanguageUpdated");
}

// The key's row is found without regard to language and then read from the current table, so every
// table must keep its keys in the same row order. An unknown key gives nullopt, which callers can
// tell from an empty text.
std::optional<std::string> Language::GetText(std::string_view key) {
    const auto row = LanguageTable::FindKey(key);
    if (!row) return std::nullopt;
    return std::string(Current().keys[static_cast<size_t>(*row)]);
}

std::string Language::GetAnimalName(animalName species) {
    const auto index = static_cast<int>(species);
    const auto names = Current().species;
    // Checks both ends before indexing; a species without a table entry gets the fixed
    // unknownAnimalText.
    if (index < 0 || index >= static_cast<int>(names.size())) return std::string(unknownAnimalText);
    return std::string(names[static_cast<size_t>(index)]);
}

std::string Language::GetNameBymaterialType(MaterialType element) { return ElementName(Current(), element); }

std::string Language::GetFormationName(int formation) {
    const auto names = Current().formations;
    // Unlike species and elements, an index out of range gets a real entry, the first, so each
    // table needs at least one formation name.
    if (formation < 0 || formation >= static_cast<int>(names.size())) formation = 0;  // custom
    return std::string(names[static_cast<size_t>(formation)]);
}

// Fill receives views of the temporary string, which lives until the whole expression ends; the
// result is a string of its own.
std::string Language::GetDayText(int day) { return Fill(FormatOf(FormatId::day), {std::to_string(day)}); }

std::string Language::GetFightCountDownText(int seconds) {
    return Fill(FormatOf(FormatId::fight_countdown), {std::to_string(seconds)});
}

// Draws again on each call, so a caller that needs the same verb twice must keep the result. The
// table's verb list must not be empty.
std::string Language::GetKillVerb() {
    const auto verbs = Current().killVerbs;
    return std::string(verbs[static_cast<size_t>(Random::Range(0, static_cast<int>(verbs.size())))]);
}

std::string Language::GetKillMessage(std::string_view victimName, std::string_view killerName) {
    const std::string verb = GetKillVerb();
    // The order fixes the markers: {0} is the verb, {1} the victim, {2} the killer. Each language
    // may place them freely: "{2} {0} {1}" with "beat", "Owl" and "Fox" gives "Fox beat Owl".
    return Fill(FormatOf(FormatId::kill), {verb, victimName, killerName});
}

std::string Language::GetRemoveFromArmyString(std::string_view name) {
    return Fill(FormatOf(FormatId::remove_from_army), {name});
}

std::string Language::GetWarehouseMessage(std::string_view name) { return Fill(FormatOf(FormatId::warehouse), {name}); }

std::string Language::BattleVictory() { return Label(LabelId::BattleVictory); }
std::string Language::BattleFailed() { return Label(LabelId::BattleFailed); }
std::string Language::GetEliminatedLanguage() { return Label(LabelId::GetEliminatedLanguage); }
std::string Language::YouGainedLabel() { return Label(LabelId::YouGainedLabel); }
std::string Language::WavesLabel() { return Label(LabelId::WavesLabel); }
std::string Language::RewardLabel() { return Label(LabelId::RewardLabel); }
std::string Language::TypeLabel() { return Label(LabelId::TypeLabel); }
std::string Language::RandomMatchLabel() { return Label(LabelId::RandomMatchLabel); }
std::string Language::NoArmyMessage() { return Label(LabelId::NoArmyMessage); }
std::string Language::AuthorLabel() { return Label(LabelId::AuthorLabel); }
std::string Language::DateLabel() { return Label(LabelId::DateLabel); }
std::string Language::wave() { return Label(LabelId::wave); }
std::string Language::RandomMusicLabel() { return Label(LabelId::RandomMusicLabel); }
std::string Language::NoneLabel() { return Label(LabelId::NoneLabel); }
std::string Language::NoWaveMessage() { return Label(LabelId::NoWaveMessage); }
std::string Language::InvalidLevelNameMessage() { return Label(LabelId::InvalidLevelNameMessage); }
std::string Language::UploadFailedMessage() { return Label(LabelId::UploadFailedMessage); }
std::string Language::AlreadyUploadedMessage() { return Label(LabelId::AlreadyUploadedMessage); }
std::string Language::DeleteLevelQuestion() { return Label(LabelId::DeleteLevelQuestion); }
std::string Language::UpdateRequiredMessage() { return Label(LabelId::UpdateRequiredMessage); }
std::string Language::CorruptedFileMessage() { return Label(LabelId::CorruptedFileMessage); }
std::string Language::SaveFailedMessage() { return Label(LabelId::SaveFailedMessage); }
std::string Language::ArmyHealthLabel() { return Label(LabelId::ArmyHealthLabel); }
std::string Language::FormationUpdatedMessage() { return Label(LabelId::FormationUpdatedMessage); }
std::string Language::ArmyTooHeavyMessage() { return Label(LabelId::ArmyTooHeavyMessage); }
std::string Language::TooFewAnimalsMessage() { return Label(LabelId::TooFewAnimalsMessage); }
std::string Language::SellLabel() { return Label(LabelId::SellLabel); }
std::string Language::life() { return Label(LabelId::life); }
std::string Language::weight() { return Label(LabelId::weight); }
std::string Language::AttackAgainstFireLabel() { return Label(LabelId::AttackAgainstFireLabel); }
std::string Language::AttackAgainstWaterLabel() { return Label(LabelId::AttackAgainstWaterLabel); }
std::string Language::AttackAgainstAirLabel() { return Label(LabelId::AttackAgainstAirLabel); }
std::string Language::AttackAgainstRockLabel() { return Label(LabelId::AttackAgainstRockLabel); }
std::string Language::HasBeenAddedText() { return Label(LabelId::HasBeenAddedText); }
std::string Language::HasBeenRemovedText() { return Label(LabelId::HasBeenRemovedText); }
std::string Language::NeedFiveSpMessage() { return Label(LabelId::NeedFiveSpMessage); }
std::string Language::NeedTwoSpMessage() { return Label(LabelId::NeedTwoSpMessage); }
std::string Language::MixNeedsTwoMessage() { return Label(LabelId::MixNeedsTwoMessage); }
std::string Language::ranking() { return Label(LabelId::ranking); }
std::string Language::kills() { return Label(LabelId::kills); }
std::string Language::MultiplayerVictoriesLabel() { return Label(LabelId::MultiplayerVictoriesLabel); }
std::string Language::SingleplayerVictoriesLabel() { return Label(LabelId::SingleplayerVictoriesLabel); }
std::string Language::OwnedAnimalsLabel() { return Label(LabelId::OwnedAnimalsLabel); }
std::string Language::CampaignProgressLabel() { return Label(LabelId::CampaignProgressLabel); }
// Read from the keyed texts, not the labels; a missing key becomes an empty string here.
std::string Language::SwitchUnitHint() { return GetText(switchUnitHintKey).value_or(std::string()); }

// Writes the field directly and not through the setter, so a reset raises no LanguageUpdated
// event.
void Language::ResetStatics() { languageType = LanguageType::english; }

}  // namespace bw
