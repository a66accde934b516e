// Makes the game's sounds from code, so it ships no sound files: tones with a waveform and an optional
// pitch sweep, noise bursts, ADSR envelopes, simple note sequences, and mixes of clips. Every clip
// comes out exactly as long as asked, with its loudest sample at exactly the peak asked for.
// Noise has its own seeded generator, so making a sound never disturbs the game's random numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class AudioClip;

enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

// Attack, decay and release in seconds, sustain as a level 0..1. The release ends a sound: it begins
// `release` seconds before the end, from whatever level the sound has reached.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;

    // Level 0..1 at `t` seconds into a sound `duration` seconds long.
    float LevelAt(float t, float duration) const;
};

struct ToneRecipe {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;   // Hz at the start
    float endFrequency = 0.0f;  // Hz at the end (an even glide in pitch); 0 holds `frequency`
    float duration = 0.25f;     // seconds, release included
    float peak = 0.8f;          // largest absolute sample, 0..1
    Envelope envelope;
    uint32_t seed = 1;  // for the Noise waveform, which holds a random level per cycle
};

struct NoiseRecipe {
    float duration = 0.2f;
    float peak = 0.8f;
    Envelope envelope;
    float brightness = 1.0f;  // 1 is white noise; lower values filter it darker, down to a thud near 0
    uint32_t seed = 1;
};

struct SynthNote {
    float start = 0.0f;     // seconds from the start of the sequence
    float duration = 0.2f;  // release included
    float frequency = 440.0f;
    float velocity = 1.0f;  // loudness relative to the other notes
};

struct SequenceRecipe {
    Waveform waveform = Waveform::Square;
    Envelope envelope;
    std::vector<SynthNote> notes;
    float peak = 0.8f;
    float length = 0.0f;  // seconds; 0 ends with the last note
};

struct MixPart {
    std::shared_ptr<const AudioClip> clip;
    float offset = 0.0f;  // seconds into the mix where the clip starts
    float gain = 1.0f;
};

class AudioSynth {
public:
    explicit AudioSynth(int sampleRate = 44100);

    int sampleRate() const { return sampleRate_; }

    // Each returns a mono clip at this synthesiser's rate, or null (logged) for a recipe it cannot make.
    std::shared_ptr<AudioClip> Tone(std::string name, const ToneRecipe& recipe) const;
    std::shared_ptr<AudioClip> Noise(std::string name, const NoiseRecipe& recipe) const;
    std::shared_ptr<AudioClip> Sequence(std::string name, const SequenceRecipe& recipe) const;
    // Lays the parts over each other (resampled to this rate, mono parts on every channel); as many
    // channels as the widest part, as long as the last part's end.
    std::shared_ptr<AudioClip> Mix(std::string name, std::span<const MixPart> parts, float peak) const;

    // Equal temperament, A4 = 440 Hz: MIDI note 69 is A4, 60 is middle C.
    static float NoteFrequency(int midiNote);
    // "C4", "F#3", "Bb2", "A4"; 0 (logged) for a name that is not a note.
    static float NoteFrequency(std::string_view note);

private:
    bool CheckLength(const std::string& name, float seconds) const;
    int Frames(float seconds) const;
    // Adds one enveloped tone into `out` from frame `first`.
    void Render(std::vector<float>& out, int first, Waveform waveform, float f0, float f1, float duration,
                float amplitude, const Envelope& envelope, uint32_t seed) const;
    static float CheckPeak(const std::string& name, float peak);
    static void ScaleToPeak(std::span<float> samples, float peak);

    int sampleRate_;
};

}  // namespace bw
