/*
 * Plays short synthesized clips through audio sources in a headless world and checks what the
 * source reports against what the null device holds. A test sets up the source, starts it, steps
 * the world in fixed frames and then reads the play position, the playing state or the device's
 * voices. Volume, pitch and positions reach the device during a world step, so a step has to come
 * between changing a setting and reading it from the device. The clip has one main voice, and each
 * one-shot adds a voice of its own.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace bw {
namespace {

using test::WorldTest;

// Gives each test a fresh speaker with one source and two clips: clip lasts 0.5 s, or 10 frames,
// and click lasts 0.2 s, or 4 frames. The tests' times are picked around these lengths, so
// changing a duration here shifts the expected results below.
class AudioPlayback : public WorldTest {
protected:
    void SetUp() override {
        ToneRecipe recipe;
        recipe.duration = 0.5f;
        clip = AudioSynth(8000).Tone("beep", recipe);
        recipe.duration = 0.2f;
        click = AudioSynth(8000).Tone("click", recipe);
        speaker = world.Spawn("speaker");
        source = speaker->AddComponent<AudioSource>();
    }
    // Asks the audio system on each call, so it follows a change of back end. The cast to a
    // reference throws if the current back end is of another type.
    NullAudioBackend& device() { return dynamic_cast<NullAudioBackend&>(AudioSystem::Get().backend()); }
    // 20 frames a second keeps every time below an exact multiple of the frame.
    void Seconds(float s) { world.StepSeconds(s, 0.05f); }

    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<const AudioClip> click;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioPlayback, ALoopingSourcePlaysOnPastTheEndOfItsClip) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Seconds(1.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);  // 1.2 s into a 0.5 s loop
    Seconds(3.0f);
    EXPECT_TRUE(source->isPlaying());
    // 4.2 s in all is eight full loops and 0.2 s. Rounding can add up over the 84 frames, so the
    // tolerance is wider than above.
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
}

TEST_F(AudioPlayback, AOneShotEndsAfterItsClipLength) {
    source->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Nine frames, one short of the clip's end. The tenth, stepped below, must end the voice, so
    // an error of one frame either way fails here.
    Seconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.05f);
    EXPECT_FALSE(source->isPlaying());
    // The device has to let go of the voice too, not just the source.
    EXPECT_EQ(device().voiceCount(), 0u);
}

TEST_F(AudioPlayback, TheClipWithoutLoopEndsAndRewinds) {
    source->SetClip(clip);
    source->Play();
    Seconds(0.3f);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    Seconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
    // Reaching the end puts the position back to 0, just as Stop does, rather than leaving it at
    // 0.5.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioPlayback, OneShotsLayerOverTheClipAndEachOther) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(click);
    source->PlayOneShot(click, 0.25f);
    EXPECT_EQ(device().voiceCount(), 3u);
    world.Step(0.05f);
    // The volume of 0.25 given to the second one-shot belongs to that shot alone. The clip's own
    // voice must stay at 1.
    EXPECT_NEAR(device().SettingsOf(source->voice())->volume, 1.0f, 1e-6f);
    // With the single step above, 0.25 s have passed, which is more than the click's 0.2 s.
    Seconds(0.2f);
    EXPECT_EQ(device().voiceCount(), 1u) << "the one-shots ended; the looping clip goes on";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NE(source->voice(), 0u);
}

TEST_F(AudioPlayback, PitchScalesThePlaybackRate) {
    struct Case {
        float pitch;
        float after;     // seconds stepped
        float expected;  // seconds into the clip
    };
    for (const Case& c :
         {Case{1.0f, 0.2f, 0.2f}, Case{2.0f, 0.2f, 0.4f}, Case{0.5f, 0.4f, 0.2f}, Case{0.0f, 0.3f, 0.0f}}) {
        // Rewinds, so that each case starts at 0 instead of where the one before it left off.
        source->Stop();
        source->SetClip(clip);
        source->SetPitch(c.pitch);
        source->Play();
        Seconds(c.after);
        EXPECT_NEAR(source->time(), c.expected, 1e-4f) << "pitch " << c.pitch;
    }
    source->SetPitch(2.0f);
    source->Stop();
    source->Play();
    // 0.25 s at pitch 2 covers 0.5 s of sound, the whole clip.
    Seconds(0.25f);
    EXPECT_FALSE(source->isPlaying()) << "twice as fast ends in half the time";
}

TEST_F(AudioPlayback, PauseHoldsThePlaceAndPlayOrUnPauseGoesOnFromIt) {
    source->SetClip(clip);
    source->Play();
    Seconds(0.1f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Seconds(1.0f);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->UnPause();
    Seconds(0.1f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->Pause();
    // Play on a paused source goes on from 0.2, as UnPause would. Only Play on a source already
    // running starts over.
    source->Play();
    Seconds(0.1f);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);

    source->Play();  // already playing: starts over
    EXPECT_NEAR(source->time(), 0.0f, 1e-6f);
    source->Stop();
    // Has to come after Stop, which sets the position back to 0 and would wipe out the 0.4.
    source->SetTime(0.4f);
    source->Play();
    Seconds(0.05f);
    EXPECT_NEAR(source->time(), 0.45f, 1e-4f) << "a time set while stopped is where the next Play starts";
}

TEST_F(AudioPlayback, ListenerPauseHoldsEverySourceThatDoesNotIgnoreIt) {
    GameObject* menu = world.Spawn("menu");
    auto* menuSource = menu->AddComponent<AudioSource>();
    menuSource->SetIgnoreListenerPause(true);
    source->SetClip(clip);
    menuSource->SetClip(clip);
    source->Play();
    menuSource->Play();
    // The pause is static, so it holds for all sources at once. A source escapes it only through
    // its own ignore flag.
    AudioListener::SetPause(true);
    Seconds(0.2f);
    EXPECT_NEAR(source->time(), 0.0f, 1e-3f);
    EXPECT_NEAR(menuSource->time(), 0.2f, 1e-4f);
    EXPECT_TRUE(source->isPlaying()) << "held by the listener, not paused itself";

    source->PlayOneShot(click);
    // Longer than the click's 0.2 s, so a one-shot that ran on during the pause would be over by
    // now.
    Seconds(0.3f);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot started during the pause waits too";
    AudioListener::SetPause(false);
    // The position counts only the time since the pause was lifted. The 0.5 s spent waiting adds
    // nothing.
    Seconds(0.25f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    // Brings the clip to 0.55 s, past its end. The click has run out as well, and it must have,
    // since isPlaying is also true while just a one-shot sounds.
    Seconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioPlayback, SoundsRunInRealTimeWhileTheGameIsFrozen) {
    // Play positions must advance by unscaled time. With scaled time each step would add 0 and the
    // click would never end.
    Time::SetTimeScale(0.0f);  // the pause menu
    source->PlayOneShot(click);
    Seconds(0.1f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source->isPlaying()) << "the menu's click ends although game time stands still";
}

TEST_F(AudioPlayback, StopEndsTheClipAndTheOneShots) {
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(click);
    Seconds(0.1f);
    // At 0.1 s neither sound is over, as the clip has 0.4 s left and the click 0.1 s. The voice
    // count of 0 can therefore only come from Stop.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(device().voiceCount(), 0u);
}

TEST_F(AudioPlayback, PlayOnAwakeStartsTheClipWhenACopyWakes) {
    GameObject* tmpl = GameObject::CreateTemplate("DeathSound");
    auto* tmplSource = tmpl->AddComponent<AudioSource>();
    tmplSource->SetClip(clip);
    tmplSource->SetVolume(0.3f);
    // The copy takes over the clip and the volume and starts by itself, since play on awake is on
    // unless switched off, as is done further down.
    GameObject* copy = Instantiate(tmpl);
    auto* playing = copy->GetComponent<AudioSource>();
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_FLOAT_EQ(playing->volume(), 0.3f);
    EXPECT_FALSE(tmplSource->isPlaying()) << "a template never plays";

    tmplSource->SetPlayOnAwake(false);
    EXPECT_FALSE(Instantiate(tmpl)->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioPlayback, ADisabledSourceRefusesToPlayAndDeactivatingStopsIt) {
    source->SetClip(clip);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(click);
    EXPECT_FALSE(source->isPlaying());
    // One warning for the refused Play and one for the refused one-shot.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 2);

    source->SetEnabled(true);  // plays on enable
    EXPECT_TRUE(source->isPlaying());
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device().voiceCount(), 0u);

    // The log count runs on from above: the null one-shot and the Play without a clip bring it
    // from 2 to 4, and waking the speaker again adds none.
    speaker->SetActive(true);
    source->PlayOneShot(nullptr);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 4);
}

TEST_F(AudioPlayback, TheHeardVolumeFollowsDistanceBlendAndMasterVolume) {
    GameObject* ears = world.Spawn("camera");
    ears->AddComponent<AudioListener>();
    struct Case {
        float spatialBlend;
        float distance;
        AudioRolloffMode rolloff;
        float master;
        float heard;
    };
    // volume 0.8, min distance 2, max distance 20
    const Case cases[] = {
        {0.0f, 50.0f, AudioRolloffMode::Logarithmic, 1.0f, 0.8f},   // 2D: distance plays no part
        {1.0f, 1.0f, AudioRolloffMode::Logarithmic, 1.0f, 0.8f},    // inside min distance
        {1.0f, 8.0f, AudioRolloffMode::Logarithmic, 1.0f, 0.2f},    // 2 / 8
        {1.0f, 40.0f, AudioRolloffMode::Logarithmic, 1.0f, 0.08f},  // held from max distance: 2 / 20
        {0.5f, 8.0f, AudioRolloffMode::Logarithmic, 1.0f, 0.5f},    // halfway between 0.8 and 0.2
        {1.0f, 11.0f, AudioRolloffMode::Linear, 1.0f, 0.4f},        // halfway from 2 to 20
        {1.0f, 25.0f, AudioRolloffMode::Linear, 1.0f, 0.0f},
        {0.0f, 3.0f, AudioRolloffMode::Logarithmic, 0.5f, 0.4f},  // master volume
    };
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->SetMinDistance(2.0f);
    source->SetMaxDistance(20.0f);
    source->Play();
    for (const Case& c : cases) {
        source->SetSpatialBlend(c.spatialBlend);
        source->SetRolloffMode(c.rolloff);
        AudioListener::SetVolume(c.master);
        // The listener stands away from the origin, so the result is right only if the distance is
        // taken between the two objects and not from the speaker's position alone.
        ears->transform()->SetPosition({0, 0, 5});
        speaker->transform()->SetPosition({0, 0, 5 + c.distance});
        world.Step(0.05f);
        // Rolloff scales the source's volume: linear at 11 gives 0.8 * (20 - 11) / (20 - 2) = 0.4.
        // The spatial blend then mixes that with the unscaled 0.8, and the master volume
        // multiplies the result.
        EXPECT_NEAR(device().HeardVolume(source->voice()), c.heard, 1e-4f)
            << "blend " << c.spatialBlend << " at " << c.distance;
    }
    // The last case was heard at 0.4, so the silence comes from the mute and not from the
    // distance.
    source->SetMute(true);
    world.Step(0.05f);
    EXPECT_FLOAT_EQ(device().HeardVolume(source->voice()), 0.0f);
}

TEST_F(AudioPlayback, TheFirstListenerIsHeardFromAndASecondOneIsReported) {
    GameObject* first = world.Spawn("camera");
    first->AddComponent<AudioListener>();
    first->transform()->SetPosition({3, 0, 0});
    GameObject* second = world.Spawn("other camera");
    second->AddComponent<AudioListener>();
    // The warning is there as soon as the second listener is added, before any frame has run.
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "2 audio listeners"));
    world.Step(0.05f);
    EXPECT_EQ(device().listener().position, Vector3(3, 0, 0));
    // Switching off the active listener hands over to the remaining one, with no need to add or
    // enable it again.
    first->SetActive(false);
    second->transform()->SetPosition({0, 7, 0});
    world.Step(0.05f);
    EXPECT_EQ(AudioSystem::Get().listener(), second->GetComponent<AudioListener>());
    EXPECT_EQ(device().listener().position, Vector3(0, 7, 0));
}

TEST_F(AudioPlayback, ChangingTheBackEndStopsWhatPlayedAndTheNextPlayUsesTheNewOne) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    NullAudioBackend* old = &device();
    EXPECT_EQ(old->voiceCount(), 1u);
    AudioSystem::Get().SetBackend(std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(source->isPlaying());
    // The new back end is built while the old one still exists, so their addresses must differ.
    // The old pointer is only compared here, not followed.
    EXPECT_NE(&device(), old);
    // The change does not carry playback over: the source keeps its clip and settings but needs a
    // new Play.
    source->Play();
    EXPECT_EQ(device().voiceCount(), 1u);
    ASSERT_NE(device().ClipOf(source->voice()), nullptr);
    EXPECT_EQ(*device().ClipOf(source->voice()), clip);
}

TEST_F(AudioPlayback, ASettingChangedDuringTheFrameReachesTheDeviceAtItsEnd) {
    // Halves the target's volume in each Update, to show whether the device gets its settings
    // before or after the components have run.
    class Fader : public Component {
    public:
        AudioSource* target = nullptr;

    protected:
        void Update() override { target->SetVolume(target->volume() * 0.5f); }
    };
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetPitch(1.5f);
    source->Play();
    // The target is set before the first step, so Update does not meet the null default.
    speaker->AddComponent<Fader>()->target = source;
    world.Step(0.05f);
    world.Step(0.05f);
    const VoiceSettings* s = device().SettingsOf(source->voice());
    ASSERT_NE(s, nullptr);
    // Two halvings take 1 to 0.25. A device that got its settings before Update would still be at
    // 0.5.
    EXPECT_FLOAT_EQ(s->volume, 0.25f);
    EXPECT_FLOAT_EQ(s->pitch, 1.5f);
    EXPECT_TRUE(s->loop);
}

}  // namespace
}  // namespace bw
