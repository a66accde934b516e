/*
 * Checks which language and graphics level are remembered between runs, and how a level is picked
 * by frame rate when the player has not chosen one. The first group changes the pause menu's
 * controls or writes stored values, simulates a restart and reads the preferences back. The second
 * feeds a probe frames of a fixed length and watches the quality index, where 2 is the highest
 * level and 0 the lowest. Both work on static state, so restarts and cases reset it explicitly.
 */
#include "engine/platform/FileSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/localization/Language.h"
#include "game/localization/StartLanguage.h"
#include "game/shell/GamePreferences.h"
#include "game/shell/QualityManager.h"
#include "game/shell/QualityProbe.h"
#include "tests/game/shell/PauseMenuFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace bw {
namespace {

class Preferences : public test::PauseMenuScene {
protected:
    // What the next run starts with: the preference file read afresh, the session's own state gone.
    static void Restart() {
        PlayerPrefs::Unload();
        QualityManager::ResetStatics();
    }
};

TEST_F(Preferences, ThePauseMenusLanguageAndQualityOutlastARestart) {
    EXPECT_EQ(GamePreferences::Language(), std::nullopt) << "a first run has nothing remembered";
    EXPECT_EQ(GamePreferences::Quality(), std::nullopt);

    CTools::setPauseLCLState(true);
    world.Step();
    // The list's index is the numeric value of the language, so the cast selects the matching
    // entry.
    languageList()->SetValue(static_cast<int>(LanguageType::japanese));
    // Starting from level 2 makes the slider's move to level 1 a real change.
    QualityManager::SetQuality(2);
    qualitySlider()->SetValue(0.5f);  // max to high
    CTools::setPauseLCLState(false);
    world.Step();
    ASSERT_EQ(QualityManager::QualituIndex, 1);

    Restart();
    EXPECT_EQ(GamePreferences::Language(), LanguageType::japanese);
    EXPECT_EQ(GamePreferences::Quality(), 1);
    StartLanguageChoice next;
    next.remembered = GamePreferences::Language();
    // The system asks for Russian, so Japanese can come out only if the remembered choice takes
    // precedence.
    next.locale = {"", "", "ru_RU.UTF-8"};
    EXPECT_EQ(ChooseStartLanguage(next), LanguageType::japanese) << "the choice beats the system's language";
    EXPECT_TRUE(FileSystem::Exists(PlayerPrefs::FilePath()));
}

TEST_F(Preferences, ALanguageSetByTheGameItselfIsNotAChoice) {
    // Sets the language directly instead of through the player's list; such a change must not be
    // stored, or the next run would take it for a choice.
    Language::currentlanguage(LanguageType::russian);  // start-up, or the list following the language
    world.Step();
    Restart();
    EXPECT_EQ(GamePreferences::Language(), std::nullopt);
}

TEST_F(Preferences, AForeignOrDamagedValueIsNoChoice) {
    const std::array<const char*, 3> languages = {"klingon", "", "RU"};
    for (const char* value : languages) {
        PlayerPrefs::SetString("language", value);
        Restart();
        EXPECT_EQ(GamePreferences::Language(), std::nullopt) << value;
    }
    // The levels run from 0 to 2, so -1 and 3 test the values just outside both ends.
    for (int value : {-1, 3, 99}) {
        PlayerPrefs::SetInt("graphic_quality", value);
        Restart();
        EXPECT_EQ(GamePreferences::Quality(), std::nullopt) << value;
    }
}

// ---------------------------------------------------------------- picking a level by the frame rate

class Probe : public test::PauseMenuScene {
protected:
    QualityProbe* StartAtTheTop() {
        // The level is set before the probe is added, so its sampling starts from the top.
        QualityManager::SetQuality(2);
        return world.Spawn("QualityProbe")->AddComponent<QualityProbe>();
    }
    // Frames of `seconds` each, enough for every level to be tried.
    void Run(float seconds) {
        // Going from 2 to 0 takes two rounds of settling and sampling; four leave room to show
        // that the level then stays put.
        for (int i = 0; i < 4 * (QualityProbe::kSettleFrames + QualityProbe::kSampleFrames); ++i) world.Step(seconds);
    }
};

TEST_F(Probe, KeepsTheHighestLevelThatHoldsThirtyFramesASecond) {
    struct Case {
        float frameSeconds;
        int level;
    };
    // At 31 frames a second a frame takes about 32 ms, just inside the 33.3 ms limit, so level 2
    // stays. At 20 it takes 50 ms, so the level drops from 2 to 1 and then to 0.
    const Case cases[] = {{1.0f / 60.0f, 2}, {1.0f / 31.0f, 2}, {1.0f / 20.0f, 0}, {0.3f, 0}};
    for (const Case& c : cases) {
        QualityManager::ResetStatics();
        QualityProbe* probe = StartAtTheTop();
        Run(c.frameSeconds);
        EXPECT_EQ(QualityManager::QualituIndex, c.level) << c.frameSeconds;
        // At the lowest level nothing is left to try and the probe is finished; while a higher
        // level holds, it keeps running.
        EXPECT_EQ(QualityManager::QualituIndex == 0, probe->finished()) << c.frameSeconds;
        // A probe that is still running would go on sampling during the next case.
        Object::Destroy(probe->gameObject());
        world.Step();
    }
}

TEST_F(Probe, OneSampleStepsDownOneLevelAndAHitchDoesNotCount) {
    const std::array<float, 5> slow = {0.05f, 0.05f, 0.05f, 0.01f, 0.01f};
    // The hitch lifts the mean to 0.108 s, far slower than thirty frames a second, yet the level
    // must stay; the middle value is 0.01 s. In the slow sample three of five frames take 0.05 s,
    // so the middle value is too slow as well.
    const std::array<float, 5> hitch = {0.01f, 0.01f, 0.5f, 0.01f, 0.01f};
    EXPECT_EQ(QualityProbe::NextLevel(2, slow), 1);
    EXPECT_EQ(QualityProbe::NextLevel(1, slow), 0);
    EXPECT_EQ(QualityProbe::NextLevel(0, slow), 0);
    EXPECT_EQ(QualityProbe::NextLevel(2, hitch), 2);
}

TEST_F(Probe, AChoiceInThePauseMenuEndsIt) {
    QualityProbe* probe = StartAtTheTop();
    CTools::setPauseLCLState(true);
    world.Step();
    qualitySlider()->SetValue(0.5f);  // max to high
    CTools::setPauseLCLState(false);
    // At 0.3 s a frame an active probe would go down to level 0, so staying at 1 shows that the
    // player's choice stopped it.
    Run(0.3f);
    EXPECT_TRUE(probe->finished());
    EXPECT_EQ(QualityManager::QualituIndex, 1) << "however slowly the frames come";
}

}  // namespace
}  // namespace bw
