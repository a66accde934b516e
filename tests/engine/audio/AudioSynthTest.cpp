/*
 * Makes tones, noise, note sequences and mixes with the synthesizer and measures the samples that
 * come out. Peak, Cycles and ExpectShape turn a clip into numbers such as loudness, pitch and
 * length, so the tests need no stored reference sounds. The remaining tests cover the envelope,
 * the note tables, repeatable noise and the refusal of bad recipes. The world fixture supplies the
 * log in which refusals and warnings are counted.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Random.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bw {
namespace {

using test::WorldTest;
using AudioSynthTest = WorldTest;

// Takes the largest absolute sample over all channels together, so a negative swing counts like a
// positive one. A clip without samples gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Upward zero crossings of channel 0 between two times: one per cycle of a clean tone.
int Cycles(const AudioClip& clip, float from, float to) {
    const auto data = clip.data();
    const auto ch = static_cast<size_t>(clip.channels());
    int count = 0;
    // Times become frame numbers by cutting off the fraction, and the end is held to the clip's
    // last frame so the loop can't read past the data.
    const auto first = static_cast<size_t>(from * static_cast<float>(clip.frequency()));
    const auto last = std::min(static_cast<size_t>(to * static_cast<float>(clip.frequency())), data.size() / ch);
    for (size_t i = first + 1; i < last; ++i) {
        // Samples are interleaved, so channel 0 of frame i is at i * ch. Testing below zero and
        // then at or above it counts a sample of exactly 0 once. A tone that starts at 0 has
        // nothing negative before it, so its first rise is not counted, and callers allow a small
        // margin.
        if (data[(i - 1) * ch] < 0.0f && data[i * ch] >= 0.0f) ++count;
    }
    return count;
}

// Checks rate, frame count, length and peak in one go. The frame count is rounded to the nearest
// whole frame, so the length may be off by up to half a frame. A null clip ends the helper before
// it is dereferenced.
void ExpectShape(const std::shared_ptr<AudioClip>& clip, float seconds, float peak, int rate) {
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), rate);
    EXPECT_EQ(clip->samples(), static_cast<int>(std::lround(seconds * static_cast<float>(rate))));
    EXPECT_NEAR(clip->length(), seconds, 0.5f / static_cast<float>(rate));
    EXPECT_NEAR(Peak(*clip), peak, 1e-6f);
}

TEST_F(AudioSynthTest, TonesHaveTheLengthAndPeakAskedFor) {
    struct Case {
        Waveform waveform;
        float frequency, endFrequency, duration, peak;
        int rate;
    };
    const Case cases[] = {
        {Waveform::Sine, 440.0f, 0.0f, 0.25f, 0.8f, 44100},    {Waveform::Square, 220.0f, 0.0f, 0.1f, 0.5f, 22050},
        {Waveform::Triangle, 330.0f, 0.0f, 1.0f, 1.0f, 44100}, {Waveform::Sawtooth, 110.0f, 55.0f, 0.333f, 0.3f, 48000},
        {Waveform::Noise, 2000.0f, 0.0f, 0.05f, 0.7f, 44100},  {Waveform::Sine, 900.0f, 300.0f, 0.6f, 0.05f, 16000},
    };
    for (const Case& c : cases) {
        // The checks inside ExpectShape fail at the same place for every case, so the trace adds
        // the waveform's number to the message.
        SCOPED_TRACE(static_cast<int>(c.waveform));
        ToneRecipe recipe;
        recipe.waveform = c.waveform;
        recipe.frequency = c.frequency;
        recipe.endFrequency = c.endFrequency;
        recipe.duration = c.duration;
        recipe.peak = c.peak;
        auto clip = AudioSynth(c.rate).Tone("tone", recipe);
        ExpectShape(clip, c.duration, c.peak, c.rate);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->name(), "tone");
    }
}

TEST_F(AudioSynthTest, NoiseSequencesAndMixesHaveTheLengthAndPeakAskedFor) {
    AudioSynth synth(44100);
    NoiseRecipe noise;
    noise.duration = 0.3f;
    noise.peak = 0.6f;
    noise.brightness = 0.2f;
    ExpectShape(synth.Noise("thud", noise), 0.3f, 0.6f, 44100);

    SequenceRecipe melody;
    // The first two numbers of a note are its start and its length. The last two notes overlap
    // between 0.35 and 0.4, and the sequence ends at 0.35 + 0.4 = 0.75 s.
    melody.notes = {{0.0f, 0.2f, 440.0f, 1.0f}, {0.2f, 0.2f, 550.0f, 0.5f}, {0.35f, 0.4f, 660.0f, 1.0f}};
    melody.peak = 0.9f;
    ExpectShape(synth.Sequence("jingle", melody), 0.75f, 0.9f, 44100);  // ends with its last note
    // A length set in the recipe beats the end of the last note, here leaving 0.75 s after it.
    melody.length = 1.5f;
    ExpectShape(synth.Sequence("jingle", melody), 1.5f, 0.9f, 44100);

    ToneRecipe tone;
    tone.duration = 0.5f;
    auto a = synth.Tone("a", tone);
    auto b = synth.Noise("b", noise);
    // The noise starts at 0.4 s and lasts 0.3 s, so the mix ends at 0.7 s although the tone stops
    // at 0.5 s. The peak asked for holds for the sum, whatever the gains of the parts.
    const MixPart parts[] = {{a, 0.0f, 1.0f}, {b, 0.4f, 0.5f}};
    ExpectShape(synth.Mix("hit", parts, 0.75f), 0.7f, 0.75f, 44100);
}

TEST_F(AudioSynthTest, ATonePlaysAtItsFrequencyAndGlidesToItsEndFrequency) {
    AudioSynth synth(44100);
    ToneRecipe recipe;
    recipe.frequency = 440.0f;
    recipe.duration = 1.0f;
    auto steady = synth.Tone("a4", recipe);
    EXPECT_NEAR(Cycles(*steady, 0.0f, 1.0f), 440, 2);

    recipe.frequency = 800.0f;
    recipe.endFrequency = 200.0f;
    auto falling = synth.Tone("fall", recipe);
    // The glide changes by equal ratios, 800 * 0.25^t. Each window of 0.1 s is judged by the
    // frequency at its middle, which gives about 74.6 cycles here and 21.4 in the last window.
    EXPECT_NEAR(Cycles(*falling, 0.0f, 0.1f), 80 * std::pow(0.25, 0.05), 3);  // about 800 Hz at the start
    EXPECT_NEAR(Cycles(*falling, 0.9f, 1.0f), 20 * std::pow(4.0, 0.05), 3);   // about 200 Hz at the end
}

TEST_F(AudioSynthTest, TheEnvelopeShapesTheLevel) {
    // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The release lies inside the
    // note's length, so for a note of 1 s it starts at 0.8, and 0.9 is halfway down from 0.5, at
    // 0.25.
    Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, level;
    };
    const Case cases[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f}, {0.5f, 0.5f},
                          {0.8f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}, {1.2f, 0.0f},   {-0.1f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(env.LevelAt(c.t, 1.0f), c.level, 1e-5f) << "at " << c.t;
    // A note too short to reach its sustain releases from where its attack got to.
    EXPECT_NEAR(env.LevelAt(0.05f, 0.25f), 0.5f, 1e-5f);
    // The release starts at 0.25 - 0.2 = 0.05, where the attack has reached 0.5. At 0.15 half of
    // the release is over, which leaves 0.25.
    EXPECT_NEAR(env.LevelAt(0.15f, 0.25f), 0.25f, 1e-5f);

    ToneRecipe recipe;
    recipe.duration = 0.5f;
    recipe.envelope = {0.05f, 0.0f, 1.0f, 0.1f};
    auto clip = AudioSynth(44100).Tone("soft", recipe);
    const auto data = clip->data();
    float startPeak = 0.0f;
    // 44 samples are about 1 ms. The attack of 0.05 s has then risen to about 0.02, and at the
    // other end the release of 0.1 s is down to about 0.01, both under the limit of 0.05.
    for (size_t i = 0; i < 44; ++i) startPeak = std::max(startPeak, std::fabs(data[i]));
    float endPeak = 0.0f;
    for (size_t i = data.size() - 44; i < data.size(); ++i) endPeak = std::max(endPeak, std::fabs(data[i]));
    EXPECT_LT(startPeak, 0.05f) << "fades in, no click";
    EXPECT_LT(endPeak, 0.05f) << "fades out, no click";
}

TEST_F(AudioSynthTest, NoiseIsRepeatableBySeedAndLeavesTheGameRandomSourceAlone) {
    AudioSynth synth(22050);
    NoiseRecipe recipe;
    // The noise must draw from a generator of its own. If it used the game's random source, making
    // a sound would change the course of the game.
    const Random::State before = Random::state();
    auto a = synth.Noise("a", recipe);
    auto b = synth.Noise("b", recipe);
    recipe.seed = 99;
    auto c = synth.Noise("c", recipe);
    const Random::State after = Random::state();
    EXPECT_TRUE(std::equal(a->data().begin(), a->data().end(), b->data().begin()));
    EXPECT_FALSE(std::equal(a->data().begin(), a->data().end(), c->data().begin()));
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.w, after.w);
}

TEST_F(AudioSynthTest, DarkerNoiseChangesMoreSlowly) {
    AudioSynth synth(44100);
    // Averages the step between neighbouring samples. Bright noise jumps about from one sample to
    // the next, while dark noise moves in small steps.
    auto roughness = [&](float brightness) {
        NoiseRecipe recipe;
        recipe.brightness = brightness;
        recipe.duration = 0.5f;
        auto clip = synth.Noise("n", recipe);
        const auto d = clip->data();
        double sum = 0.0;
        for (size_t i = 1; i < d.size(); ++i) sum += std::fabs(d[i] - d[i - 1]);
        return sum / static_cast<double>(d.size());  // same peak for all, so comparable
    };
    const double white = roughness(1.0f);
    const double mid = roughness(0.3f);
    const double dark = roughness(0.05f);
    EXPECT_GT(white, mid * 1.5);
    EXPECT_GT(mid, dark * 1.5);
}

TEST_F(AudioSynthTest, MixesPlacePartsAtTheirOffsetsAndResampleThem) {
    AudioSynth synth(44100);
    ToneRecipe recipe;
    recipe.duration = 0.2f;
    // No attack and no release, so the tone is at full level from its first sample to its last and
    // all its cycles can be counted.
    recipe.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    auto lowRate = AudioSynth(22050).Tone("low", recipe);
    auto stereo = AudioClip::Create("stereo", 4410, 2, 44100);  // 0.1 s, left channel only
    std::vector<float> lr(8820, 0.0f);
    // Even indices are the left channel, and the right one stays at 0.
    for (size_t i = 0; i < lr.size(); i += 2) lr[i] = 0.5f;
    stereo->SetData(lr, 0);

    // The part listed first starts last, so the parts are placed by offset and not by their order.
    // The result takes the larger channel count and ends at 0.1 + 0.2 = 0.3 s.
    const MixPart parts[] = {{lowRate, 0.1f, 1.0f}, {stereo, 0.0f, 1.0f}};
    auto mix = synth.Mix("mix", parts, 1.0f);
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mix->channels(), 2);
    EXPECT_NEAR(mix->length(), 0.3f, 1e-4f);
    // 440 Hz over 0.2 s are 88 cycles. Copying the 22050 Hz samples one for one into a 44100 Hz
    // clip would double the pitch and halve the length.
    EXPECT_NEAR(Cycles(*mix, 0.1f, 0.3f), 88, 2) << "the 440 Hz part keeps its pitch after resampling";
    const auto d = mix->data();
    // Before the tone starts: the stereo part's left channel only.
    const size_t early = 100;
    EXPECT_GT(d[2 * early], 0.1f);
    EXPECT_FLOAT_EQ(d[2 * early + 1], 0.0f);
    // The mono tone plays on both channels alike.
    const size_t frame = 4410 + 2000;
    // Frame 6410 is past frame 4410, where the stereo part ends, so just the mono tone is left to
    // compare.
    EXPECT_FLOAT_EQ(d[2 * frame], d[2 * frame + 1]);
}

TEST_F(AudioSynthTest, RecipesThatCannotBeMadeAreLoggedAndRefused) {
    AudioSynth synth;
    ToneRecipe tone;
    tone.duration = 0.0f;
    EXPECT_EQ(synth.Tone("none", tone), nullptr);
    // Makes the duration valid again, so that the frequency alone is the reason for the next
    // refusal.
    tone.duration = 0.1f;
    tone.frequency = -5.0f;
    EXPECT_EQ(synth.Tone("negative", tone), nullptr);
    EXPECT_EQ(synth.Sequence("empty", SequenceRecipe{}), nullptr);
    EXPECT_EQ(synth.Mix("nothing", {}, 0.5f), nullptr);
    // One error for each refusal: no duration, a negative frequency, no notes and no parts.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 4);

    tone.frequency = 440.0f;
    // A peak above 1 is not refused. It is lowered to 1 with a warning, and the clip is still
    // made.
    tone.peak = 1.5f;
    auto loud = synth.Tone("loud", tone);
    ASSERT_NE(loud, nullptr);
    EXPECT_NEAR(Peak(*loud), 1.0f, 1e-6f);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "peak"));
}

TEST_F(AudioSynthTest, NoteNamesAndNumbersGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        int midi;
        float hz;
    };
    // Each semitone multiplies the frequency by 2^(1/12), counted from note 69 at 440 Hz: C4 is
    // nine below, 440 * 2^(-9/12) = 261.6256. Sharps and flats of the same key agree, small
    // letters work, and the octave may be negative.
    const Case cases[] = {{"A4", 69, 440.0f},     {"C4", 60, 261.6256f}, {"A3", 57, 220.0f},    {"A#4", 70, 466.1638f},
                          {"Bb4", 70, 466.1638f}, {"E2", 40, 82.40689f}, {"C-1", 0, 8.175799f}, {"g5", 79, 783.9909f}};
    for (const Case& c : cases) {
        // The tolerance scales with the frequency, so low and high notes are held to the same
        // relative precision.
        EXPECT_NEAR(AudioSynth::NoteFrequency(c.name), c.hz, c.hz * 1e-5f) << c.name;
        EXPECT_NEAR(AudioSynth::NoteFrequency(c.midi), c.hz, c.hz * 1e-5f) << c.midi;
    }
    for (const char* bad : {"", "H2", "A", "C44", "#4"}) EXPECT_FLOAT_EQ(AudioSynth::NoteFrequency(bad), 0.0f) << bad;
    // One warning for each unreadable name, which also shows that the valid names above logged
    // none.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 5);
}

}  // namespace
}  // namespace bw
