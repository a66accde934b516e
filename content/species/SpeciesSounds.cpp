/*
 * Makes each cry from a species' voice as a gliding tone with noise mixed over it, or as noise
 * alone for hissing voices. Attack and Death both go through Cry and differ in pitch, stretch,
 * fall and seed.
 */
#include "content/species/SpeciesSounds.h"

#include "content/species/SpeciesTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "engine/math/Mathf.h"

#include <array>
#include <string>

namespace bw::species {

namespace {

// 22 kHz is plenty for these short cries and halves the work of making 35 species' worth of them.
constexpr int kRate = 22050;

// The voice's tone with its share of breath laid over it. `pitch` scales both ends of the glide.
std::shared_ptr<AudioClip> Cry(const std::string& name, const Voice& voice, float pitch, float stretch, float fall,
                               uint32_t seed) {
    const AudioSynth synth(kRate);
    const float length = voice.length * stretch;
    const float noise = Mathf::Clamp01(voice.noise);

    NoiseRecipe breath;
    breath.duration = length;
    breath.peak = 0.8f;
    // Follows the voice's unscaled pitch: 700 gives 0.35, while 90 is raised to 0.15.
    breath.brightness = Mathf::Clamp(voice.pitch / 2000.0f, 0.15f, 1.0f);
    breath.envelope = {0.005f, length * 0.3f, 0.4f, length * 0.4f};
    breath.seed = seed;
    auto hiss = synth.Noise(name + " breath", breath);
    // Nearly pure noise skips the tone, so `pitch` and `fall` have no effect on such voices.
    if (voice.wave == Waveform::Noise || noise >= 0.99f) return synth.Noise(name, breath);

    ToneRecipe tone;
    tone.waveform = voice.wave;
    tone.frequency = voice.pitch * pitch;
    // Only the end falls: a death cry for 700 to 480 runs from 595 to about 224.
    tone.endFrequency = voice.endPitch * pitch * fall;
    tone.duration = length;
    tone.peak = 0.8f;
    tone.envelope = {0.01f, length * 0.25f, 0.7f, length * 0.35f};
    tone.seed = seed;
    auto body = synth.Tone(name + " tone", tone);

    // A noise share of 0.2 mixes 0.86 tone with 0.2 breath.
    const std::array<MixPart, 2> parts{MixPart{body, 0.0f, 1.0f - noise * 0.7f}, MixPart{hiss, 0.0f, noise}};
    return synth.Mix(name, parts, 0.85f);
}

}  // namespace

std::vector<std::shared_ptr<AudioClip>> SpeciesSounds::Attack(const SpeciesRow& row) {
    const std::string label = row.nameID;
    // Steps of seven keep seeds apart: attacks use offsets 1 and 2, death 3.
    const auto seed = static_cast<uint32_t>(row.species) * 7u + 1u;
    return {Cry(label + " attack", row.voice, 1.0f, 1.0f, 1.0f, seed),
            Cry(label + " attack 2", row.voice, 1.12f, 0.9f, 1.0f, seed + 1u)};
}

std::vector<std::shared_ptr<AudioClip>> SpeciesSounds::Death(const SpeciesRow& row) {
    const std::string label = row.nameID;
    const auto seed = static_cast<uint32_t>(row.species) * 7u + 3u;
    return {Cry(label + " death", row.voice, 0.85f, 1.8f, 0.55f, seed)};
}

}  // namespace bw::species
