/*
 * Checks how the session controller plays music: the two audio channels it makes on demand, the
 * choice of track, the volume and the fade-out. The fixture gives the controller three tracks, and
 * the tests start one by index or by clip, then read the state back from the music channel. The
 * channels, the fade flag and the fade level are reached statically, while the track list belongs
 * to the controller object. Volume is a product of the saved setting, a fixed factor and, during a
 * fade, the fade level.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/CTools.h"
#include "game/persistence/PersistenData.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace bw {
namespace {

class Music : public test::WorldTest {
protected:
    Music() {
        tools = world.Spawn("CTools")->AddComponent<CTools>();
        for (int i = 0; i < 3; ++i) {
            auto clip = AudioClip::Create("battle" + std::to_string(i), 44100 * 4, 1, 44100);
            tools->musics.push_back({clip, clip->name()});
        }
        // One frame runs with the tracks already in place, so the tests begin with a controller
        // that has been through its first update.
        world.Step();
    }
    // Asking for the channel creates it if needed, so this must not be used where a test checks
    // that none exists yet.
    const AudioClip* playing() const { return CTools::audioSource()->clip().get(); }

    CTools* tools = nullptr;
};
using MusicTest = Music;

TEST_F(MusicTest, TheTwoChannelsAreMadeOnTheControllerWhenFirstAskedFor) {
    // A frame has already passed in the fixture, so neither adding the controller nor its first
    // frame makes a channel.
    EXPECT_EQ(tools->gameObject()->GetComponent<AudioSource>(), nullptr);
    AudioSource* music = CTools::audioSource();
    AudioSource* effects = CTools::effectsSource();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_NE(music, effects);
    EXPECT_EQ(music, CTools::audioSource());
    EXPECT_EQ(music->gameObject(), tools->gameObject());
    EXPECT_TRUE(music->loop());
    EXPECT_FALSE(music->playOnAwake());
    // The music channel starts with the factor 0.7 applied twice, 0.49, and the effects channel
    // with it applied once.
    EXPECT_FLOAT_EQ(music->volume(), 0.7f * 0.7f);
    EXPECT_FALSE(effects->loop());
    EXPECT_FALSE(effects->playOnAwake());
    EXPECT_FLOAT_EQ(effects->volume(), 0.7f);
    // Effects stay audible while the listener is paused, so sounds can still play when the rest is
    // silenced.
    EXPECT_TRUE(effects->ignoreListenerPause());
}

TEST_F(MusicTest, AnIndexOutsideTheTracksPlaysARandomOne) {
    tools->PlayMusic(1);
    EXPECT_EQ(playing(), tools->musics[1].clip.get());
    EXPECT_TRUE(CTools::audioSource()->isPlaying());

    std::set<const AudioClip*> heard;
    // Valid indices are 0 to 2, so -1 and 3 lie just outside either end; the repeated draws give
    // all three tracks a chance to turn up.
    for (int index : {-1, 3, 3, 3, -1, 3, 3, 3, -1, 3, 3, 3, 3, 3, 3, 3}) {
        tools->PlayMusic(index);
        ASSERT_NE(playing(), nullptr) << index;
        heard.insert(playing());
    }
    EXPECT_EQ(heard.size(), 3u) << "every track can come up";
}

TEST_F(MusicTest, ATrackNotHeldInMemoryIsMadeWhenPlayedAndOnlyThen) {
    int made = 0;
    const auto clip = AudioClip::Create("made", 44100, 1, 44100);
    // This fourth track, at index 3, has no clip but a function that makes one. Playing track 1
    // must leave that function alone, and playing track 3 must call it once.
    tools->musics.push_back({nullptr, "made", [&] {
                                 ++made;
                                 return clip;
                             }});
    tools->PlayMusic(1);
    EXPECT_EQ(made, 0);
    tools->PlayMusic(3);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(playing(), clip.get());
    EXPECT_TRUE(CTools::audioSource()->isPlaying());
}

TEST_F(MusicTest, ATrackPlaysAtTheSavedVolumeOrAtPointEightWithoutSettings) {
    tools->PlauMusicByClip(tools->musics[0].clip);
    // Without settings the volume is 0.8 * 0.7 = 0.56; with a saved 0.5 it becomes 0.35, read when
    // the track starts.
    EXPECT_FLOAT_EQ(CTools::audioSource()->volume(), 1.0f * 0.8f * 0.7f);
    PersistenData::settings = SavedSettings{};
    PersistenData::settings->musicVolume = 0.5f;
    tools->PlauMusicByClip(tools->musics[2].clip);
    EXPECT_FLOAT_EQ(CTools::audioSource()->volume(), 1.0f * 0.5f * 0.7f);
    EXPECT_EQ(playing(), tools->musics[2].clip.get());
}

TEST_F(MusicTest, AFadeOutLowersTheMusicEvenlyToNothingAndStopsIt) {
    PersistenData::settings = SavedSettings{};  // saved music volume 0.4
    tools->PlayMusic(0);
    const float full = CTools::audioSource()->volume();
    ASSERT_FLOAT_EQ(full, 0.4f * 0.7f);

    tools->SetMusicVolum(1.0f);
    EXPECT_TRUE(CTools::musicFading);
    // The time that really passed is measured because whole frames may not add up to exactly half
    // a second.
    const float start = Time::time();
    world.StepSeconds(0.5f, 0.05f);
    const float elapsed = Time::time() - start;
    // The fade level falls by one per second; the tolerance is slightly more than one 0.05 s
    // frame.
    EXPECT_NEAR(CTools::musicvolume, 1.0f - elapsed, 0.06f);
    // The fade scales the starting volume instead of replacing it: 0.28 at half way becomes about
    // 0.14.
    EXPECT_NEAR(CTools::audioSource()->volume(), full * CTools::musicvolume, 1e-5f);
    EXPECT_TRUE(CTools::audioSource()->isPlaying());

    // Brings the total to about 1.1 s, just past the one-second fade.
    world.StepSeconds(0.6f, 0.05f);
    EXPECT_FALSE(CTools::audioSource()->isPlaying());
    EXPECT_FLOAT_EQ(CTools::audioSource()->volume(), 0.0f);
    EXPECT_FALSE(CTools::musicFading);
}

TEST_F(MusicTest, ATrackStartedDuringAFadeOutPlaysInFullAndIsNotStopped) {
    tools->PlayMusic(0);
    tools->SetMusicVolum(1.0f);
    world.StepSeconds(0.4f, 0.05f);
    tools->PlayMusic(2);
    // Starting a track has to cancel the fade and restore its level to 1, or the new track would
    // begin quietly.
    EXPECT_FALSE(CTools::musicFading);
    EXPECT_FLOAT_EQ(CTools::musicvolume, 1.0f);
    const float full = CTools::audioSource()->volume();
    // The old fade had about 0.6 s left, so after 1.5 s a leftover one would have lowered and
    // stopped the new track.
    world.StepSeconds(1.5f, 0.05f);
    EXPECT_TRUE(CTools::audioSource()->isPlaying());
    EXPECT_EQ(playing(), tools->musics[2].clip.get());
    EXPECT_FLOAT_EQ(CTools::audioSource()->volume(), full);
}

}  // namespace
}  // namespace bw
