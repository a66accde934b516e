// The OpenAL back end heard through a loopback device: the real mixer, driven by the real frame loop,
// rendering into memory one frame's worth at a time.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Transform.h"
#include "support/HeadlessWorld.h"
#include "tests/engine/audio/openal/RenderedSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::RenderedSound;
using test::WorldTest;

constexpr int kRate = 44100;
constexpr float kFrame = 1.0f / 60.0f;  // 735 output frames
// Anything below this is silence: the mixer writes exact zeros when nothing is heard.
constexpr float kSilence = 1e-6f;

// The peak of 0.5 gives a sine an RMS of about 0.35 in the clip, well above the 0.1 that the tests
// take as clearly heard. With endHz left at 0 the callers count on a steady pitch; a second
// frequency gives a sweep.
std::shared_ptr<AudioClip> Tone(float hz, float seconds, int rate = kRate, float endHz = 0.0f) {
    ToneRecipe recipe;
    recipe.frequency = hz;
    recipe.endFrequency = endHz;
    recipe.duration = seconds;
    recipe.peak = 0.5f;
    return AudioSynth(rate).Tone("tone", recipe);
}

// Each test starts with one listener and one source that has a two-second tone set but is not yet
// playing. Tests that only use these must stay within two seconds of clip time between restarts,
// or turn on looping, or the tone runs out under them.
class OpenAlPlayback : public WorldTest {
protected:
    void SetUp() override {
        auto backend = OpenAlAudioBackend::OpenLoopback(kRate);
        // Skipping in SetUp also keeps the test body from running, so the bodies can use `device`
        // without a null check.
        if (!backend) GTEST_SKIP() << "OpenAL cannot open a loopback device on this machine";
        // The plain pointer has to be taken before the move, which leaves `backend` empty.
        device = backend.get();
        AudioSystem::Get().SetBackend(std::move(backend));
        ear = world.Spawn("ear");
        ear->AddComponent<AudioListener>();
        speaker = world.Spawn("speaker");
        source = speaker->AddComponent<AudioSource>();
        tone = Tone(440.0f, 2.0f);
        source->SetClip(tone);
    }

    // Runs the frame loop for `seconds` and returns what the device mixed meanwhile. The first `settle`
    // seconds are left out: what the test changed reaches the device at the end of a frame, and the
    // mixer fades gains to their new values over a few milliseconds.
    RenderedSound Listen(float seconds, float settle = 0.1f) {
        // The settling frames are mixed and then thrown away, but the source's clock runs through
        // them too: Listen(0.4f) moves a source at pitch 1 on by 0.5 seconds. Tests that care
        // about the very start of a sound pass a settle of 0 and keep everything.
        if (settle > 0.0f) {
            world.StepSeconds(settle, kFrame);
            device->TakeRendered();
        }
        world.StepSeconds(seconds, kFrame);
        return {device->TakeRendered(), 2, kRate};
    }

    // A fully positional source at `where`, restarted so that it is heard from its start.
    float HeardFrom(Vector3 where, AudioRolloffMode rolloff) {
        // Stopping first makes Play begin the clip again, so repeated calls never reach its end:
        // each one uses 0.35 of its 2 seconds.
        source->Stop();
        speaker->transform()->SetPosition(where);
        source->SetSpatialBlend(1.0f);
        // These two distances are repeated in the VoiceSettings of the rolloff test, which works
        // out the expected gain from them. Change both places together.
        source->SetMinDistance(1.0f);
        source->SetMaxDistance(100.0f);
        source->SetRolloffMode(rolloff);
        source->Play();
        return Listen(0.25f).Rms();
    }

    // Borrowed: AudioSystem owns the backend after SetUp. A test that installs another backend
    // must not touch this pointer afterwards.
    OpenAlAudioBackend* device = nullptr;
    GameObject* ear = nullptr;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> tone;
};

TEST_F(OpenAlPlayback, APlayingToneIsHeardUntilItIsStopped) {
    source->Play();
    const RenderedSound playing = Listen(0.5f);
    EXPECT_GT(playing.Rms(), 0.1f);
    // The ratio is taken against 880 so that the tolerance reads as a share of the pitch: 0.02
    // allows about 862 to 898 crossings a second.
    EXPECT_NEAR(playing.CrossingRate(0) / 880.0f, 1.0f, 0.02f);  // a 440 Hz sine crosses zero twice a cycle
    EXPECT_TRUE(source->isPlaying());

    source->Stop();
    // The default settling time matters here, since the fade after Stop would otherwise show up as
    // a peak above silence.
    const RenderedSound stopped = Listen(0.3f);
    EXPECT_LT(stopped.Peak(), kSilence);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device->voiceCount(), 0u);
}

TEST_F(OpenAlPlayback, PitchAndTheClipsOwnRateSetTheHeardFrequency) {
    struct Case {
        int clipRate;
        float pitch;
    };
    // The last two clips have a rate other than the device's, so the mixer must resample them.
    // Sounding a 440 Hz clip at the wrong rate would shift its pitch by the ratio of the rates,
    // far outside the tolerance.
    const Case cases[] = {{kRate, 1.0f}, {kRate, 2.0f}, {kRate, 0.5f}, {8000, 1.0f}, {22050, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clip at " << c.clipRate << " Hz, pitch " << c.pitch);
        source->Stop();
        source->SetClip(Tone(440.0f, 2.0f, c.clipRate));
        source->SetPitch(c.pitch);
        source->Play();
        const RenderedSound sound = Listen(0.4f);
        EXPECT_GT(sound.Rms(), 0.1f);
        // Only the pitch appears in the expected value, not the clip's rate: 1.5 gives 1320
        // crossings a second for the 22050 Hz clip.
        EXPECT_NEAR(sound.CrossingRate(0) / (880.0f * c.pitch), 1.0f, 0.03f);
        // The 0.5 is the 0.1 seconds of settling plus the 0.4 listened to. At pitch 2 the clock
        // should read 1.0, still inside the two-second clip.
        EXPECT_NEAR(source->time(), 0.5f * c.pitch, 0.01f);  // the clock counts clip seconds
    }
}

TEST_F(OpenAlPlayback, AFarPositionalSourceIsQuieterByItsRolloff) {
    struct Case {
        AudioRolloffMode rolloff;
        float distance;
    };
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 2.0f},   {AudioRolloffMode::Logarithmic, 8.0f},
        {AudioRolloffMode::Logarithmic, 250.0f},  // held at its level at maxDistance
        {AudioRolloffMode::Linear, 25.0f},       {AudioRolloffMode::Linear, 75.0f},
        {AudioRolloffMode::Linear, 150.0f},  // silent past maxDistance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rolloff == AudioRolloffMode::Linear ? "linear" : "logarithmic") << " at "
                                        << c.distance);
        // Each case measures its own full level, and the check uses the ratio of far to near. That
        // cancels the tone's loudness and whatever the mixer does in spreading a mono source over
        // two channels. Both places lie on the +Z axis, so direction does not change between them.
        const float near = HeardFrom(Vector3(0.0f, 0.0f, 0.5f), c.rolloff);  // inside minDistance: full
        ASSERT_GT(near, 0.05f);
        const float far = HeardFrom(Vector3(0.0f, 0.0f, c.distance), c.rolloff);
        VoiceSettings settings;
        settings.minDistance = 1.0f;
        settings.maxDistance = 100.0f;
        settings.rolloff = c.rolloff;
        // The expected gain comes from the null backend's own formula, so this test also holds the
        // two backends to the same rolloff curve.
        const float expected = NullAudioBackend::DistanceGain(settings, c.distance);
        // The fixed 0.01 keeps the check usable when the expected gain is zero, where a purely
        // relative tolerance would leave no room. At an expected gain of 0.5 the margin is 0.025.
        EXPECT_NEAR(far / near, expected, 0.01f + 0.03f * expected);
    }
}

TEST_F(OpenAlPlayback, APositionalSourceIsHeardOnItsSideOfTheListener) {
    struct Case {
        float listenerYaw;
        Vector3 where;
        // Doubles as the channel index in the rendered sound, so 1 - louder is the opposite ear.
        int louder;  // 0 left, 1 right
    };
    const Case cases[] = {
        {0.0f, Vector3(5.0f, 0.0f, 0.0f), 1},
        {0.0f, Vector3(-5.0f, 0.0f, 0.0f), 0},
        {180.0f, Vector3(5.0f, 0.0f, 0.0f), 0},
        {90.0f, Vector3(0.0f, 0.0f, -5.0f), 1},  // facing +X, the right hand points to -Z
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.listenerYaw << ", source at " << c.where.x << "," << c.where.z);
        // Turning the listener while the source stays put shows that the side is worked out
        // relative to the ear: the source at +X is on the right at yaw 0 and on the left at yaw
        // 180.
        ear->transform()->SetRotation(Quaternion::Euler(0.0f, c.listenerYaw, 0.0f));
        source->Stop();
        speaker->transform()->SetPosition(c.where);
        // Panning needs the positional blend; at 0 the source would sound the same in both ears,
        // as the music test checks.
        source->SetSpatialBlend(1.0f);
        source->Play();
        const RenderedSound sound = Listen(0.25f);
        EXPECT_GT(sound.Rms(c.louder), 2.0f * sound.Rms(1 - c.louder));
    }
}

TEST_F(OpenAlPlayback, MasterVolumeScalesEverythingHeard) {
    // Looping rules out the clip's end as a reason for silence, so the isPlaying check at the
    // bottom speaks only about the volume.
    source->SetLoop(true);
    source->Play();
    const float full = Listen(0.25f).Rms();
    ASSERT_GT(full, 0.1f);
    for (const float volume : {0.5f, 0.25f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "master volume " << volume);
        AudioListener::SetVolume(volume);
        const RenderedSound sound = Listen(0.25f);
        // RMS grows in step with gain, so the ratio to the full level should be the volume itself:
        // 0.25 gives a quarter of the RMS.
        EXPECT_NEAR(sound.Rms() / full, volume, 0.01f);
        if (volume == 0.0f) {
            // The ratio above would still accept a faint remainder of up to 1 percent; volume zero
            // has to be real silence.
            EXPECT_LT(sound.Peak(), kSilence);
        }
    }
    EXPECT_TRUE(source->isPlaying());  // silence is not the end of the music
}

TEST_F(OpenAlPlayback, ListenerPauseSilencesAllButTheSourcesThatIgnoreIt) {
    for (const bool ignores : {false, true}) {
        SCOPED_TRACE(ignores ? "ignores the pause" : "obeys the pause");
        AudioListener::SetPause(false);
        source->Stop();
        source->SetIgnoreListenerPause(ignores);
        source->Play();
        // Plays a little first so that the pause catches the source in mid-clip, not at time zero.
        // The sound itself is not needed.
        Listen(0.1f, 0.0f);
        AudioListener::SetPause(true);
        const float before = source->time();
        const RenderedSound paused = Listen(0.3f);
        if (ignores) {
            EXPECT_GT(paused.Rms(), 0.1f);
            // The clock covers the 0.1 seconds of settling as well as the 0.3 listened to.
            EXPECT_NEAR(source->time() - before, 0.4f, 0.02f);
        } else {
            EXPECT_LT(paused.Peak(), kSilence);
            EXPECT_NEAR(source->time(), before, 0.02f);  // held where the pause caught it
        }
        AudioListener::SetPause(false);
        // Checked for both cases: a held source has to sound again once the pause is lifted,
        // without another Play.
        EXPECT_GT(Listen(0.2f).Rms(), 0.1f);
    }
}

TEST_F(OpenAlPlayback, TheMusicChannelLoopsAndIsHeardTheSameEverywhere) {
    // At 0.3 seconds the clip is shorter than either listen, so a source that failed to loop would
    // fall silent during the first one.
    const auto music = Tone(330.0f, 0.3f);
    source->SetClip(music);
    source->SetLoop(true);
    source->SetSpatialBlend(0.0f);
    source->Play();
    const RenderedSound here = Listen(0.5f);
    // A positional source would become much quieter and shift to one side after these two changes.
    // With a spatial blend of 0 neither may be heard.
    speaker->transform()->SetPosition(Vector3(300.0f, 0.0f, 40.0f));
    ear->transform()->SetRotation(Quaternion::Euler(0.0f, 135.0f, 0.0f));
    const RenderedSound there = Listen(0.5f);

    EXPECT_GT(here.Rms(), 0.1f);
    EXPECT_NEAR(there.Rms() / here.Rms(), 1.0f, 0.02f);
    EXPECT_NEAR(there.Rms(0) / there.Rms(1), 1.0f, 0.02f);  // not panned
    EXPECT_TRUE(source->isPlaying());
    // The clock wraps with the loop: about 1.2 seconds have been played by now, yet the time has
    // to stay below 0.3.
    EXPECT_LT(source->time(), music->length());
    EXPECT_GT(there.Slice(0.3f, 0.5f).Rms(), 0.1f);  // still sounding five loops in
}

TEST_F(OpenAlPlayback, AnEffectPlaysOnceAndEnds) {
    // With no clip of its own, the source can only be heard through the one-shot.
    source->SetClip(nullptr);
    source->PlayOneShot(Tone(660.0f, 0.2f));
    const RenderedSound sound = Listen(0.5f, 0.0f);
    // The two windows leave out 0.18 to 0.21 seconds, so the effect's end at 0.2 need not fall on
    // an exact sample.
    EXPECT_GT(sound.Slice(0.0f, 0.18f).Rms(), 0.1f);
    EXPECT_LT(sound.Slice(0.21f, 0.5f).Peak(), kSilence);
    EXPECT_FALSE(source->isPlaying());
    // Nobody called Stop, so this shows that a voice which runs out is given back by itself.
    EXPECT_EQ(device->voiceCount(), 0u);
}

TEST_F(OpenAlPlayback, NegativePitchPlaysTheClipBackwards) {
    // A rising sweep: forwards it starts low, backwards it starts high.
    const auto sweep = Tone(300.0f, 1.0f, kRate, 1200.0f);
    source->SetClip(sweep);
    struct Case {
        float pitch;
        float start;
    };
    // Playing backwards has to start from the clip's end, here 1.0 seconds; from 0 there would be
    // nothing before it to play.
    for (const Case c : {Case{1.0f, 0.0f}, Case{-1.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        source->Stop();
        source->SetPitch(c.pitch);
        source->SetTime(c.start);
        source->Play();
        const RenderedSound sound = Listen(0.8f, 0.0f);
        // No settling was dropped, so slice times count from Play. Crossing rates follow
        // frequency, which makes the order of the low and high parts visible.
        const float early = sound.Slice(0.0f, 0.2f).CrossingRate(0);
        const float late = sound.Slice(0.6f, 0.8f).CrossingRate(0);
        if (c.pitch > 0.0f) {
            EXPECT_LT(early * 1.5f, late);
        } else {
            EXPECT_GT(early, 1.5f * late);
        }
        // Forwards the clock goes from 0 to 0.8, backwards from 1.0 to 0.2.
        EXPECT_NEAR(source->time(), c.start + 0.8f * c.pitch, 0.02f);
    }
    // Turning round mid-clip goes back over what was just heard.
    source->Stop();
    source->SetPitch(1.0f);
    // There is no SetTime here: the expected time below counts from 0, so it relies on Stop having
    // rewound the source.
    source->Play();
    Listen(0.5f, 0.0f);
    source->SetPitch(-1.0f);
    Listen(0.3f, 0.0f);
    // A turn that lands one frame late costs two frames: the clip goes 1/60 too far forward and
    // then has 1/60 less time to come back, which gives about 0.233 in place of 0.2.
    EXPECT_NEAR(source->time(), 0.5f - 0.3f + kFrame * 2.0f, 0.02f);  // the turn lands at the end of a frame
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(OpenAlPlayback, StereoClipsKeepTheirSides) {
    const auto mono = Tone(440.0f, 1.0f);
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side == 0 ? "left" : "right");
        auto stereo = AudioClip::Create("stereo", mono->samples(), 2, kRate);
        // Samples are interleaved, so frame 3 of the right side goes to index 7. The other side is
        // left as Create made it.
        for (int f = 0; f < mono->samples(); ++f) stereo->data()[static_cast<size_t>(f * 2 + side)] = mono->data()[f];
        source->Stop();
        source->SetClip(stereo);
        source->Play();
        const RenderedSound sound = Listen(0.3f);
        EXPECT_GT(sound.Rms(side), 0.1f);
        // Asks for a clear difference and not for exact silence on the empty side.
        EXPECT_GT(sound.Rms(side), 4.0f * sound.Rms(1 - side));
    }
}

TEST_F(OpenAlPlayback, EachClipIsLoadedOnceAndFreedWhenNoLongerHeld) {
    std::vector<AudioSource*> choir;
    for (int i = 0; i < 3; ++i) {
        choir.push_back(world.Spawn("singer")->AddComponent<AudioSource>());
        choir.back()->SetClip(tone);
        choir.back()->Play();
    }
    // Three sources share one clip, so there is one buffer but a voice for each. The fixture's own
    // source is not playing and adds no voice.
    EXPECT_EQ(device->bufferCount(), 1u);
    EXPECT_EQ(device->voiceCount(), 3u);

    auto click = Tone(880.0f, 0.1f);
    choir.front()->PlayOneShot(click);
    choir.front()->PlayOneShot(click);
    // Two one-shots of the same clip add just one buffer to the tone's.
    EXPECT_EQ(device->bufferCount(), 2u);
    click.reset();  // the one-shots still hold it until they end
    // The click lasts 0.1 seconds: it is still sounding after this 0.05 and has ended after the
    // next 0.1, when only the choir's voices and buffer may be left.
    Listen(0.05f, 0.0f);
    EXPECT_EQ(device->bufferCount(), 2u);
    Listen(0.1f, 0.0f);
    EXPECT_EQ(device->voiceCount(), 3u);
    EXPECT_EQ(device->bufferCount(), 1u);
}

TEST_F(OpenAlPlayback, RunningOutOfVoicesIsLoggedAndTheVoicesComeBack) {
    VoiceSettings settings;
    settings.volume = 0.0f;
    std::vector<AudioVoice> voices;
    // Zero means refused, so this starts as something else. If the loop stops at its limit of 4096
    // instead, the value is still nonzero and the assertion below fails.
    AudioVoice refused = 1;
    while (voices.size() < 4096 && (refused = device->Start(tone, 0.0f, settings)) != 0) voices.push_back(refused);
    ASSERT_EQ(refused, 0u) << "the device gave out " << voices.size() << " voices";
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "no free voice"));
    EXPECT_GT(voices.size(), 16u);

    // Voices are stopped and one is started again with no frame in between, so Stop has to free
    // them at once.
    for (AudioVoice v : voices) device->Stop(v);
    const AudioVoice again = device->Start(tone, 0.0f, settings);
    EXPECT_NE(again, 0u);
    EXPECT_TRUE(device->IsPlaying(again));
    for (AudioVoice v : voices) EXPECT_NE(v, again);  // ids are never handed out twice
}

// The null device is the reference for how sounds keep time; the real mixer must agree with it.
TEST_F(OpenAlPlayback, KeepsTimeLikeTheNullDevice) {
    struct Step {
        // The script runs this many frames first and then calls `then`, if there is one; a null
        // `then` only lets time pass.
        int frames;
        std::function<void(AudioSource&)> then;
    };
    struct Script {
        std::string name;
        std::vector<Step> steps;
    };
    // At 60 frames a second 0.43 seconds is 25.8 frames, so at normal pitch the clip ends inside a
    // frame and not neatly on its edge, where the two devices could more easily disagree.
    const auto clip = Tone(440.0f, 0.43f);
    const std::vector<Script> scripts = {
        {"a clip that ends", {{40, nullptr}}},
        {"a loop", {{1, [](AudioSource& s) { s.SetLoop(true); }}, {70, nullptr}}},
        {"twice the pitch", {{5, [](AudioSource& s) { s.SetPitch(2.0f); }}, {20, nullptr}}},
        {"pause and seek",
         {{8, [](AudioSource& s) { s.Pause(); }},
          {6, [](AudioSource& s) { s.UnPause(); }},
          {5, [](AudioSource& s) { s.SetTime(0.05f); }},
          {40, nullptr}}},
        {"a one-shot over the clip", {{3, [&](AudioSource& s) { s.PlayOneShot(clip); }}, {40, nullptr}}},
    };
    struct Heard {
        bool playing;
        float time;
    };
    auto run = [&](const Script& script, std::unique_ptr<AudioBackend> backend) {
        AudioSystem::Get().SetBackend(std::move(backend));
        source->Stop();
        // Scripts change the loop flag and the pitch of the one shared source, so each run puts
        // them back before it starts.
        source->SetLoop(false);
        source->SetPitch(1.0f);
        source->SetClip(clip);
        source->Play();
        std::vector<Heard> heard;
        for (const Step& step : script.steps) {
            for (int i = 0; i < step.frames; ++i) {
                world.Step(kFrame);
                heard.push_back({source->isPlaying(), source->time()});
            }
            if (step.then) step.then(*source);
        }
        return heard;
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        auto loopback = OpenAlAudioBackend::OpenLoopback(kRate);
        ASSERT_NE(loopback, nullptr);
        // Both runs use the same source and the same frames; only the backend differs. From here
        // on the loopback device opened in SetUp is no longer the one in use.
        const std::vector<Heard> expected = run(script, std::make_unique<NullAudioBackend>());
        const std::vector<Heard> actual = run(script, std::move(loopback));
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "frame " << i + 1);
            // Compared after each frame, so a sound that ends one frame early or late fails even
            // if the final state agrees. The time margin of 1 ms is far below a frame's 16.7 ms.
            EXPECT_EQ(actual[i].playing, expected[i].playing);
            EXPECT_NEAR(actual[i].time, expected[i].time, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace bw
