/*
 * Drives a CTools controller through a headless world and checks the session around a battle:
 * which controller survives, what a reset clears, how a result is shown, how the player returns to
 * the menu and how slow motion runs. A test spawns a controller, builds the canvas first if it
 * needs panels, then steps the world in small fixed frames. StartCoroutine runs a routine up to
 * its first wait at once, so several expectations stand directly behind the start, before any
 * step. Much of the checked state is static in CTools, so it outlives a single controller and has
 * to be reset between sessions.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CTools.h"
#include "game/localization/Language.h"
#include "game/persistence/GameModeManager.h"
#include "support/HeadlessWorld.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bw {
namespace {

// Ten frames make 0.1 s, so the tolerance of 0.03 s used for durations below allows three frames.
constexpr float kFrame = 0.01f;
// The y scale Endbattle gives both result panels while x grows from 0 to 1. EndGame leaves y as it
// finds it.
constexpr float kPanelHeight = 1.3264f;

// A session controller with a "menu" and a "battle" scene to switch between, and the host's calls
// recorded.
class BattleSession : public test::WorldTest {
protected:
    // The scenes are registered but not loaded here. The "menu" builder captures the fixture and
    // counts its runs, so menuLoads tells how often the menu was really entered.
    void SetUp() override {
        SystemInfo::SetGraphicsDeviceName("Test Renderer");
        SceneManager::RegisterScene("menu", [this](Scene&) {
            ++menuLoads;
            GameObject::Create("MenuRoot");
        });
        SceneManager::RegisterScene("battle", [](Scene&) { GameObject::Create("BattleRoot"); });
        // Provide hands back a plain pointer to the recording host. The fixture only reads through
        // it and does not delete it.
        host = world.world().Provide<HostBridge, test::RecordingHost>();
    }

    // The controller does its creation work inside AddComponent, so statics such as
    // CTools::fixedScale can be read right after this call. Its start work needs a step.
    CTools* SpawnController() { return world.Spawn("CTools")->AddComponent<CTools>(); }

    // "Canvas/battlePanel" with both result panels as authored: hidden, a "moneyWon" text and a title
    // as the first child of "resultBG".
    void BuildOverlay() {
        // The names and nesting matter, because the panels are looked up by path. Tests that leave
        // this call out run without any canvas.
        GameObject* canvas = world.Spawn("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* battlePanel = world.Spawn("battlePanel", canvas);
        for (const char* name : {"endBattlePanel", "endBattlePanelLost"}) {
            GameObject* panel = world.Spawn(name, battlePanel);
            world.Spawn("moneyWon", panel)->AddComponent<Text>()->SetText("+0");
            GameObject* bg = world.Spawn("resultBG", panel);
            world.Spawn("title", bg)->AddComponent<Text>()->SetText("title");
            // A second text under "resultBG" shows that only the first child is given the result
            // as its title.
            world.Spawn("decoration", bg)->AddComponent<Text>()->SetText("decoration");
            panel->SetActive(false);
        }
    }
    // Goes down from the canvas through transforms, which also reaches a hidden panel.
    // BuildOverlay must have run, as neither lookup is checked for null.
    static GameObject* Panel(const char* name) {
        return GameObject::Find("Canvas")->transform()->Find(std::string("battlePanel/") + name)->gameObject();
    }
    // The path is relative to the panel, for example "moneyWon" or "resultBG/title", and must end
    // at an object with a Text.
    static std::string TextOf(GameObject* panel, const char* path) {
        return panel->transform()->Find(path)->gameObject()->GetComponent<Text>()->text();
    }
    static Vector3 ScaleOf(const char* name) { return Panel(name)->transform()->localScale(); }

    // Steps until the routine ends; returns the game time it took.
    float RunToEnd(const Coroutine& routine, float limit = 5.0f) {
        // Measured in scaled game time, so the time scale must be above 0 for the limit to work.
        // Reaching the limit also just returns; a caller that cares has to ask IsRunning.
        const float start = Time::time();
        while (routine.IsRunning() && Time::time() - start < limit) world.Step(kFrame);
        return Time::time() - start;
    }

    // Live voices of the clip on the headless sound device.
    static size_t Playing(const std::shared_ptr<AudioClip>& clip) {
        // The cast to a reference throws if another backend is installed. Each voice is counted on
        // its own, so a clip started twice gives 2.
        const auto clips = dynamic_cast<NullAudioBackend&>(AudioSystem::Get().backend()).clips();
        return static_cast<size_t>(std::count(clips.begin(), clips.end(), clip));
    }
    // Stings long enough to be still playing when a result routine has run to its end.
    static void GiveStings(CTools& tools) {
        // 441000 samples in one channel at 44100 Hz last 10 s, far beyond the roughly 0.22 s a
        // result routine takes.
        tools.win_battle_sound = AudioClip::Create("win", 441000, 1, 44100);
        tools.lose_battle_sound = AudioClip::Create("lose", 441000, 1, 44100);
    }

    int menuLoads = 0;
    // Null until SetUp has provided the host.
    test::RecordingHost* host = nullptr;
};

// ---------------------------------------------------------------- lifecycle

TEST_F(BattleSession, TheFirstControllerSurvivesSceneChangesAndALaterCopyRemovesItself) {
    // Set before the spawn, because the controller captures the fixed step into fixedScale while
    // it is created.
    Time::SetFixedDeltaTime(0.025f);
    CTools* first = SpawnController();
    EXPECT_FLOAT_EQ(CTools::fixedScale, 0.025f);
    world.Step(kFrame);
    EXPECT_EQ(Language::currentlanguage(), LanguageType::chinese);
    EXPECT_FALSE(CTools::alreadyExists) << "it settles in only after half a second";
    // Together with the first frame this makes 0.61 s, past the half second after which the
    // controller marks itself as existing.
    world.StepSeconds(0.6f, kFrame);
    EXPECT_TRUE(CTools::alreadyExists);

    // From here the battle scene brings a controller of its own, so loading it puts a copy beside
    // the surviving first one.
    SceneManager::RegisterScene("battle", [](Scene&) {
        GameObject::Create("CTools")->AddComponent<CTools>();
    });
    // A different step from the captured 0.025 makes it visible if the copy captured anything:
    // fixedScale would then read 0.01.
    Time::SetFixedDeltaTime(0.01f);
    ASSERT_TRUE(SceneManager::LoadScene("battle"));
    // The load and the copy's removal need frames to take effect, so the search for the remaining
    // controller waits for two of them.
    world.Step(kFrame);
    world.Step(kFrame);
    ASSERT_NE(FindObjectOfType<CTools>(), nullptr);
    EXPECT_EQ(FindObjectOfType<CTools>(), first) << "the first controller lives on and the copy is gone";
    EXPECT_EQ(CTools::instance(), first);
    EXPECT_FLOAT_EQ(CTools::fixedScale, 0.025f) << "a copy captures nothing";
}

// Only one frame passes before the second spawn, so alreadyExists is still false and the newcomer
// does not take itself for a copy.
TEST_F(BattleSession, ASecondControllerMadeBeforeTheFirstSettledStaysUntilTheNextScene) {
    SpawnController();
    world.Step(kFrame);
    // Built after the first controller has had its frame, so only the start of the second one can
    // switch this toggle off.
    GameObject* pause = world.Spawn("PausePanel", world.Spawn("Canvas"));
    auto* gamepad = world.Spawn("enable_controller", world.Spawn("SETTINGS", pause))->AddComponent<Toggle>();
    // Puts the switch on without calling its listeners, so the later change to off comes from the
    // controller alone.
    gamepad->SetIsOnWithoutNotify(true);
    CTools* early = SpawnController();
    world.StepFrames(3, kFrame);
    EXPECT_FALSE(gamepad->isOn()) << "every controller turns the pause menu's gamepad switch off when it starts";
    EXPECT_FALSE(early->IsDestroying());
}

// ---------------------------------------------------------------- session reset

TEST_F(BattleSession, TheResetPicksTheQualityByDeviceUnlessOneWasChosenThisRun) {
    // A saved value of -1 stands for no choice made in this run; 0 and above is a chosen quality
    // level.
    struct Case {
        const char* device;
        int saved;
        int expected;
    };
    // The device name decides only while nothing is saved. "Intel" counts as weak together with
    // "HD" in either spelling of the case, but "INTEL ARC" gets level 2. The last two rows show a
    // saved level winning both ways: 1 on a device that would get 0, and 0 on a device not listed
    // as weak.
    const Case cases[] = {{"Intel(R) UHD Graphics 620", -1, 0},
                          {"Mesa intel HD", -1, 0},
                          {"llvmpipe (LLVM 15.0.6, 256 bits)", -1, 0},
                          {"Google SwiftShader", -1, 0},
                          {"AMD Radeon RX 6600 (radeonsi)", -1, 2},
                          {"INTEL ARC", -1, 2},
                          {"Intel(R) UHD Graphics 620", 1, 1},
                          {"NVIDIA GeForce", 0, 0}};
    for (const Case& c : cases) {
        SystemInfo::SetGraphicsDeviceName(c.device);
        CTools::savedGraphicSetting = c.saved;
        // Starts from a level other than the expected one, 2 when 1 is expected and 1 otherwise,
        // so a reset that left the quality alone would fail.
        QualitySettings::SetQualityLevel(c.expected == 1 ? 2 : 1);
        // Despite its name this is the whole session reset; the next test checks the lists, flags
        // and label style it also clears.
        CTools::SetsavedGraphicSetting();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected) << c.device << " saved " << c.saved;
    }
}

// No frame is stepped, so the reset has to do all its work within the call.
TEST_F(BattleSession, TheResetEmptiesTheSessionAndClearsItsFlags) {
    CTools* tools = SpawnController();
    tools->font = nullptr;
    // One empty entry and one null reference are enough to make the lists non-empty; the reset
    // must cope with a null unit as well.
    CTools::deployedAnimals.emplace_back();
    CTools::aliveAnimals.emplace_back(nullptr);
    CTools::AddMessColor("old news");
    CTools::isPaused = CTools::fightStarted = CTools::pressedEndGameButton = true;
    // labelStyle hands out a reference to the shared style, so these writes last until the reset
    // puts a new style in place.
    CTools::labelStyle().alignment = TextAnchor::UpperLeft;
    CTools::labelStyle().fontSize = 44;

    CTools::SetsavedGraphicSetting();
    EXPECT_TRUE(CTools::deployedAnimals.empty());
    EXPECT_TRUE(CTools::aliveAnimals.empty());
    EXPECT_TRUE(CTools::ColorMessList().empty());
    EXPECT_FALSE(CTools::isPaused);
    EXPECT_FALSE(CTools::fightStarted);
    EXPECT_FALSE(CTools::pressedEndGameButton);
    EXPECT_EQ(CTools::labelStyle().alignment, TextAnchor::MiddleCenter);
    EXPECT_NE(CTools::labelStyle().fontSize, 44) << "a fresh style, not the one callers changed";
    EXPECT_FALSE(world.log().Contains(LogLevel::Error, "Ctools script not added to scene!"));
}

// The stale state is planted before any controller exists and checked before any frame, so the
// reset has to happen during creation.
TEST_F(BattleSession, CreatingTheFirstControllerResetsTheSession) {
    CTools::fightStarted = true;
    CTools::AddMessColor("from before");
    SpawnController();
    EXPECT_FALSE(CTools::fightStarted);
    EXPECT_TRUE(CTools::ColorMessList().empty());
    // The missing-controller error must stay out of the log even though the reset runs while the
    // first controller is still being created.
    EXPECT_FALSE(world.log().Contains(LogLevel::Error, "Ctools script not added to scene!"));
}

// ---------------------------------------------------------------- results

TEST_F(BattleSession, AWonBattleShowsTheVictoryPanelWithThePrize) {
    BuildOverlay();
    CTools* tools = SpawnController();
    world.Step(kFrame);
    // Chosen after the first frame, since a newly started session is in Chinese by then, as the
    // lifecycle test shows.
    Language::currentlanguage(LanguageType::english);
    GiveStings(*tools);

    // Everything up to the first step below is the work of the routine's opening part: log,
    // advert, texts, starting scale, visible panel and sting.
    Coroutine routine = tools->StartCoroutine(tools->Endbattle(CTools::BattleResultType::won, 80));
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "结束"));
    EXPECT_EQ(host->adverts, std::vector<std::string>{"ShowADOnFinish"});
    EXPECT_EQ(ScaleOf("endBattlePanel"), Vector3(0.0f, kPanelHeight, 1.0f));
    EXPECT_EQ(ScaleOf("endBattlePanelLost"), Vector3(0.0f, kPanelHeight, 1.0f));
    EXPECT_TRUE(Panel("endBattlePanel")->activeSelf());
    EXPECT_FALSE(Panel("endBattlePanelLost")->activeSelf());
    // Both panels receive the prize, also the one that stays hidden.
    for (const char* name : {"endBattlePanel", "endBattlePanelLost"}) EXPECT_EQ(TextOf(Panel(name), "moneyWon"), "+80");
    EXPECT_EQ(TextOf(Panel("endBattlePanel"), "resultBG/title"), Language::BattleVictory());
    EXPECT_EQ(TextOf(Panel("endBattlePanel"), "resultBG/decoration"), "decoration");
    // The title is written only on the panel that is shown; the other keeps its authored text.
    EXPECT_EQ(TextOf(Panel("endBattlePanelLost"), "resultBG/title"), "title");
    EXPECT_EQ(Playing(tools->win_battle_sound), 1u);
    EXPECT_EQ(Playing(tools->lose_battle_sound), 0u);
    ASSERT_NE(CTools::effectsSource(), nullptr);
    EXPECT_TRUE(CTools::effectsSource()->isPlaying()) << "the sting plays on the effects channel";

    // About halfway through the growth of roughly 0.22 s. The bounds are wide so that the exact
    // curve of the growth does not matter.
    world.StepSeconds(0.1f, kFrame);
    const float midway = ScaleOf("endBattlePanel").x;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    EXPECT_EQ(ScaleOf("endBattlePanelLost").x, midway) << "both panels grow together";
    // RunToEnd counts only from its own start, so the 0.1 s already stepped is added, for example
    // 0.1 + 0.12 = 0.22.
    const float took = 0.1f + RunToEnd(routine);
    EXPECT_NEAR(took, 0.22f, 0.03f);
    EXPECT_EQ(ScaleOf("endBattlePanel"), Vector3(1.0f, kPanelHeight, 1.0f));
    EXPECT_EQ(ScaleOf("endBattlePanelLost"), Vector3(1.0f, kPanelHeight, 1.0f));
}

TEST_F(BattleSession, ALostBattleShowsTheDefeatPanelAndADrawShowsNone) {
    // The last field is the number of voices expected for the defeat sting; the victory sting must
    // be silent in both cases.
    struct Case {
        CTools::BattleResultType result;
        int prize;
        bool wonShown, lostShown;
        size_t sounds;
    };
    // A loss shows one panel and plays one sting. A draw shows and plays nothing, yet the prize
    // text is written and both panels still grow to full width.
    const Case cases[] = {{CTools::BattleResultType::lost, 15, false, true, 1},
                          {CTools::BattleResultType::parity, 0, false, false, 0}};
    for (const Case& c : cases) {
        BuildOverlay();
        CTools* tools = SpawnController();
        world.Step(kFrame);
        Language::currentlanguage(LanguageType::english);
        GiveStings(*tools);
        Coroutine routine = tools->StartCoroutine(tools->Endbattle(c.result, c.prize));
        RunToEnd(routine);
        const int result = static_cast<int>(c.result);
        EXPECT_EQ(Panel("endBattlePanel")->activeSelf(), c.wonShown) << result;
        EXPECT_EQ(Panel("endBattlePanelLost")->activeSelf(), c.lostShown) << result;
        EXPECT_EQ(TextOf(Panel("endBattlePanelLost"), "moneyWon"), "+" + std::to_string(c.prize)) << result;
        EXPECT_EQ(TextOf(Panel("endBattlePanelLost"), "resultBG/title"), c.lostShown ? Language::BattleFailed() : "title");
        EXPECT_EQ(TextOf(Panel("endBattlePanel"), "resultBG/title"), "title") << result;
        EXPECT_EQ(Playing(tools->lose_battle_sound), c.sounds) << result;
        EXPECT_EQ(Playing(tools->win_battle_sound), 0u) << result;
        for (const char* name : {"endBattlePanel", "endBattlePanelLost"})
            EXPECT_EQ(ScaleOf(name), Vector3(1.0f, kPanelHeight, 1.0f)) << result << name;
        // Removal takes effect at the end of a frame, so the step has to follow. Without it the
        // next round could find the old canvas and meet the old controller.
        Object::Destroy(GameObject::Find("Canvas"));
        Object::Destroy(tools->gameObject());
        world.Step(kFrame);
    }
}

// No canvas is built and no stings are given. The routine must log the missing canvas and still
// run its full course, because whoever waits for it relies on its end.
TEST_F(BattleSession, TheResultGoesOnWithoutPanelsOrSounds) {
    CTools* tools = SpawnController();
    Coroutine routine = tools->StartCoroutine(tools->Endbattle(CTools::BattleResultType::won, 80));
    EXPECT_GT(RunToEnd(routine), 0.15f) << "the routine still takes its time";
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Canvas"));
    EXPECT_TRUE(dynamic_cast<NullAudioBackend&>(AudioSystem::Get().backend()).clips().empty());
}

// The pressed flag blocks a repeat both before the load has happened and after it. The host is
// called once as well, so a repeated press stops before that call.
TEST_F(BattleSession, PressingTheEndButtonTwiceLoadsTheMenuOnce) {
    CTools* tools = SpawnController();
    world.Step(kFrame);
    tools->PressEndGameButton();
    tools->PressEndGameButton();
    EXPECT_TRUE(CTools::pressedEndGameButton);
    world.StepFrames(3, kFrame);
    tools->PressEndGameButton();
    world.StepFrames(3, kFrame);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(host->hostCalls, std::vector<std::string>{"ADShowTable"});

    // The reset clears the pressed flag, which is the one thing that lets the same controller load
    // the menu again.
    CTools::SetsavedGraphicSetting();
    tools->PressEndGameButton();
    world.Step(kFrame);
    EXPECT_EQ(menuLoads, 2) << "the next session may return again";
}

// Unlike PressEndGameButton, EndGame closes the panels first and then hands over to a loading
// routine, so the menu is not yet loaded when EndGame itself ends.
TEST_F(BattleSession, TheAnimatedReturnShrinksThePanelsAndStartsTheLevelLoading) {
    BuildOverlay();
    CTools* tools = SpawnController();
    Panel("endBattlePanel")->SetActive(true);
    // The loading routine sets this flag, so it must be false beforehand to show when loading
    // begins.
    CTools::isOnMenu = false;  // in a battle

    Coroutine routine = tools->StartCoroutine(tools->EndGame());
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "游戏结束"));
    EXPECT_EQ(host->adverts, std::vector<std::string>{"ShowADOnFinish"});
    // The shrinking starts from the full width and has not moved before the first frame.
    EXPECT_EQ(ScaleOf("endBattlePanel"), Vector3(1.0f, 1.0f, 1.0f));
    world.StepSeconds(0.1f, kFrame);
    EXPECT_LT(ScaleOf("endBattlePanel").x, 0.8f);
    EXPECT_FALSE(CTools::isOnMenu) << "nothing loads before the panels have closed";
    RunToEnd(routine);
    EXPECT_TRUE(CTools::isOnMenu) << "the loading routine is on its way to the headquarters";
    EXPECT_EQ(menuLoads, 0) << "the loading routine, not a direct switch";
    // Both panels end closed and hidden, also the one that was not shown. Only x goes to 0; y
    // stays at 1.
    for (const char* name : {"endBattlePanel", "endBattlePanelLost"}) {
        EXPECT_EQ(ScaleOf(name), Vector3(0.0f, 1.0f, 1.0f)) << name;
        EXPECT_FALSE(Panel(name)->activeSelf()) << name;
    }
    // Gives the loading routine time to finish; it must then have entered the menu exactly once.
    world.StepSeconds(3.0f, kFrame);
    EXPECT_EQ(menuLoads, 1);
}

// ---------------------------------------------------------------- slow motion

TEST_F(BattleSession, ASecondSlowMotionRequestExtendsTheFirstWithOneRamp) {
    CTools* tools = SpawnController();
    world.Step(kFrame);
    // Real time is the clock here, because game time itself slows down with the scale.
    const float start = Time::realtimeSinceStartup();
    // The first argument is the duration in real seconds, the second the scale to hold. At 0.3 the
    // physics step becomes 0.02 x 0.3 = 0.006.
    Coroutine first = tools->StartCoroutine(tools->SetTimeScale(1.6f, 0.3f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 0.3f) << "the physics step follows the time scale";

    struct Sample {
        float at, scale;
    };
    std::vector<Sample> samples;
    bool extended = false;
    while (first.IsRunning() && Time::realtimeSinceStartup() - start < 5.0f) {
        world.Step(kFrame);
        const float at = Time::realtimeSinceStartup() - start;
        // The small margin absorbs the rounding of a hundred added frames of 0.01, so the second
        // request comes at 1.0 s and not a frame later.
        if (!extended && at >= 1.0f - 1e-4f) {
            Coroutine second = tools->StartCoroutine(tools->SetTimeScale(1.6f, 0.3f));
            EXPECT_FALSE(second.IsRunning()) << "the running slow motion takes the new end";
            extended = true;
        }
        // Taken after the possible second request, so a jump caused by that request is caught in
        // the sample.
        samples.push_back({at, Time::timeScale()});
        EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f * Time::timeScale(), 1e-6f) << at;
    }
    ASSERT_TRUE(extended);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // Counts each rise from the held 0.3 to above it. A speed that came back, dropped and came
    // back again would count 2.
    int ramps = 0;
    float previous = 0.3f;
    for (const Sample& s : samples) {
        // With the end moved to 1.0 + 1.6 = 2.6 s and a ramp of 0.3 s, the scale holds until 2.3
        // s. Had the second request been ignored, it would already rise at 1.6 - 0.3 = 1.3 s. Two
        // frames are left out at the edge.
        if (s.at < 2.3f - 0.02f) {
            EXPECT_FLOAT_EQ(s.scale, 0.3f) << s.at;
        }
        if (s.scale > 0.3f && previous <= 0.3f) ++ramps;
        EXPECT_GE(s.scale, previous - 1e-6f) << "the speed only comes back, never dips again, at " << s.at;
        previous = s.scale;
    }
    EXPECT_EQ(ramps, 1);
    EXPECT_NEAR(samples.back().at, 2.6f, 0.03f) << "1.6 s after the second request";
    // Halfway down the ramp the scale is halfway back to normal.
    for (const Sample& s : samples) {
        // The middle of the ramp from 2.3 to 2.6 s is 2.45 s, where the scale is 0.3 + 0.5 x 0.7 =
        // 0.65. The window is narrower than half a frame, so it picks at most one sample, and one
        // frame moves the scale by about 0.023.
        if (std::abs(s.at - 2.45f) < 0.004f) {
            EXPECT_NEAR(s.scale, 0.65f, 0.03f);
        }
    }
}

TEST_F(BattleSession, SlowMotionLeavesAPausedGameStillAndCancellingRestoresTheStep) {
    CTools* tools = SpawnController();
    world.Step(kFrame);
    Coroutine slow = tools->StartCoroutine(tools->SetTimeScale(1.6f, 0.3f));
    world.StepSeconds(0.5f, kFrame);
    // A pause is both the flag and a zero scale. The running slow motion must see the flag and not
    // write its own scale over the zero.
    CTools::isPaused = true;
    Time::SetTimeScale(0.0f);
    world.StepSeconds(0.5f, kFrame);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Brings the real time to 2.0 s, past the 1.6 s duration. The routine then restores the
    // physics step but leaves the scale at 0 for the pause.
    world.StepSeconds(1.0f, kFrame);
    EXPECT_FALSE(slow.IsRunning()) << "slow motion ends on real time, paused or not";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    CTools::isPaused = false;
    Time::SetTimeScale(1.0f);
    slow = tools->StartCoroutine(tools->SetTimeScale(1.6f, 0.3f));
    world.StepSeconds(0.2f, kFrame);
    // SetTime restores the scale and the physics step at once, while the routine only notices the
    // cancellation when it next runs.
    tools->SetTime();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    world.StepFrames(2, kFrame);
    EXPECT_FALSE(slow.IsRunning()) << "a cancelled slow motion ends at its next frame";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(BattleSession, MultiplayerHasNoSlowMotion) {
    CTools* tools = SpawnController();
    world.Step(kFrame);
    // The mode is read when slow motion is requested. In multiplayer the routine ends in its
    // opening part, before it touches the scale or ttime.
    GameModeManager::gameMode = GameModeType::Multiplayer;
    Coroutine slow = tools->StartCoroutine(tools->SetTimeScale(1.6f, 0.3f));
    EXPECT_FALSE(slow.IsRunning());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(tools->ttime, 0.0f);
}

}  // namespace
}  // namespace bw
