/*
 * Checks the texts that Language hands out in six languages: keys, names of elements, species and
 * formations, labels, filled-in messages and kill notices. A test picks a language by writing the
 * static Language::languageType, calls the lookups and compares the results with literals or with
 * the LanguageTable behind them. That static is shared by the whole process, so the tests that
 * expect English without choosing it depend on the reset that runs between tests. The
 * currentlanguage setter is exercised near the end, because it also raises an event and therefore
 * involves the EventManager.
 */
#include "game/localization/Language.h"

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "game/core/EventManager.h"
#include "game/localization/LanguageTable.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::WorldTest;

// The loops below run over this list, so a new language is not tested until it is added here. The
// value 6, the first after these, serves further down as one without a column and would have to
// move as well.
constexpr LanguageType kAllLanguages[] = {LanguageType::english, LanguageType::italian,  LanguageType::spanish,
                                          LanguageType::chinese, LanguageType::japanese, LanguageType::russian};

// Takes the name from the language's own table. It labels failures, and the event test also
// compares it as "russian" and "italian".
std::string NameOf(LanguageType language) { return std::string(LanguageTable::Of(language).name); }

// Adds nothing to WorldTest, whose world supplies the Spawn and the log used by the event tests
// near the end.
class LanguageTest : public WorldTest {};

TEST_F(LanguageTest, TitleHasItsOwnFormOnlyInJapanese) {
    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        const auto title = Language::GetText("brawlwoodclub");
        // Stops here if the key is missing, since both branches dereference the optional.
        ASSERT_TRUE(title.has_value()) << NameOf(language);
        if (language == LanguageType::japanese) {
            EXPECT_NE(*title, "Brawlwood Club");
            EXPECT_FALSE(title->empty());
        } else {
            EXPECT_EQ(*title, "Brawlwood Club") << NameOf(language);
        }
    }
}

// A key must match to the letter: another case, a space at either end or a mere prefix such as
// "tut_b" finds nothing. An unknown key gives nullopt, while a known key with a blank text gives
// an empty string, and callers can tell the two apart.
TEST_F(LanguageTest, KeysCompareExactly) {
    struct Case {
        const char* key;
        std::optional<std::string> english;
    };
    // The texts are expected exactly as the table has them, spelling included, so a correction
    // there needs the same edit here. No language is set, so the test counts on starting in
    // English.
    const Case cases[] = {
        {"loading...", "Loading..."},
        {"Loading...", std::nullopt},  // the loading caption's key with a capital L
        {"Animal", "Animal"},
        {"animal", std::nullopt},
        {"back", "Back"},
        {"BACK", std::nullopt},
        {" back", std::nullopt},
        {"back ", std::nullopt},
        {"", std::nullopt},
        {"tut_b", std::nullopt},
        {"l-r-select_animal", ""},
        {"inser_password", "Insert password..."},
        {"enjable_controller", "Enable GamePad"},
        {"orderanimal_info", "Would you like to buy a random animal? [-50 SP]"},
        {"why_to_signin",
         "With an account you will able to have access to all network functionality such as multiplayer "
         "matches and online data savin."},
        {"tut_2", "Select 'Edit Army' to add/remove animals from your army and to edit your formation."},
        {"cutscene-6-2", "The title of Brawlwood Club champion now had a name."},
        {"c_qe", "Q/E > Slide left/right"},
        {"fire", "Fire"},
        {"Fire", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Language::GetText(c.key), c.english) << '"' << c.key << '"';
}

// The keys the scenes' text elements are authored with.
const char* const kKeys[] = {
    "brawlwoodclub",
    "Animal",
    "editarmy",
    "experiments",
    "orderanimal",
    "orderanimal_info",
    "fusion",
    "stats",
    "head",
    "body",
    "add_to_army",
    "add_to_inventory",
    "choose_first_army",
    "singleplayer",
    "multiplayer",
    "sandbox",
    "mission",
    "mission_name",
    "create_private",
    "joinfriend",
    "friends",
    "findmatch",
    "matchmaking",
    "share",
    "log_into_server",
    "inser_password",
    "create_password",
    "repeat_password",
    "login",
    "create",
    "confirm",
    "maybe_later",
    "why_to_login",
    "why_to_signin",
    "back",
    "save",
    "quit",
    "continue",
    "yes",
    "no",
    "play",
    "edit",
    "delete",
    "new_level",
    "no_match_service",
    "no_friend_matches",
    "no_custom_levels",
    "level_name",
    "map",
    "formation",
    "level_shared",
    "level_save_failed",
    "level_share_failed",
    "level_imported",
    "level_import_failed",
    "level_too_big_to_edit",
    "menu",
    "rate",
    "rate_game_suggestion",
    "pause",
    "resume",
    "settings",
    "controls",
    "volume",
    "music",
    "user_interface",
    "animations",
    "enjable_controller",
    "graphic_quality",
    "low",
    "high",
    "max",
    "loading...",
    "c_wasd",
    "c_tab",
    "c_spacebar",
    "c_qe",
    "c_leftmouse",
    "c_leftshift",
    "c_rightmouse",
    "c_12",
    "l-r-select_animal",
    "fire",
    "water",
    "air",
    "rock",
    "spacebar_to_skip",
    "hold_spacebar_to_skip",
    "cutscene-1-1",
    "cutscene-1-2",
    "cutscene-1-3",
    "cutscene-2-1",
    "cutscene-3-1",
    "cutscene-4-1",
    "cutscene-5-1",
    "cutscene-6-1",
    "cutscene-6-2",
    "cutscene-6-3",
    "tut_1",
    "tut_2",
    "tut_3",
    "tut_4",
    "tut_5",
    "tut_6",
    "tut_7",
    "tut_8",
    "tut_9",
    "tut_b1",
    "tut_b2",
    "tut_b3",
    "tut_b4",
    "tut_b5",
    "tut_b6",
};

// Compares the key list both ways: a key missing from the table and a key known only to the table
// both fail. After that each language must supply a text for every key.
TEST_F(LanguageTest, EveryLanguageHasEveryKeyAndNoOther) {
    // Adding or removing a key means changing kKeys, this number and the table together.
    ASSERT_EQ(std::size(kKeys), 113u);
    const std::set<std::string_view> expected(std::begin(kKeys), std::end(kKeys));
    const auto names = LanguageTable::KeyNames();
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()), expected);
    // The set comparison above ignores repeats, so only the plain count reveals a name that occurs
    // twice.
    EXPECT_EQ(names.size(), expected.size()) << "a key is listed twice";

    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        for (const char* key : kKeys) {
            const auto text = Language::GetText(key);
            // Stops at the first missing text, because the next check dereferences it.
            ASSERT_TRUE(text.has_value()) << NameOf(language) << ": " << key;
            // Only the gamepad hint is blank, and it is blank everywhere.
            EXPECT_EQ(text->empty(), std::string_view(key) == "l-r-select_animal") << NameOf(language) << ": " << key;
        }
    }
}

// The element names can be reached by key and by enum value, and the two routes must agree in
// every language. An empty optional never equals a string, so a missing key fails here as well.
TEST_F(LanguageTest, ElementKeysReadTheElementNames) {
    const std::pair<const char*, MaterialType> keys[] = {{"fire", MaterialType::fire},
                                                         {"water", MaterialType::water},
                                                         {"air", MaterialType::air},
                                                         {"rock", MaterialType::rock}};
    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        for (const auto& [key, element] : keys) {
            EXPECT_EQ(Language::GetText(key), Language::GetNameBymaterialType(element))
                << NameOf(language) << ": " << key;
        }
    }
}

TEST_F(LanguageTest, ElementNamesAndTheirFallback) {
    Language::languageType = LanguageType::english;
    EXPECT_EQ(Language::GetNameBymaterialType(MaterialType::fire), "Fire");
    EXPECT_EQ(Language::GetNameBymaterialType(MaterialType::water), "Water");
    EXPECT_EQ(Language::GetNameBymaterialType(MaterialType::air), "Air");
    EXPECT_EQ(Language::GetNameBymaterialType(MaterialType::rock), "Rock");
    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        // Four inserts leave four entries only if all the names differ.
        std::set<std::string> names;
        for (int e = 0; e < 4; ++e) names.insert(Language::GetNameBymaterialType(static_cast<MaterialType>(e)));
        EXPECT_EQ(names.size(), 4u) << NameOf(language) << ": two elements share a name";
        EXPECT_EQ(names.count("wrong_value"), 0u);
        // Valid elements are 0 to 3, so -1 and 4 sit just outside either end. The fallback text is
        // the same in every language.
        for (const int bad : {-1, 4, -7, 1000}) {
            EXPECT_EQ(Language::GetNameBymaterialType(static_cast<MaterialType>(bad)), "wrong_value")
                << NameOf(language) << ": " << bad;
        }
    }
}

// The position in the list is the enum value, so a species inserted in the middle of the enum
// shifts all the names after it and fails here.
TEST_F(LanguageTest, EnglishSpeciesNamesInCatalogueOrder) {
    const char* const english[] = {"Deer",         "Crow",
                                   "Crocodile",    "Ant",
                                   "Fox",          "Horse",
                                   "Goat",         "Snake",
                                   "Goose",        "Panther",
                                   "Velociraptor", "Flamingo",
                                   "Coyote",       "Phoenix",
                                   "Penguin",      "Crab",
                                   "Dragon",       "Chicken",
                                   "BarnOwl",      "Condor",
                                   "Giraffe",      "Seagull",
                                   "Alpaca",       "Hummingbird",
                                   "Elephant",     "Elk",
                                   "Boar",         "Wolf",
                                   "Pteranodon",   "Camel",
                                   "Possum",       "kangaroo",
                                   "Koala",        "Tasmanian Devil",
                                   "Shark"};
    // Stops before the loop if the lengths differ, as i would otherwise run past the end of the
    // array.
    ASSERT_EQ(std::size(english), static_cast<size_t>(animalNameCount));
    for (int i = 0; i < animalNameCount; ++i) {
        EXPECT_EQ(Language::GetAnimalName(static_cast<animalName>(i)), english[i]) << i;
    }
    // The loop goes by number; these two go by enumerator and so tie kangoroo to entry 31 and
    // barnOwl to entry 18.
    EXPECT_EQ(Language::GetAnimalName(animalName::kangoroo), "kangaroo");
    EXPECT_EQ(Language::GetAnimalName(animalName::barnOwl), "BarnOwl");
}

TEST_F(LanguageTest, SpeciesOutsideTheCatalogueAreUnknownInEveryLanguage) {
    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        // Collects the names of one language; 35 species must leave 35 entries, so no two may be
        // translated alike.
        std::set<std::string> names;
        for (int i = 0; i < animalNameCount; ++i) {
            const std::string name = Language::GetAnimalName(static_cast<animalName>(i));
            EXPECT_FALSE(name.empty()) << NameOf(language) << ": " << i;
            names.insert(name);
        }
        EXPECT_EQ(names.size(), static_cast<size_t>(animalNameCount))
            << NameOf(language) << ": two species share a name";
        // -1 and 35 are the nearest values outside the catalogue. The reply is not translated,
        // which is why one literal serves all six languages.
        for (const int bad : {-1, 35, -2, 99}) {
            EXPECT_EQ(Language::GetAnimalName(static_cast<animalName>(bad)), "Uknown animal! (animal name not set!)")
                << NameOf(language) << ": " << bad;
        }
    }
}

// Formation 0 is the custom one and 1 to 6 have names of their own. Every other number reads as
// custom, with 7 and -1 next to the limits and INT_MAX and INT_MIN at the far ends of the type.
TEST_F(LanguageTest, FormationNames) {
    struct Case {
        int formation;
        const char* english;
    };
    const Case cases[] = {{0, "Custom"},  {1, "Legion"},       {2, "Defensive"},   {3, "Spear"},
                          {4, "Row"},     {5, "2 Rows"},       {6, "3 Rows"},      {7, "Custom"},
                          {-1, "Custom"}, {INT_MAX, "Custom"}, {INT_MIN, "Custom"}};
    // Runs before any language is chosen, so it reads the English names.
    for (const auto& c : cases) EXPECT_EQ(Language::GetFormationName(c.formation), c.english) << c.formation;

    // Every language names the unknown ones like its own custom formation.
    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        const std::string custom = Language::GetFormationName(0);
        EXPECT_EQ(Language::GetFormationName(7), custom) << NameOf(language);
        EXPECT_EQ(Language::GetFormationName(-1), custom) << NameOf(language);
        std::set<std::string> names;
        // Goes through 0 to 6 only, since 7 would repeat the custom name and add no new entry.
        for (int f = 0; f < 7; ++f) names.insert(Language::GetFormationName(f));
        EXPECT_EQ(names.size(), 7u) << NameOf(language) << ": two formations share a name";
    }
}

// The number does not simply follow a label: the Chinese day title is the number alone, the
// Japanese countdown begins with it and the Spanish one ends with it, without a unit. Each
// language therefore needs its own format.
TEST_F(LanguageTest, DayTitleAndFightCountdownPerLanguage) {
    struct Case {
        LanguageType language;
        int number;
        const char* day;
        const char* countdown;
    };
    // The last two rows use language values without a column, 6 and -1, and expect the English
    // wording. The -1 row also shows that the number 0 is printed like any other.
    const Case cases[] = {
        {LanguageType::english, 3, "Day 3", "Battle starting in 3 seconds"},
        {LanguageType::english, 30, "Day 30", "Battle starting in 30 seconds"},
        {LanguageType::italian, 3, "Giorno 3", "Inizio battaglia in 3 secondi"},
        {LanguageType::spanish, 12, "Día 12", "Inicio batalla en 12"},
        {LanguageType::chinese, 3, "3", "战斗开始于 3"},
        {LanguageType::chinese, 27, "27", "战斗开始于 27"},
        {LanguageType::japanese, 5, "日5", "5秒で始まる戦闘"},
        {LanguageType::russian, 10, "День 10", "Битва начинается через 10 секунд"},
        {static_cast<LanguageType>(6), 3, "Day 3", "Battle starting in 3 seconds"},
        {static_cast<LanguageType>(-1), 0, "Day 0", "Battle starting in 0 seconds"},
    };
    for (const auto& c : cases) {
        Language::languageType = c.language;
        EXPECT_EQ(Language::GetDayText(c.number), c.day) << static_cast<int>(c.language);
        EXPECT_EQ(Language::GetFightCountDownText(c.number), c.countdown) << static_cast<int>(c.language);
    }
}

// The lists differ in length, from 9 verbs in Chinese to 54 in Italian, so code that picks a verb
// must use the size of the current list and not a shared constant.
TEST_F(LanguageTest, KillVerbListsPerLanguage) {
    const std::pair<LanguageType, size_t> counts[] = {{LanguageType::english, 18}, {LanguageType::spanish, 18},
                                                      {LanguageType::italian, 54}, {LanguageType::japanese, 17},
                                                      {LanguageType::russian, 17}, {LanguageType::chinese, 9}};
    for (const auto& [language, count] : counts) {
        const auto verbs = LanguageTable::Of(language).killVerbs;
        EXPECT_EQ(verbs.size(), count) << NameOf(language);
        EXPECT_EQ(std::set<std::string_view>(verbs.begin(), verbs.end()).size(), verbs.size())
            << NameOf(language) << ": a verb is listed twice";
    }
    const std::vector<std::string_view> english = {"smashed",    "destroyed",  "broken",    "demolished", "blasted",
                                                   "blown",      "wrecked",    "crashed",   "disastered", "busted",
                                                   "frantumed",  "fragmented", "shattered", "cracked",    "collapsed",
                                                   "pulverized", "mutilated",  "extirpated"};
    // Compared as a sequence and not as a set, so a changed order fails too.
    const auto verbs = LanguageTable::Of(LanguageType::english).killVerbs;
    EXPECT_EQ(std::vector<std::string_view>(verbs.begin(), verbs.end()), english);
}

// The notice is the language's format around one verb of its own list, and over many notices
// every verb turns up.
TEST_F(LanguageTest, KillMessageShapePerLanguage) {
    struct Case {
        LanguageType language;
        const char* before;  // killer + this + verb + after + victim
        const char* after;
    };
    const Case cases[] = {
        {LanguageType::english, "Wolf has ", " Fox"}, {LanguageType::italian, "Wolf ha ", " Fox"},
        {LanguageType::spanish, "Wolf ha ", " Fox"},  {LanguageType::chinese, "Wolf 有 ", " Fox"},
        {LanguageType::japanese, "Wolf は", " Fox"},  {LanguageType::russian, "Wolf ", " Fox"},
    };
    for (const auto& c : cases) {
        Language::languageType = c.language;
        const auto list = LanguageTable::Of(c.language).killVerbs;
        const std::set<std::string_view> verbs(list.begin(), list.end());
        std::set<std::string> seen;
        // Enough draws to meet even the longest list: if the 54 Italian verbs are equally likely,
        // the chance that a given one never turns up in 3000 draws is about 1 in 10^24.
        for (int i = 0; i < 3000; ++i) {
            const std::string message = Language::GetKillMessage("Fox", "Wolf");
            const std::string before = c.before;
            const std::string after = c.after;
            // Ensures that at least one byte is left for the verb. It also has to come before the
            // substr calls, whose unsigned lengths would wrap around if the message were shorter
            // than its frame.
            ASSERT_GT(message.size(), before.size() + after.size()) << message;
            ASSERT_EQ(message.substr(0, before.size()), before) << message;
            ASSERT_EQ(message.substr(message.size() - after.size()), after) << message;
            // Cuts out what lies between the two fixed parts, counted in bytes. "Wolf has smashed
            // Fox" has 20 bytes; less 9 in front and 4 behind, the 7 of "smashed" remain.
            const std::string verb = message.substr(before.size(), message.size() - before.size() - after.size());
            ASSERT_TRUE(verbs.count(verb)) << NameOf(c.language) << ": \"" << verb << "\" is not one of its verbs";
            seen.insert(verb);
        }
        // Each verb seen was already found in the list, so equal sizes mean that the two sets are
        // the same.
        EXPECT_EQ(seen.size(), verbs.size()) << NameOf(c.language) << ": some verbs are never drawn";
    }
}

// Draws a verb, rewinds the generator and builds a message from the same state. The message must
// contain that same verb and leave the generator where the single draw left it. A second draw
// inside GetKillMessage would shift every later random result of a run.
TEST_F(LanguageTest, KillMessageDrawsExactlyOneVerb) {
    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        for (int i = 0; i < 20; ++i) {
            const Random::State start = Random::state();
            const std::string verb = Language::GetKillVerb();
            const Random::State afterVerb = Random::state();
            // Without this rewind the message would come from a later state and usually hold
            // another verb.
            Random::SetState(start);
            const std::string message = Language::GetKillMessage("Fox", "Wolf");
            const Random::State afterMessage = Random::state();
            EXPECT_NE(message.find(verb), std::string::npos) << message << " / " << verb;
            // All four words of the state are compared, so the message must advance the generator
            // exactly as far as the verb alone.
            EXPECT_EQ(afterMessage.x, afterVerb.x);
            EXPECT_EQ(afterMessage.y, afterVerb.y);
            EXPECT_EQ(afterMessage.z, afterVerb.z);
            EXPECT_EQ(afterMessage.w, afterVerb.w);
        }
    }
}

// Names go into the formats unchanged, whatever characters they hold. The exact wording is checked
// in English; for the other languages it is enough that the name appears.
TEST_F(LanguageTest, NamesAreFilledInAsWritten) {
    Language::languageType = LanguageType::english;
    EXPECT_EQ(Language::GetRemoveFromArmyString("Fox"), "Would you like to remove Fox from your army?");
    EXPECT_EQ(Language::GetWarehouseMessage("Fox"), "Fox has been added to your warehouse!");
    // A name that looks like a marker is not filled in again.
    EXPECT_EQ(Language::GetRemoveFromArmyString("{0}"), "Would you like to remove {0} from your army?");
    // The victim is the first argument and the killer the second, so the text starts with "{1}".
    // The comparison covers the 8 characters up to the verb, which is random.
    EXPECT_EQ(Language::GetKillMessage("{2}", "{1}").substr(0, 8), "{1} has ");

    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        EXPECT_NE(Language::GetRemoveFromArmyString("Zorg-7").find("Zorg-7"), std::string::npos) << NameOf(language);
        EXPECT_NE(Language::GetWarehouseMessage("Zorg-7").find("Zorg-7"), std::string::npos) << NameOf(language);
        // With an empty name, a brace still in the text could only be a marker that was not
        // replaced.
        EXPECT_EQ(Language::GetWarehouseMessage("").find('{'), std::string::npos) << NameOf(language);
    }
}

using LabelFn = std::string (*)();
// Holds the function and not its text, so the label is looked up when a test calls it, in the
// language set at that moment.
struct LabelCase {
    const char* name;
    LabelFn fn;
    const char* english;
};

// Serves two tests: one compares the English texts, the other calls each function in every
// language. A new label needs a row here and a higher count in EnglishLabelsAndMessages, or
// neither test sees it.
const LabelCase kLabels[] = {
    {"BattleVictory", &Language::BattleVictory, "Victory!"},
    {"BattleFailed", &Language::BattleFailed, "Defeat!"},
    {"GetEliminatedLanguage", &Language::GetEliminatedLanguage, "Eliminated"},
    {"YouGainedLabel", &Language::YouGainedLabel, "You gained"},
    {"WavesLabel", &Language::WavesLabel, "Waves"},
    {"RewardLabel", &Language::RewardLabel, "Reward"},
    {"TypeLabel", &Language::TypeLabel, "Type"},
    {"RandomMatchLabel", &Language::RandomMatchLabel, "Random match"},
    {"NoArmyMessage", &Language::NoArmyMessage,
     "You can't go to battle without an army. Go to 'Edit Army' and create and deploy an army."},
    {"AuthorLabel", &Language::AuthorLabel, "Author"},
    {"DateLabel", &Language::DateLabel, "Date"},
    {"wave", &Language::wave, "Wave"},
    {"RandomMusicLabel", &Language::RandomMusicLabel, "Random music"},
    {"NoneLabel", &Language::NoneLabel, "None"},
    {"NoWaveMessage", &Language::NoWaveMessage, "You must to set up at least one wave!"},
    {"InvalidLevelNameMessage", &Language::InvalidLevelNameMessage, "Level name contains invalid characters!"},
    {"UploadFailedMessage", &Language::UploadFailedMessage, "Upload failed! Check your internet connection."},
    {"AlreadyUploadedMessage", &Language::AlreadyUploadedMessage,
     "This mission has already been uploaded to the Steam Workshop!"},
    {"DeleteLevelQuestion", &Language::DeleteLevelQuestion, "Do you want to delete this level?"},
    {"UpdateRequiredMessage", &Language::UpdateRequiredMessage, "To play this mission you must first update the game."},
    {"CorruptedFileMessage", &Language::CorruptedFileMessage, "Local file is corrupted or has been substituted!"},
    {"SaveFailedMessage", &Language::SaveFailedMessage,
     "Your progress could not be saved! The game will try again at the next save."},
    {"ArmyHealthLabel", &Language::ArmyHealthLabel, "Army health"},
    {"FormationUpdatedMessage", &Language::FormationUpdatedMessage, "Army formation updated!"},
    {"ArmyTooHeavyMessage", &Language::ArmyTooHeavyMessage, "Your army is too heavy. Remove some animals!"},
    {"TooFewAnimalsMessage", &Language::TooFewAnimalsMessage, "You have too few animals to sell one."},
    {"SellLabel", &Language::SellLabel, "Sell"},
    {"life", &Language::life, "Life"},
    {"weight", &Language::weight, "Weight"},
    {"AttackAgainstFireLabel", &Language::AttackAgainstFireLabel, "Attack against Fire"},
    {"AttackAgainstWaterLabel", &Language::AttackAgainstWaterLabel, "Attack against Water"},
    {"AttackAgainstAirLabel", &Language::AttackAgainstAirLabel, "Attack against Air"},
    {"AttackAgainstRockLabel", &Language::AttackAgainstRockLabel, "Attack against Rock"},
    {"HasBeenAddedText", &Language::HasBeenAddedText, "has been added!"},
    {"HasBeenRemovedText", &Language::HasBeenRemovedText, "has been removed!"},
    {"NeedFiveSpMessage", &Language::NeedFiveSpMessage, "You need at least 5 SP to buy a new animal!"},
    {"NeedTwoSpMessage", &Language::NeedTwoSpMessage, "You need at least 2 SP to use the Mix Machine!"},
    {"MixNeedsTwoMessage", &Language::MixNeedsTwoMessage, "You must select two different animals to mix them!"},
    {"ranking", &Language::ranking, "Ranking"},
    {"kills", &Language::kills, "Kills"},
    {"MultiplayerVictoriesLabel", &Language::MultiplayerVictoriesLabel, "Multiplayer Victories"},
    {"SingleplayerVictoriesLabel", &Language::SingleplayerVictoriesLabel, "Singleplayer Victories"},
    {"OwnedAnimalsLabel", &Language::OwnedAnimalsLabel, "Owned animals"},
    {"CampaignProgressLabel", &Language::CampaignProgressLabel, "Campaign progress"},
    {"SwitchUnitHint", &Language::SwitchUnitHint, "Press TAB to switch to another unit"},
};

// Sets no language and so relies on the English that each test starts with. The fixed count makes
// a dropped row fail instead of quietly shrinking the test.
TEST_F(LanguageTest, EnglishLabelsAndMessages) {
    ASSERT_EQ(std::size(kLabels), 45u);
    for (const auto& label : kLabels) EXPECT_EQ(label.fn(), label.english) << label.name;
}

// Italian and Spanish labels may rightly equal the English word, so for those two only an empty
// text counts as a failure.
TEST_F(LanguageTest, EveryLabelFollowsTheLanguage) {
    for (const LanguageType language : kAllLanguages) {
        Language::languageType = language;
        for (const auto& label : kLabels) {
            const std::string text = label.fn();
            EXPECT_FALSE(text.empty()) << NameOf(language) << ": " << label.name;
            // In a script other than Latin, a label equal to the English one was left untranslated.
            if (language == LanguageType::chinese || language == LanguageType::japanese ||
                language == LanguageType::russian) {
                EXPECT_NE(text, label.english) << NameOf(language) << ": " << label.name;
            }
        }
        // The hint and the tutorial line tut_b3 have to read the same in every language, so a
        // change to one must reach the other.
        EXPECT_EQ(Language::SwitchUnitHint(), Language::GetText("tut_b3")) << NameOf(language);
    }
}

// A language value can lie outside the enum, for instance through a cast from an integer. Each
// kind of lookup, from keys to kill messages, must then answer in English and not fail or come
// back empty.
TEST_F(LanguageTest, AValueWithoutAColumnReadsEnglish) {
    for (const int value : {-1, 6, 42}) {
        Language::languageType = static_cast<LanguageType>(value);
        EXPECT_EQ(Language::GetText("back"), "Back") << value;
        EXPECT_EQ(Language::BattleVictory(), "Victory!") << value;
        EXPECT_EQ(Language::GetAnimalName(animalName::fox), "Fox") << value;
        EXPECT_EQ(Language::GetFormationName(3), "Spear") << value;
        const std::string message = Language::GetKillMessage("Fox", "Wolf");
        // Checks the 9 characters before the verb, since the verb itself is drawn at random.
        EXPECT_EQ(message.substr(0, 9), "Wolf has ") << value;
    }
}

// The listener reads the current language while the event is being raised. If the setter raised
// the event before storing, the first entry would name the old language, "event english", instead
// of "event russian".
TEST_F(LanguageTest, SettingTheLanguageStoresItThenRaisesLanguageUpdated) {
    // The bus has to exist before addEvent can register a listener with it.
    world.Spawn("EventSystem")->AddComponent<EventManager>();
    std::vector<std::string> calls;
    // Captures calls by reference, so the vector is declared first and outlives the listener.
    const EventListener listener =
        MakeEventListener([&] { calls.push_back("event " + NameOf(Language::currentlanguage())); });
    EventManager::addEvent("LanguageUpdated", listener);

    Language::currentlanguage(LanguageType::russian);
    EXPECT_EQ(Language::currentlanguage(), LanguageType::russian);
    // Comparing the whole vector also shows that one change raises the event exactly once.
    EXPECT_EQ(calls, (std::vector<std::string>{"event russian"}));
    EXPECT_EQ(Language::GetText("back"), "Назад");
    // Emptied so that the next check sees the second change alone, which also proves that the
    // listener stays registered after its first call.
    calls.clear();
    Language::currentlanguage(LanguageType::italian);
    EXPECT_EQ(calls, (std::vector<std::string>{"event italian"}));
}

// No EventManager is spawned here. The setter must still store the language and report the absent
// bus as a warning, so a language can be set before the bus exists.
TEST_F(LanguageTest, SettingTheLanguageWithoutABusStillStoresIt) {
    Language::currentlanguage(LanguageType::chinese);
    EXPECT_EQ(Language::languageType, LanguageType::chinese);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "EventManager"));
}

// Tries both ways back to English: ResetStatics called directly, then the engine-wide reset, which
// must reach Language without being told of it here.
TEST_F(LanguageTest, ResetGoesBackToEnglish) {
    Language::languageType = LanguageType::japanese;
    Language::ResetStatics();
    EXPECT_EQ(Language::currentlanguage(), LanguageType::english);

    // The engine's reset path, which runs between tests and runs, does the same.
    Language::currentlanguage(LanguageType::spanish);
    StaticReset::RunAll();
    EXPECT_EQ(Language::languageType, LanguageType::english);
}

}  // namespace
}  // namespace bw
