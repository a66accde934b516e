/*
 * Opens, uses and closes the pause menu through the session controller's static calls and the
 * panel's own widgets, then checks the clock, the audio, the settings and the language. A typical
 * test opens with setPauseLCLState(true), changes a control or steps the world, and closes with
 * setPauseLCLState(false), as closing is what stores the music volume. The pause flag, the loading
 * flag, the game mode and the settings record are static, so tests that change them start from a
 * fresh record or put them back. The last test does without the fixture and works on a copy of the
 * panel made from the overlay resource.
 */
#include "content/ContentRegistration.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"
#include "game/persistence/GameModeManager.h"
#include "game/shell/QualityManager.h"
#include "support/StandIns.h"
#include "tests/game/shell/PauseMenuFixture.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace bw {
namespace {

using PauseMenu = test::PauseMenuScene;

TEST_F(PauseMenu, OpeningFreezesTheGameAndFocusesResumeClosingLetsItGoOn) {
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    // The clock runs for a second before the pause, so the check below shows a moving clock being
    // stopped, not one that had never started.
    world.StepSeconds(1.0f);

    CTools::setPauseLCLState(true);
    EXPECT_TRUE(CTools::isPaused);
    EXPECT_TRUE(CTools::timeStopped());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Child("goToMenu")->activeSelf()) << "a battle offers the way back";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), Child("resume"));
    // Sampled after the pause has begun. Thirty frames at scale 0 add exactly nothing, so a plain
    // equality on floats is right here.
    const float frozen = Time::time();
    world.StepFrames(30);
    EXPECT_EQ(Time::time(), frozen);

    // Closes through the button's own listener instead of a direct setPauseLCLState(false), which
    // also proves that the button is wired to the controller.
    Child("resume")->GetComponent<Button>()->Press();
    EXPECT_FALSE(CTools::isPaused);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    world.StepFrames(3);
    EXPECT_GT(Time::time(), frozen);
}

TEST_F(PauseMenu, TheHeadquartersHasNoWayBackAndMultiplayerKeepsTheClockRunning) {
    // With a headquarters link provided, the same menu hides goToMenu, which the battle case above
    // shows.
    world.world().Provide<HeadquartersLink, test::StandInHeadquarters>();
    GameModeManager::gameMode = GameModeType::Multiplayer;
    CTools::setPauseLCLState(true);
    EXPECT_FALSE(Child("goToMenu")->activeSelf());
    // The call that sets the scale to 0 in the first test leaves it at 1 in multiplayer, and
    // timeStopped() answers for the clock, not for the open menu.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(CTools::timeStopped());
    CTools::setPauseLCLState(false);
    // The mode is static and outlives the test. Nothing above returns early, since these are all
    // EXPECT checks, so the reset is reached even when one fails.
    GameModeManager::Reset();
}

TEST_F(PauseMenu, ASlowMotionHoldsStillWhilePausedAndGoesOnAfterwards) {
    // Starts a coroutine with 3 as its length and 0.25 as its scale. It goes on running while the
    // menu is open, so the pause and the slow motion compete for the same time scale.
    tools->StartCoroutine(tools->SetTimeScale(3.0f, 0.25f));
    world.StepFrames(5);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.25f);

    CTools::setPauseLCLState(true);
    world.StepFrames(10);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "slow motion must not thaw the paused game";

    CTools::setPauseLCLState(false);
    // The coroutine takes the scale back when it next runs, not inside the closing call, so one
    // frame has to pass before the check.
    world.Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f) << "the slow motion still running takes the clock back";
    world.StepSeconds(3.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseMenu, TheWayBackClosesTheMenuAndFadesTheMusicOut) {
    // The way back starts a loading, which needs a registered scene to arrive in.
    SceneManager::RegisterScene("menu", [](Scene&) { GameObject::Create("MenuRoot"); });
    // 44100 x 4 samples in one channel at 44100 per second make a track of four seconds. That is
    // longer than the 1.2 s stepped below, so silence there comes from the fade and not from the
    // track's end.
    tools->musics.push_back({AudioClip::Create("track", 44100 * 4, 1, 44100), "track"});
    tools->PlayMusic(0);
    CTools::setPauseLCLState(true);
    Child("goToMenu")->GetComponent<Button>()->Press();
    EXPECT_FALSE(CTools::isPaused);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The flag is up as soon as the press returns, but the fade needs frames to run. Only after
    // the stepped 1.2 s has the source stopped.
    EXPECT_TRUE(CTools::musicFading);
    world.StepSeconds(1.2f);
    EXPECT_FALSE(CTools::audioSource()->isPlaying());
}

TEST_F(PauseMenu, AskingToPauseDuringALoadingClosesTheMenuInstead) {
    CTools::setPauseLCLState(true);
    // Set by hand in place of a real loading. The menu is already open at this point, so the
    // second request to open has something to close: the scale has to go from 0 back to 1.
    CTools::loadingState = true;
    CTools::setPauseLCLState(true);
    EXPECT_FALSE(CTools::isPaused);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Left on, this static flag would turn later requests to open the menu into closings.
    CTools::loadingState = false;
}

TEST_F(PauseMenu, ClosingAppliesBothVolumesAndKeepsTheMusicVolumeInTheSettings) {
    PersistenData::settings = SavedSettings{};
    CTools::setPauseLCLState(true);
    musicSlider()->SetValue(1.0f);
    masterSlider()->SetValue(0.5f);
    CTools::setPauseLCLState(false);

    // The music slider is scaled by 0.7 on its way to the channel and to the record: 1.0 x 0.7 =
    // 0.7. The master volume is not scaled, so 0.5 stays 0.5.
    EXPECT_FLOAT_EQ(CTools::audioSource()->volume(), 0.7f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_FLOAT_EQ(PersistenData::settings->musicVolume, 0.7f);

    // Opened again, the sliders show what was chosen, not the channel's scaled volume.
    musicSlider()->SetValueWithoutNotify(0.0f);
    // Neither zero is announced to the listeners, so only the next opening can bring the sliders
    // back: music from the record as 0.7 / 0.7 = 1, master straight from the listener's 0.5.
    masterSlider()->SetValueWithoutNotify(0.0f);
    CTools::setPauseLCLState(true);
    EXPECT_FLOAT_EQ(musicSlider()->value(), 1.0f);
    EXPECT_FLOAT_EQ(masterSlider()->value(), 0.5f);
    CTools::setPauseLCLState(false);

    // A new track then plays at fade 1 x saved 0.7 x limiter 0.7.
    tools->PlauMusicByClip(AudioClip::Create("track", 44100, 1, 44100));
    EXPECT_FLOAT_EQ(CTools::audioSource()->volume(), 0.49f);
}

TEST_F(PauseMenu, ALoadingClosingAMenuNotOpenedInThisSceneKeepsTheChosenVolumes) {
    // Chosen in an earlier scene: music slider 0.4, master 0.5. This scene's panel is new.
    PersistenData::settings = SavedSettings{};
    // This is 0.4 x 0.7, the value a closing with the slider at 0.4 stores.
    PersistenData::settings->musicVolume = 0.28f;
    AudioListener::SetVolume(0.5f);
    CTools::audioSource()->SetVolume(0.28f);
    // Guards the premise of the test. A closing that took this slider at its word would store 1.0
    // x 0.7 = 0.7 over the 0.28, so the checks below can tell the two apart.
    ASSERT_FLOAT_EQ(musicSlider()->value(), 1.0f) << "the panel's own value, never shown to the player";

    CTools::setPauseLCLState(false);  // as every loading does first
    EXPECT_FLOAT_EQ(PersistenData::settings->musicVolume, 0.28f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_FLOAT_EQ(CTools::audioSource()->volume(), 0.28f);

    // Opened and closed, the panel shows and applies the same volumes.
    CTools::setPauseLCLState(true);
    // Opening computes 0.28 / 0.7 = 0.4 and closing multiplies by 0.7 again. Both steps may round,
    // hence the small tolerance instead of equality.
    EXPECT_NEAR(musicSlider()->value(), 0.4f, 1e-6f);
    CTools::setPauseLCLState(false);
    EXPECT_NEAR(PersistenData::settings->musicVolume, 0.28f, 1e-6f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
}

TEST_F(PauseMenu, ClosingSavesTheSettingsAtMostOnceInFiveSecondsOfGameTime) {
    PersistenData::settings = SavedSettings{};
    // Reads back what was written out, which is separate from the record in memory. The difference
    // between the two is what this test is about.
    auto savedMusicVolume = [] { return PersistenData::ReadSavedSettings().musicVolume; };
    // The menu has to be opened first, because closing one that was never shown leaves the volumes
    // alone and would not take the slider's value.
    auto closeWithMusicAt = [this](float slider) {
        CTools::setPauseLCLState(true);
        musicSlider()->SetValue(slider);
        CTools::setPauseLCLState(false);
    };
    const float untouched = SavedSettings{}.musicVolume;

    closeWithMusicAt(1.0f);
    EXPECT_FLOAT_EQ(savedMusicVolume(), untouched) << "the first five seconds of a run do not save";

    // Past five seconds a closing saves: 1.0 x 0.7 = 0.7. The controller then keeps the time of
    // that save cut to whole seconds, and the next wait is counted from it.
    world.StepSeconds(5.5f);
    closeWithMusicAt(1.0f);
    EXPECT_FLOAT_EQ(savedMusicVolume(), 0.7f);
    EXPECT_EQ(CTools::currentTime, static_cast<int>(Time::time()));

    // Only about two seconds after the save, so 0.5 x 0.7 = 0.35 reaches the record in memory
    // while the stored value stays at 0.7.
    world.StepSeconds(2.0f);
    closeWithMusicAt(0.5f);
    EXPECT_FLOAT_EQ(savedMusicVolume(), 0.7f) << "closed again within 5 s";
    EXPECT_FLOAT_EQ(PersistenData::settings->musicVolume, 0.35f) << "the record itself follows at once";

    // Two and four seconds make about six since the last save, which is over the limit, so the
    // 0.35 is now written. The closing in between did not restart the wait.
    world.StepSeconds(4.0f);
    closeWithMusicAt(0.5f);
    EXPECT_FLOAT_EQ(savedMusicVolume(), 0.35f);
}

TEST_F(PauseMenu, TheSwitchesReachTheSessionAndTheLanguageListFollowsTheLanguage) {
    auto* overlay = Part<Toggle>("SETTINGS/user_interface");
    auto* animations = Part<Toggle>("SETTINGS/animations");
    auto* gamepad = Part<Toggle>("SETTINGS/enable_controller");
    ASSERT_TRUE(overlay && animations && gamepad);
    EXPECT_FALSE(gamepad->isOn()) << "the gamepad switch starts off";
    EXPECT_TRUE(CTools::guiEnabled());

    // The menu has not been opened yet. The switches act through their change listeners and need
    // neither an opening nor a closing to take effect.
    overlay->SetIsOn(false);
    animations->SetIsOn(false);
    EXPECT_FALSE(CTools::guiState);
    EXPECT_FALSE(CTools::guiEnabled());
    EXPECT_FALSE(CTools::animationsON);
    overlay->SetIsOn(true);
    EXPECT_TRUE(CTools::guiEnabled());
    // guiEnabled() joins the player's switch with the loading flag: the switch is on again here,
    // yet the answer is no until the loading ends.
    CTools::loadingState = true;
    EXPECT_FALSE(CTools::guiEnabled()) << "no overlay while loading";
    CTools::loadingState = false;

    // The controller's start set Chinese; the list shows it once the menu opens, and the captions are
    // Chinese.
    CTools::setPauseLCLState(true);
    // The list's value is the number of the enum entry, so the options have to stand in the order
    // of LanguageType.
    EXPECT_EQ(languageList()->value(), static_cast<int>(LanguageType::chinese));
    Text* title = Part<Text>("title");
    Text* hint = Part<Text>("CONTROLS/c_tab");
    EXPECT_EQ(title->text(), Language::GetText("pause"));

    languageList()->SetValue(static_cast<int>(LanguageType::russian));
    EXPECT_EQ(Language::currentlanguage(), LanguageType::russian);
    // A literal, where the hint is compared with GetText(): it shows that the language really
    // changed, which a comparison of two lookups could not.
    EXPECT_EQ(title->text(), "Пауза");
    EXPECT_EQ(hint->text(), Language::GetText("c_tab"));

    // The other direction: a change made in code, not through the list, has to move the list and
    // the captions too.
    Language::currentlanguage(LanguageType::italian);
    EXPECT_EQ(languageList()->value(), static_cast<int>(LanguageType::italian));
    EXPECT_EQ(title->text(), "Pausa");

    int raised = 0;
    // Kept in a variable because removal needs the same listener again. It refers to the local
    // counter, so it must be taken off before the test returns. It is added after the language
    // changes above, so those are not counted.
    const EventListener count = MakeEventListener([&raised] { ++raised; });
    EventManager::addEvent("LanguageUpdated", count);
    gamepad->SetIsOn(true);
    EXPECT_EQ(raised, 1) << "the gamepad switch refreshes the control hints";
    EventManager::removeEventByName("LanguageUpdated", count);
}

TEST_F(PauseMenu, TheOpenLanguageListEndsAboveTheGamepadSwitchAtEverySize) {
    const struct { int width, height; } sizes[] = {{1280, 720}, {1920, 1080}, {800, 600}, {640, 360}};
    for (const auto& size : sizes) {
        Screen::SetSize(size.width, size.height);
        CTools::setPauseLCLState(true);
        // One frame lays the panel out for the new screen size before the list opens, and the one
        // after Show() lays out the list before its rectangle is read.
        world.Step();
        languageList()->Show();
        world.Step();
        ASSERT_NE(languageList()->list(), nullptr);
        const Rect list = RectTransform::Of(languageList()->list())->screenRect();
        const Rect label = RectTransform::Of(Child("SETTINGS/enable_controller/Label"))->screenRect();
        const Rect box = RectTransform::Of(Child("SETTINGS/enable_controller/Background"))->screenRect();
        // Screen y grows upwards, so yMin is the list's lower edge and yMax the upper edge of the
        // label or box. The list may reach at most 0.5 below that edge, which leaves room for
        // rounding.
        EXPECT_GE(list.yMin(), label.yMax() - 0.5f) << size.width << "x" << size.height;
        EXPECT_GE(list.yMin(), box.yMax() - 0.5f) << size.width << "x" << size.height;
        // List and menu are both closed again, so that each size starts with a fresh opening.
        languageList()->Hide();
        CTools::setPauseLCLState(false);
        world.Step();
    }
}

TEST_F(PauseMenu, EscapeAndTheGamepadStartButtonOpenAndCloseIt) {
    ScriptedInput& input = InputSystem::Get().UseScripted();
    const int pad = input.ConnectGamepad();
    input.TapKey(KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(CTools::isPaused);
    // Held over one step and released over another, with the check after both. The whole press has
    // to count once: a second toggle on the release would leave the menu open.
    input.PressGamepadButton(pad, GamepadButton::Start);
    world.Step();
    input.ReleaseGamepadButton(pad, GamepadButton::Start);
    world.Step();
    EXPECT_FALSE(CTools::isPaused);
}

TEST_F(PauseMenu, TheKeyboardReachesEverySettingFromResumeAndStepsASlider) {
    ScriptedInput& input = InputSystem::Get().UseScripted();
    CTools::setPauseLCLState(true);
    world.Step();
    // The key is down for one frame and up for two, so each call counts as a separate press.
    auto press = [&](KeyCode key) {
        input.PressKey(key);
        world.Step();
        input.ReleaseKey(key);
        world.StepFrames(2);
    };
    // A set, because the selection may come by the same control more than once in ten presses.
    // Only which names were reached matters, not their order.
    std::set<std::string> reached;
    for (int i = 0; i < 10; ++i) {
        press(KeyCode::UpArrow);
        if (GameObject* selected = EventSystem::current()->currentSelectedGameObject()) {
            reached.insert(selected->name());
        }
    }
    EXPECT_THAT(reached, ::testing::IsSupersetOf({"music_volume", "global_volume", "Language", "graphic_quality",
                                                  "user_interface", "animations", "enable_controller"}));

    // Selected directly and set without notice, so the step starts from a known 0.5. One press
    // adds 0.1, and the channel follows with 0.6 x 0.7 = 0.42 while the menu is still open.
    EventSystem::current()->SetSelectedGameObject(musicSlider()->gameObject());
    musicSlider()->SetValueWithoutNotify(0.5f);
    press(KeyCode::RightArrow);
    EXPECT_NEAR(musicSlider()->value(), 0.6f, 1e-4f);
    EXPECT_NEAR(CTools::audioSource()->volume(), 0.6f * 0.7f, 1e-4f) << "the music follows the slider at once";
}

// The panel as it comes in the game's overlay resource: every control is there, and the copy's
// controls act on the copy (the quality slider's manager holds the copy's slider).
class GameOverlay : public test::WorldTest {};
using PausePanelInTheOverlay = GameOverlay;

TEST_F(PausePanelInTheOverlay, EveryNamedControlIsThereAndWorksOnTheCopy) {
    // Done first, so that the Canvas resource is there to be loaded.
    RegisterAllContent();
    world.Spawn("EventManager")->AddComponent<EventManager>();
    world.Spawn("CTools")->AddComponent<CTools>();
    // Brought in as the scene's loader does it.
    const GameObject* resource = Resources::Load("Canvas");
    ASSERT_NE(resource, nullptr);
    GameObject* overlay = Instantiate(resource);
    ASSERT_NE(overlay, nullptr);
    // The controller looks for its overlay under the name Canvas, so the copy has to carry it
    // before PausePanel() is asked for.
    overlay->SetName("Canvas");
    GameObject* panel = CTools::PausePanel();
    ASSERT_NE(panel, nullptr);
    // Comparing roots proves that the panel found belongs to the copy and not to the resource it
    // was made from.
    ASSERT_EQ(panel->transform()->root(), overlay->transform());
    EXPECT_FALSE(panel->activeSelf());
    for (const char* path :
         {"goToMenu", "resume", "SETTINGS/music_volume", "SETTINGS/global_volume", "SETTINGS/Language",
          "SETTINGS/enable_controller", "SETTINGS/user_interface", "SETTINGS/animations", "SETTINGS/graphic_quality"}) {
        EXPECT_NE(panel->transform()->Find(path), nullptr) << path;
    }
    Transform* quality = panel->transform()->Find("SETTINGS/graphic_quality");
    ASSERT_NE(quality, nullptr);
    auto* manager = quality->gameObject()->GetComponent<QualityManager>();
    ASSERT_NE(manager, nullptr);
    // Instantiate has to redirect references inside the copied tree. A manager still holding the
    // resource's slider would not follow the one the player drags.
    EXPECT_EQ(manager->slider.get(), quality->gameObject()->GetComponent<Slider>());

    // Gives the copy's components a frame to start before the menu opens.
    world.Step();
    CTools::setPauseLCLState(true);
    EXPECT_TRUE(panel->activeSelf());
    panel->transform()->Find("SETTINGS/animations")->gameObject()->GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_FALSE(CTools::animationsON);
    panel->transform()->Find("resume")->gameObject()->GetComponent<Button>()->Press();
    EXPECT_FALSE(CTools::isPaused);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace bw
