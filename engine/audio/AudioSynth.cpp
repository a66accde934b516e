/*
 * Computes sounds sample by sample into a float buffer, scales the buffer to the wanted peak and
 * copies it into a new clip. Tone and Sequence share Render, which adds one enveloped note to the
 * buffer; Noise runs its own filter loop, and Mix resamples existing clips. Because ScaleToPeak
 * comes last, note velocities and part gains set only the balance within a sound, not its final
 * loudness. The same recipe and seed give the same noise each time, as the generator is local to
 * the call.
 */
#include "engine/audio/AudioSynth.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bw {

namespace {

// xorshift32: small, fast and the same on every platform.
class NoiseSource {
public:
    // Xorshift never leaves a state of 0, so seed 0 is swapped for a nonzero constant.
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {  // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly: 0..16777215 divided by 8388608 is 0 to just under
        // 2, and less 1 that is -1 to just under 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

float Envelope::LevelAt(float t, float duration) const {
    // The level without the release. With attack 0.1, decay 0.1 and sustain 0.5, the level at 0.15
    // s is 1 - 0.5 x 0.5 = 0.75. An attack or decay of 0 is skipped, which also avoids dividing by
    // it.
    auto held = [this](float at) {
        if (at < 0.0f) return 0.0f;
        if (attack > 0.0f && at < attack) return at / attack;
        const float afterAttack = at - Mathf::Max(attack, 0.0f);
        if (decay > 0.0f && afterAttack < decay) return 1.0f + (sustain - 1.0f) * (afterAttack / decay);
        return Mathf::Clamp01(sustain);
    };
    // The release lies inside the duration and cannot be longer than it. A 0.25 s sound with a
    // 0.02 s release starts to fall at 0.23 s.
    const float r = Mathf::Clamp(release, 0.0f, duration);
    const float releaseStart = duration - r;
    if (t < releaseStart) return held(t);
    if (t >= duration || r <= 0.0f) return 0.0f;
    // Fades from the level held when the release began, so there is no jump even if the attack or
    // decay was cut short. At 0.24 s of the example above, half of that level is left.
    return held(releaseStart) * (1.0f - (t - releaseStart) / r);
}

AudioSynth::AudioSynth(int sampleRate) : sampleRate_(sampleRate) {
    // A rate that is too low is raised rather than refused, so the clips come out at 8000 Hz.
    if (sampleRate_ < 8000) {
        Debug::LogWarningf("AudioSynth: a rate of {} Hz is too low; using 8000 Hz", sampleRate_);
        sampleRate_ = 8000;
    }
}

int AudioSynth::Frames(float seconds) const {
    // Rounds to the nearest frame: 0.25 s at 44100 Hz is 11025 frames.
    return static_cast<int>(std::lround(static_cast<double>(seconds) * sampleRate_));
}

bool AudioSynth::CheckLength(const std::string& name, float seconds) const {
    // NaN fails both comparisons and is refused. The upper limit bounds the buffer: 600 s at 44100
    // Hz is 26460000 frames.
    if (seconds > 0.0f && seconds <= 600.0f) return true;
    Debug::LogErrorf("AudioSynth: '{}' cannot last {} s", name, seconds);
    return false;
}

float AudioSynth::CheckPeak(const std::string& name, float peak) {
    if (peak >= 0.0f && peak <= 1.0f) return peak;
    Debug::LogWarningf("AudioSynth: peak {} of '{}' is outside 0..1; clamped", peak, name);
    return Mathf::Clamp01(peak);
}

void AudioSynth::ScaleToPeak(std::span<float> samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Also keeps the division below from dividing by zero.
    if (loudest <= 0.0f) return;  // silence stays silent
    // Works both ways: a loudest sample of 1.6 with peak 0.8 gives a gain of 0.5, one of 0.2 a
    // gain of 4.
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

void AudioSynth::Render(std::vector<float>& out, int first, Waveform waveform, float f0, float f1, float duration,
                        float amplitude, const Envelope& envelope, uint32_t seed) const {
    const int frames = Frames(duration);
    const double rate = sampleRate_;
    // Glides evenly in pitch (exponentially in Hz), which is how a falling or rising sound is heard.
    const bool glide = f1 > 0.0f && f0 > 0.0f && f1 != f0;
    // From 440 to 880 Hz, halfway through gives 440 x exp(ln 2 / 2), about 622 Hz. An f1 of 0
    // means no glide, which is what Sequence passes.
    const double ratio = glide ? std::log(static_cast<double>(f1) / f0) : 0.0;
    NoiseSource noise(seed);
    float held = noise.Next();
    // Counted in cycles, 0 up to 1, and added up step by step so that a changing frequency bends
    // the wave without a jump.
    double phase = 0.0;
    // A note that runs past the end of the buffer is cut off there.
    for (int i = 0; i < frames && first + i < static_cast<int>(out.size()); ++i) {
        const double t = i / rate;
        const double f = glide ? f0 * std::exp(ratio * t / duration) : f0;
        float v = 0.0f;
        switch (waveform) {
            case Waveform::Sine:
                v = static_cast<float>(std::sin(kTwoPi * phase));
                break;
            case Waveform::Square:
                v = phase < 0.5 ? 1.0f : -1.0f;
                break;
            case Waveform::Triangle:
                // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
                v = static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5));
                break;
            case Waveform::Sawtooth:
                v = static_cast<float>(2.0 * phase - 1.0);
                break;
            case Waveform::Noise:
                v = held;
                break;
        }
        // Adds instead of assigning, so overlapping notes of a sequence sound together. The sum
        // may pass 1 until ScaleToPeak runs.
        out[static_cast<size_t>(first) + static_cast<size_t>(i)] +=
            v * amplitude * envelope.LevelAt(static_cast<float>(t), duration);
        phase += f / rate;
        if (phase >= 1.0) {
            // floor rather than 1, since a frequency above the sample rate advances more than one
            // cycle per frame.
            phase -= std::floor(phase);
            // One new random level per cycle, so a higher frequency gives finer noise.
            held = noise.Next();
        }
    }
}

std::shared_ptr<AudioClip> AudioSynth::Tone(std::string name, const ToneRecipe& recipe) const {
    if (!CheckLength(name, recipe.duration)) return nullptr;
    // Written as a negation so that a NaN frequency is refused too.
    if (!(recipe.frequency > 0.0f) || recipe.endFrequency < 0.0f) {
        Debug::LogErrorf("AudioSynth: '{}' needs a frequency above 0 Hz (got {} to {})", name, recipe.frequency,
                         recipe.endFrequency);
        return nullptr;
    }
    // Must come before the name is moved into the clip, as the warning prints it.
    const float peak = CheckPeak(name, recipe.peak);
    auto clip = AudioClip::Create(std::move(name), Frames(recipe.duration), 1, sampleRate_);
    std::vector<float> samples(static_cast<size_t>(clip->samples()), 0.0f);
    Render(samples, 0, recipe.waveform, recipe.frequency, recipe.endFrequency, recipe.duration, 1.0f, recipe.envelope,
           recipe.seed);
    ScaleToPeak(samples, peak);
    clip->SetData(samples, 0);
    return clip;
}

std::shared_ptr<AudioClip> AudioSynth::Noise(std::string name, const NoiseRecipe& recipe) const {
    if (!CheckLength(name, recipe.duration)) return nullptr;
    const float peak = CheckPeak(name, recipe.peak);
    auto clip = AudioClip::Create(std::move(name), Frames(recipe.duration), 1, sampleRate_);
    std::vector<float> samples(static_cast<size_t>(clip->samples()), 0.0f);
    NoiseSource noise(recipe.seed);
    // One-pole low-pass: the darker the noise, the more each sample leans on the last.
    const float follow = Mathf::Clamp(recipe.brightness, 0.001f, 1.0f);
    float filtered = 0.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        filtered += follow * (noise.Next() - filtered);
        const float t = static_cast<float>(static_cast<double>(i) / sampleRate_);
        samples[i] = filtered * recipe.envelope.LevelAt(t, recipe.duration);
    }
    // Makes up for the loudness the low-pass takes away.
    ScaleToPeak(samples, peak);
    clip->SetData(samples, 0);
    return clip;
}

std::shared_ptr<AudioClip> AudioSynth::Sequence(std::string name, const SequenceRecipe& recipe) const {
    float length = recipe.length;
    if (length <= 0.0f) {
        // The latest end counts, not the last entry, so notes may come in any order. With no notes
        // the length stays at or below 0 and CheckLength refuses it.
        for (const SynthNote& n : recipe.notes) length = std::max(length, n.start + n.duration);
    }
    if (!CheckLength(name, length)) return nullptr;
    const float peak = CheckPeak(name, recipe.peak);
    auto clip = AudioClip::Create(std::move(name), Frames(length), 1, sampleRate_);
    std::vector<float> samples(static_cast<size_t>(clip->samples()), 0.0f);
    uint32_t seed = 1;
    for (const SynthNote& n : recipe.notes) {
        if (!(n.frequency > 0.0f) || !(n.duration > 0.0f) || n.start < 0.0f) {
            // Taken from the clip because `name` has been moved from.
            Debug::LogWarningf("AudioSynth: '{}' skips a note of {} Hz at {} s lasting {} s", clip->name(), n.frequency,
                               n.start, n.duration);
            continue;
        }
        // A fresh seed for each rendered note, so Noise notes differ from one another but repeat
        // from run to run.
        Render(samples, Frames(n.start), recipe.waveform, n.frequency, 0.0f, n.duration, n.velocity, recipe.envelope,
               seed++);
    }
    ScaleToPeak(samples, peak);
    clip->SetData(samples, 0);
    return clip;
}

std::shared_ptr<AudioClip> AudioSynth::Mix(std::string name, std::span<const MixPart> parts, float peak) const {
    float length = 0.0f;
    int channels = 1;
    for (const MixPart& p : parts) {
        if (!p.clip) continue;
        // A negative offset counts as 0, here and when the part is laid down.
        length = std::max(length, Mathf::Max(p.offset, 0.0f) + p.clip->length());
        channels = std::max(channels, p.clip->channels());
    }
    if (!CheckLength(name, length)) return nullptr;
    peak = CheckPeak(name, peak);
    auto clip = AudioClip::Create(std::move(name), Frames(length), channels, sampleRate_);
    std::vector<float> mixed(clip->data().size(), 0.0f);
    const auto frames = static_cast<size_t>(clip->samples());
    const auto outChannels = static_cast<size_t>(channels);
    for (const MixPart& p : parts) {
        if (!p.clip) continue;
        const AudioClip& src = *p.clip;
        const auto data = src.data();
        const auto srcChannels = static_cast<size_t>(src.channels());
        // Source frames per output frame. A 22050 Hz part in a 44100 Hz mix steps by 0.5, so
        // output frame 3 reads source position 1.5, halfway between frames 1 and 2.
        const double step = static_cast<double>(src.frequency()) / sampleRate_;
        const size_t first = static_cast<size_t>(Frames(Mathf::Max(p.offset, 0.0f)));
        for (size_t i = 0; first + i < frames; ++i) {
            // Linear resampling from the part's rate.
            const double at = static_cast<double>(i) * step;
            const auto i0 = static_cast<size_t>(at);
            // Ends the part, and leaves at once for an empty clip, before samples() - 1 below
            // could wrap around.
            if (i0 >= static_cast<size_t>(src.samples())) break;
            // The last frame has no successor, so it blends with itself.
            const size_t i1 = std::min(i0 + 1, static_cast<size_t>(src.samples()) - 1);
            const auto u = static_cast<float>(at - static_cast<double>(i0));
            for (size_t c = 0; c < outChannels; ++c) {
                float v;
                if (srcChannels == outChannels || srcChannels > 1) {
                    // A part with fewer channels repeats its last one: stereo in a four-channel
                    // mix reads 0, 1, 1, 1.
                    const size_t sc = std::min(c, srcChannels - 1);
                    v = Mathf::LerpUnclamped(data[i0 * srcChannels + sc], data[i1 * srcChannels + sc], u);
                } else {
                    v = Mathf::LerpUnclamped(data[i0], data[i1], u);
                }
                mixed[(first + i) * outChannels + c] += v * p.gain;
            }
        }
    }
    ScaleToPeak(mixed, peak);
    clip->SetData(mixed, 0);
    return clip;
}

float AudioSynth::NoteFrequency(int midiNote) {
    // Twelve semitones double the frequency: note 60 is nine below 69, so 440 x 2^(-9/12), about
    // 261.6 Hz.
    return static_cast<float>(440.0 * std::pow(2.0, (midiNote - 69) / 12.0));
}

float AudioSynth::NoteFrequency(std::string_view note) {
    // Counted from C because octave numbers change there, not at A.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    size_t i = 0;
    auto fail = [&] {
        Debug::LogWarningf("AudioSynth: '{}' is not a note name", note);
        return 0.0f;
    };
    if (note.empty()) return fail();
    // The first character is always the letter, so "bb2" reads as B flat 2.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[i++])));
    if (letter < 'A' || letter > 'G') return fail();
    int semitone = kSemitone[letter - 'A'];
    // The semitone may leave 0..11 and still come out right: "Cb4" gives 60 - 1 = 59, the same as
    // "B3".
    if (i < note.size() && (note[i] == '#' || note[i] == 'b')) semitone += note[i++] == '#' ? 1 : -1;
    bool negative = false;
    if (i < note.size() && note[i] == '-') {
        negative = true;
        ++i;
    }
    // Exactly one digit must be left, so octaves run from -9 to 9 and "C10" is refused.
    if (i >= note.size() || i + 1 < note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) return fail();
    const int octave = (note[i] - '0') * (negative ? -1 : 1);
    // "A4" gives 5 x 12 + 9 = 69, and "C-1" gives 0.
    return NoteFrequency((octave + 1) * 12 + semitone);
}

}  // namespace bw
