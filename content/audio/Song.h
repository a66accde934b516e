// A piece of the game's music written as a small score: a key, a tempo, sections of chords with a
// melody, a bass line, an arpeggio and a drum groove, and the order the sections are played in.
// SongRenderer turns it into a clip.
//
// The score is written in a compact text form:
// - chords: one token per bar; a token is a scale degree 1..7, then optionally 'M' or 'm' to force a
//   major or minor triad, then optionally '7' for the seventh; "4_5" splits the bar between two chords.
// - melody: one token per melody step (Song::melodyStep sixteenths): a scale degree 1..7 with
//   optional '#'/'b' before it and any number of '\'' (octave up) or ',' (octave down) after it; '-'
//   holds the note before, '.' is a rest. '|' marks bars for the reader and is ignored.
// - bass and arp: one bar of sixteenths, repeated every bar. Bass: 'R' root, '3' third, '5' fifth,
//   '7' seventh (the octave for a triad), '8' root an octave up, 'n' the next chord's root (an
//   approach note); arp: '0'..'3' the chord's tones from the bottom, '4'..'7' the same an octave up.
//   '-' holds, '.' rests.
// - drum lines: sixteenths, any length (the line repeats); 'x' a full hit, 'o' a softer one, 'g' a ghost.
#pragma once

#include "content/audio/Voices.h"

#include <string>
#include <vector>

namespace bw::audio {

struct DrumLine {
    Drum drum = Drum::Kick;
    std::string pattern;
    float gain = 1.0f;
};

struct Groove {
    std::vector<DrumLine> lines;
};

struct Part {
    Voice voice = Voice::Pad;
    float gain = 0.0f;  // 0 leaves the part out
    float send = 0.2f;  // share sent to the reverb
    int low = 48;       // lowest MIDI note of the part's chords or line
};

struct Section {
    std::string chords;
    std::string melody;  // empty: no melody in this section
    std::string bass;    // empty: no bass
    std::string arp;     // empty: no arpeggio
    bool pad = true;
    int groove = 0;         // index into Song::grooves; -1 plays no drums
    int fill = -1;          // groove played in the section's last bar instead, -1 none
    float leadGain = 1.0f;  // the melody's loudness in this section relative to the part's
};

enum class Scale { Major, Minor, Dorian, HarmonicMinor, Mixolydian };

struct Song {
    std::string name;
    float bpm = 120.0f;
    int tonic = 60;  // MIDI note of degree 1 in the melody's middle octave
    Scale scale = Scale::Major;
    int melodyStep = 2;  // sixteenths per melody token
    float swing = 0.0f;  // 0..0.5: how far each off-beat sixteenth pair leans late
    Part lead, pad, bass, arp;
    std::vector<Groove> grooves;
    float drumGain = 1.0f;
    float drumSend = 0.08f;
    std::vector<Section> sections;
    std::string form;        // section letters in play order, 'A' is sections[0]
    float reverb = 0.25f;    // wet level of the reverb
    float roomSize = 0.8f;   // 0..1
    float echoSteps = 0.0f;  // echo time in sixteenths; 0 no echo
    float echoFeedback = 0.3f;
    float echoSend = 0.0f;  // the lead's share sent to the echo
    bool loop = true;       // loops seamlessly; otherwise rings out and ends in silence
    float tail = 1.0f;      // seconds of ring-out after the last bar when not looping
    float level = 0.14f;    // target RMS
};

}  // namespace bw::audio
