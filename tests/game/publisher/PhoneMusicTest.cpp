// The phone build's background music and the game's own music channel: one music is heard at a time,
// the switch turned off silences both, and the volume reaches the device.
#include "content/audio/GameAudio.h"
#include "content/ui/StartScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/battle/CTools.h"
#include "game/control/MobilePhoneUI.h"
#include "game/publisher/QX_BgmManager.h"
#include "game/publisher/QX_CanvasController.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bw {
namespace {

// How loud the source is on the device now: 0 when it is not playing, paused or muted.
float Heard(const AudioSource* source) {
    const auto& device = dynamic_cast<const NullAudioBackend&>(AudioSystem::Get().backend());
    const AudioVoice voice = source ? source->voice() : 0;
    const VoiceSettings* settings = device.SettingsOf(voice);
    if (!settings || settings->paused) return 0.0f;
    return device.HeardVolume(voice);
}

enum class GameMusic { none, headquartersTheme, battleTrack };

std::shared_ptr<AudioClip> Track(const std::string& name) { return AudioClip::Create(name, 44100 * 8, 1, 44100); }

// The session controller with a headquarters theme and one battle track, and the publisher's player
// taking up the stored switch and volume.
struct MusicScene {
    explicit MusicScene(test::HeadlessWorld& world) {
        tools = world.Spawn("CTools")->AddComponent<CTools>();
        tools->menuMusic = Track("theme");
        tools->musics.push_back({Track("battle"), "battle"});
        manager = world.Spawn(QX_BgmManager::kObjectName)->AddComponent<QX_BgmManager>();
        manager->_backGroundMusic = Track("phone");
        world.Step();
    }
    void Play(GameMusic music) const {
        if (music == GameMusic::headquartersTheme) tools->PlauMusicByClip(tools->menuMusic);
        if (music == GameMusic::battleTrack) tools->PlayMusic(0);
    }
    float publisher() const { return Heard(manager->source.get()); }
    float game() const { return Heard(CTools::audioSource()); }

    CTools* tools = nullptr;
    QX_BgmManager* manager = nullptr;
};

TEST(PhoneMusic, OneMusicIsHeardAndTheSwitchOffSilencesBoth) {
    struct Case {
        const char* name;
        bool on;
        int volume;
        GameMusic game;
        float publisher;  // heard volume of the publisher's track
        bool gameHeard;   // the game's own channel is heard
    };
    using enum GameMusic;
    const Case cases[] = {
        {"front screen", true, 6, none, 0.6f, false},
        {"headquarters", true, 6, headquartersTheme, 0.6f, false},
        {"headquarters, quieter", true, 3, headquartersTheme, 0.3f, false},
        {"battle", true, 6, battleTrack, 0.0f, true},
        {"front screen, off", false, 6, none, 0.0f, false},
        {"headquarters, off", false, 6, headquartersTheme, 0.0f, false},
        {"battle, off", false, 10, battleTrack, 0.0f, false},
        {"headquarters, silent volume", true, 0, headquartersTheme, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::HeadlessWorld world;
        PlayerPrefs::SetInt(QX_BgmManager::BGM_TYPE, c.on ? 1 : 0);
        PlayerPrefs::SetInt(QX_BgmManager::BGM_VOLUME_TYPE, c.volume);
        const MusicScene scene(world);
        scene.Play(c.game);
        world.StepFrames(3);
        EXPECT_NEAR(scene.publisher(), c.publisher, 1e-5f);
        EXPECT_EQ(scene.game() > 0.0f, c.gameHeard);
        if (c.game != none) {
            EXPECT_TRUE(CTools::audioSource()->isPlaying()) << "the game's track goes on, held silent";
        }
    }
}

// The switch and the volume take effect at once, and the track picks up where a battle left it.
TEST(PhoneMusic, TheSwitchTheVolumeAndABattleChangeWhatIsHeardAtOnce) {
    test::HeadlessWorld world;
    const MusicScene scene(world);
    QX_BgmManager* manager = scene.manager;
    CTools* tools = scene.tools;
    scene.Play(GameMusic::headquartersTheme);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(scene.publisher(), 0.6f, 1e-5f);

    QX_BgmManager::SetVolume(8);
    world.Step();
    EXPECT_NEAR(scene.publisher(), 0.8f, 1e-5f);

    QX_BgmManager::BGM_OFF();
    world.Step();
    EXPECT_EQ(scene.publisher(), 0.0f);
    EXPECT_EQ(scene.game(), 0.0f);
    QX_BgmManager::BGM_ON();
    world.Step();
    EXPECT_NEAR(scene.publisher(), 0.8f, 1e-5f);

    const float before = manager->source->time();
    scene.Play(GameMusic::battleTrack);
    world.StepSeconds(2.0f);
    EXPECT_EQ(scene.publisher(), 0.0f);
    EXPECT_GT(scene.game(), 0.0f);
    EXPECT_NEAR(manager->source->time(), before, 0.1f) << "held, not running on under the battle";

    tools->SetMusicVolum(0.5f);  // the battle's music fades out on the way back
    world.StepSeconds(1.0f);
    EXPECT_NEAR(scene.publisher(), 0.8f, 1e-5f) << "back once the battle track has stopped";
    EXPECT_GT(manager->source->time(), before) << "from where it was";
    EXPECT_LT(manager->source->time(), before + 1.0f);

    // Without the publisher's player the game's music is the game's again.
    scene.Play(GameMusic::headquartersTheme);
    world.Step();
    EXPECT_EQ(scene.game(), 0.0f);
    Object::Destroy(manager->gameObject());
    world.Step();
    world.Step();
    EXPECT_GT(scene.game(), 0.0f);
}

// The phone's front screen starts the game's own authored track, and it goes on into the
// headquarters in place of the headquarters theme.
TEST(PhoneMusicContent, TheFrontScreenPlaysThePhoneTrackOnIntoTheHeadquarters) {
    test::HeadlessWorld world{7, test::HeadlessWorld::Start::game};
    MobilePhoneUI::phoneMode = true;
    ASSERT_TRUE(SceneManager::LoadScene(ui::kStartScreenScene));
    world.StepFrames(3);
    QX_BgmManager* manager = QX_BgmManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->source->clip(), audio::PhoneMusic());
    EXPECT_TRUE(manager->source->isPlaying());
    EXPECT_NEAR(Heard(manager->source.get()), 0.6f, 1e-5f);

    QX_CanvasController::instance()->StartButton->Press();
    const CTools* tools = nullptr;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        world.Step();
        tools = CTools::Find();
        AudioSource* game = tools ? CTools::audioSource() : nullptr;
        if (game && game->isPlaying() && game->clip() == tools->menuMusic) break;
    }
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(CTools::audioSource()->clip(), tools->menuMusic) << "the headquarters started its theme";
    world.StepFrames(2);
    EXPECT_EQ(QX_BgmManager::instance(), manager) << "the player stays across the scenes";
    EXPECT_NEAR(Heard(manager->source.get()), 0.6f, 1e-5f);
    EXPECT_EQ(Heard(CTools::audioSource()), 0.0f) << "one music at a time";
}

}  // namespace
}  // namespace bw
