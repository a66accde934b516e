// The instruments of the game's music: one note of a voice, or one drum hit, rendered as mono samples.
// Every sound is made from oscillators, filters and noise; nothing is read from files.
#pragma once

#include <cstdint>
#include <vector>

namespace bw::audio {

enum class Voice {
    Pluck,    // plucked string (Karplus-Strong): arpeggios and rhythm
    EPiano,   // two-operator FM electric piano: warm chords and melodies
    Bell,     // bright FM bell: accents
    Marimba,  // struck bar with a short inharmonic partial
    Pad,      // two detuned saws through a soft low-pass, slow swell
    Strings,  // brighter pad with vibrato
    Brass,    // saw with an opening filter: heroic leads
    Lead,     // pulse with delayed vibrato: driving leads
    Flute,    // sine with breath and vibrato
    Bass,     // saw and sub through a plucky filter
    SubBass,  // round triangle bass for quiet music
};

enum class Drum {
    Kick,
    Snare,
    Clap,
    HatClosed,
    HatOpen,
    Shaker,
    Rim,
    TomLow,
    TomHigh,
    Taiko,  // a large low drum with a long body
    Crash,
    Boom,    // a deep cinematic impact
    Whoosh,  // a rising and falling rush of air
};

class Voices {
public:
    // One note at `frequency`: `gate` frames held, then the voice's own release after it.
    static std::vector<float> Note(Voice voice, float frequency, int gate, int rate);
    // Frames a note of the voice sounds after its gate closes.
    static int ReleaseFrames(Voice voice, int rate);
    // One hit at full strength.
    static std::vector<float> Hit(Drum drum, int rate);
};

}  // namespace bw::audio
