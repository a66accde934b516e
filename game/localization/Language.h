// The current interface language and every text the player reads, in six languages.
// Scene texts ask GetText by key (through Translator); code asks the label and message operations.
// A language without a column of its own (any value outside LanguageType) reads the English one.
#pragma once

#include "game/catalogue/MaterialType.h"
#include "game/catalogue/animalName.h"
#include "game/localization/LanguageType.h"

#include <optional>
#include <string>
#include <string_view>

namespace bw {

class Language {
public:
    // English until the session controller starts; the choice is not saved.
    static inline LanguageType languageType = LanguageType::english;

    static LanguageType currentlanguage();
    // Stores the language, then raises "LanguageUpdated" so every shown
    // text is translated again at once.
    static void currentlanguage(LanguageType value);

    // The keyed text in the current language; nothing for a key not in the table (exact case).
    static std::optional<std::string> GetText(std::string_view key);
    // "Uknown animal! (animal name not set!)" for a value outside the catalogue.
    static std::string GetAnimalName(animalName species);
    // "wrong_value" for `none` or any other value that is not an element.
    static std::string GetNameBymaterialType(MaterialType element);
    // The name of an ArmyPlaceType value; the custom formation's name for any unknown value.
    static std::string GetFormationName(int formation);
    // Title of a campaign mission.
    static std::string GetDayText(int day);
    static std::string GetFightCountDownText(int seconds);
    // One verb of the current language's kill list, drawn uniformly.
    static std::string GetKillVerb();
    // The kill notice, with a freshly drawn verb.
    static std::string GetKillMessage(std::string_view victimName, std::string_view killerName);
    static std::string GetRemoveFromArmyString(std::string_view name);
    static std::string GetWarehouseMessage(std::string_view name);

    // Labels and messages, each in the current language.
    static std::string BattleVictory();
    static std::string BattleFailed();
    static std::string GetEliminatedLanguage();
    static std::string YouGainedLabel();
    static std::string WavesLabel();
    static std::string RewardLabel();
    static std::string TypeLabel();
    static std::string RandomMatchLabel();
    static std::string NoArmyMessage();
    static std::string AuthorLabel();
    static std::string DateLabel();
    static std::string wave();
    static std::string RandomMusicLabel();
    static std::string NoneLabel();
    static std::string NoWaveMessage();
    static std::string InvalidLevelNameMessage();
    static std::string UploadFailedMessage();
    static std::string AlreadyUploadedMessage();
    static std::string DeleteLevelQuestion();
    static std::string UpdateRequiredMessage();
    static std::string CorruptedFileMessage();
    static std::string SaveFailedMessage();
    static std::string ArmyHealthLabel();
    static std::string FormationUpdatedMessage();
    static std::string ArmyTooHeavyMessage();
    static std::string TooFewAnimalsMessage();
    static std::string SellLabel();
    static std::string life();
    static std::string weight();
    static std::string AttackAgainstFireLabel();
    static std::string AttackAgainstWaterLabel();
    static std::string AttackAgainstAirLabel();
    static std::string AttackAgainstRockLabel();
    static std::string HasBeenAddedText();
    static std::string HasBeenRemovedText();
    static std::string NeedFiveSpMessage();
    static std::string NeedTwoSpMessage();
    static std::string MixNeedsTwoMessage();
    static std::string ranking();
    static std::string kills();
    static std::string MultiplayerVictoriesLabel();
    static std::string SingleplayerVictoriesLabel();
    static std::string OwnedAnimalsLabel();
    static std::string CampaignProgressLabel();
    // The battle camera's hint; the same text as the tutorial's key "tut_b3".
    static std::string SwitchUnitHint();

    // Fixed texts that are the same in every language.
    static constexpr std::string_view unknownAnimalText = "Uknown animal! (animal name not set!)";
    static constexpr std::string_view wrongElementText = "wrong_value";
    // The keyed text that SwitchUnitHint shows.
    static constexpr std::string_view switchUnitHintKey = "tut_b3";

    // Back to English with no selector hook; the test world runs it between tests.
    static void ResetStatics();
};

}  // namespace bw
