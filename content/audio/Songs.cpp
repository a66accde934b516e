/*
 * Writes the game's scores out as plain data: each song function fills in a Song by hand and
 * returns it by value, and no sound is made here. A score sets tempo, tonic and scale, then its
 * parts, drum grooves and sections, and ends with a form string whose letters stand for the
 * sections in list order. The notes are text in which position is time, so a lost or extra token
 * shifts whatever follows it. Battle gathers the five scores private to this file into one list;
 * the two other looping pieces and the three stings have functions of their own. Nothing is shared
 * between calls, so they may come in any order.
 */
#include "content/audio/Songs.h"

#include <string>

namespace bw::audio {

namespace {

// A drum line that hits once at the start of every `steps` sixteenths (a crash on each section's top).
std::string Once(int steps) { return "x" + std::string(static_cast<size_t>(steps - 1), '.'); }

// Gain and send are neighbouring floats, so a swapped pair still compiles: the order is voice,
// gain, send, low. The last is a pitch on the tonic's number scale. In Stampede the tonic is 64
// (E4), so the pad's 52 lies one octave below it and the bass's 28 three octaves below. The leads
// here pass 0.
Part MakePart(Voice voice, float gain, float send, int low) {
    Part part;
    part.voice = voice;
    part.gain = gain;
    part.send = send;
    part.low = low;
    return part;
}

// Driving: E minor, 140 BPM, four on the floor under a pulse lead with a dotted echo.
Song Stampede() {
    // Three sections of eight bars. A four-beat bar at 140 BPM lasts 4 * 60 / 140 = 1.71 s, so one
    // pass through the form takes about 41 s.
    Song s;
    s.name = "Stampede";
    s.bpm = 140.0f;
    s.tonic = 64;  // E4
    s.scale = Scale::Minor;
    s.lead = MakePart(Voice::Lead, 0.36f, 0.18f, 0);
    s.pad = MakePart(Voice::Strings, 0.10f, 0.35f, 52);
    s.bass = MakePart(Voice::Bass, 0.25f, 0.03f, 28);
    s.arp = MakePart(Voice::Pluck, 0.30f, 0.25f, 59);
    // Counted in sixteenths, so the echo follows the tempo: at 140 BPM one step is 60 / 140 / 4 =
    // 0.107 s and three steps are 0.32 s, a dotted eighth.
    s.echoSteps = 3.0f;
    s.echoFeedback = 0.32f;
    s.echoSend = 0.22f;
    s.reverb = 0.22f;
    s.roomSize = 0.6f;
    s.drumGain = 0.55f;
    // A row is read sixteen characters to the bar. Rows of one groove may differ in length:
    // Once(128) is eight bars long, so the crash strikes once in an eight-bar section while the
    // sixteen-step rows come round every bar. Keep that number in step with the section length, or
    // the crash drifts off the section's top.
    s.grooves = {
        {{{Drum::Kick, "x...x...x...x...", 0.65f},
          {Drum::Snare, "....x.......x...", 0.8f},
          {Drum::HatClosed, "o.x.o.x.o.x.o.xo", 0.6f},
          {Drum::Crash, Once(128), 0.5f}}},
        {{{Drum::Kick, "x.........x.....", 0.65f},
          {Drum::Snare, "........x.......", 0.8f},
          {Drum::HatClosed, "x.o.x.o.x.o.x.o.", 0.35f},
          {Drum::Shaker, "gogxgogxgogxgogx", 0.3f}}},
        {{{Drum::Kick, "x...x...x...x.x.", 0.65f},
          {Drum::Snare, "....x.....x.xoxx", 0.8f},
          {Drum::TomHigh, "........x.x.....", 0.6f},
          {Drum::TomLow, "............x.x.", 0.45f}}},
    };
    Section theme;
    // One token per bar, eight in all, matching the eight bars of melody below. Change the length
    // of one and the other has to follow.
    theme.chords = "1 6 3 7 1 6 4 5M";
    // Eight tokens to a bar, so each is an eighth note. The two literals join into one string, and
    // the bar mark closing the first keeps the last token of bar four apart from the first of bar
    // five; without it they would fuse into one.
    theme.melody =
        "1 . 1 2 3 - 5 - | 6 - 5 - 3 - 1 - | 5 . 5 6 7 - 6 5 | 4 - 3 - 2 - - - |"
        "1 . 1 2 3 - 5 - | 6 - 1' - 7 - 6 - | 4 - 6 - 1' - 6 - | 2 - 5 - #7, - . .";
    theme.bass = "R.R.R.R.R.R.5.8.";
    theme.arp = "0.2.4.2.0.2.4.2.";
    // An index into the grooves above, counted from zero: 2 is the third one, with the toms.
    // Reordering the grooves means renumbering this.
    theme.fill = 2;
    Section chorus;
    // The M makes the fifth chord major. In E minor that is B major, whose third is D sharp, so
    // the melody writes #7 over it where the plain scale would give D natural and clash.
    chorus.chords = "6 7 1 1 6 7 5M 5M";
    chorus.melody =
        "6 - - 5 6 - 1' - | 2' - - 1' 7 - 4 - | 5 - - - 3 - 5 - | 1' - - - - - . . |"
        "6 - - 5 6 - 1' - | 2' - - 3' 2' - 1' - | 2' - 1' - #7 - 5 - | #7 - - - 2' - - -";
    chorus.bass = "R.R.R.R.R.R.R.n.";
    // A digit on all sixteen steps, twice as dense as the theme's arpeggio, which plays on every
    // other step. That lifts the chorus without a change of tempo.
    chorus.arp = "0242024202420242";
    chorus.fill = 2;
    Section breakdown;
    breakdown.chords = "1 6 4 5M 1 6 4 5M";
    breakdown.melody =
        "5, - 1 - 3 - - - | . . 3 2 1 - 5, - | 6, - 1 - 3 - - - | . . 2 1 #7, - - - |"
        "5, - 1 - 3 - 5 - | 6 - 5 - 3 - 1 - | 4 - 3 - 1 - 6, - | #7, - - - 2 - #7, -";
    // Dashes hold a note and dots are silence: here the first root lasts six steps, where the
    // theme's bass restrikes on every second step.
    breakdown.bass = "R-----R-R---5-n-";
    breakdown.arp = "0...2...4...2...";
    // The half-time groove, with its snare on step 8 alone instead of steps 4 and 12. It has no
    // crash row, so this section opens without one.
    breakdown.groove = 1;
    breakdown.fill = 2;
    breakdown.leadGain = 0.85f;
    // The list takes the sections as they stand now, so finish editing them above this line. Their
    // order gives the letters of the form: A is the theme, B the chorus, C the breakdown.
    s.sections = {theme, chorus, breakdown};
    s.form = "ABC";
    return s;
}

// Heroic: D major, 104 BPM, a brass fanfare over strings, a march snare and taiko down-beats.
Song Banners() {
    Song s;
    s.name = "Banners of the Grove";
    // Sixteen bars of 4 * 60 / 104 = 2.31 s, about 37 s for one pass.
    s.bpm = 104.0f;
    s.tonic = 62;  // D4
    s.scale = Scale::Major;
    s.lead = MakePart(Voice::Brass, 0.36f, 0.3f, 0);
    s.pad = MakePart(Voice::Strings, 0.12f, 0.4f, 50);
    s.bass = MakePart(Voice::Bass, 0.2f, 0.05f, 26);
    s.arp = MakePart(Voice::Pluck, 0.36f, 0.3f, 57);
    s.reverb = 0.3f;
    s.roomSize = 0.85f;
    s.drumGain = 0.55f;
    // Two grooves: the march, then the fill that both sections name as 1. The fill drops the hats
    // and crash and thickens the snare towards the bar line, from every second step to every step
    // in the last quarter.
    s.grooves = {
        {{{Drum::Kick, "x.....x.x.......", 0.59f},
          {Drum::Snare, "....x.......x.gg", 0.75f},
          {Drum::HatClosed, "x.o.x.o.x.o.x.o.", 0.42f},
          {Drum::Taiko, "x...............", 0.45f},
          {Drum::Crash, Once(128), 0.45f}}},
        {{{Drum::Kick, "x.....x.x.......", 0.59f},
          {Drum::Snare, "o.o.o.o.xoxoxxxx", 0.7f},
          {Drum::Taiko, "x.......x...x...", 0.52f}}},
    };
    Section theme;
    theme.chords = "1 5 6 4 1 5 4 5";
    theme.melody =
        "1 - - 5, 1 - 3 - | 5 - - - 4 3 2 - | 3 - - 2 3 - 6 - | 5 - - - - - . . |"
        "1 - - 5, 1 - 3 - | 5 - - 6 7 - 1' - | 2' - - 1' 7 - 6 - | 5 - - - - - . .";
    theme.bass = "R-----R-R---5-n-";
    theme.arp = "0..1..2.4..2..1.";
    theme.fill = 1;
    // Its last two bars both sit on the fifth chord, which pulls back to the first chord when the
    // loop returns to the theme.
    Section bridge;
    bridge.chords = "6 4 1 5 6 4 5 5";
    bridge.melody =
        "6 - - 5 6 - 1' - | 1' - 7 - 6 - 5 - | 3 - - 2 3 - 5 - | 5 - - - 3 - 2 - |"
        "6 - - 5 6 - 2' - | 3' - - 2' 1' - 7 - | 1' - - - 7 - 6 - | 7 - - - 5 - - -";
    bridge.bass = "R-----R-R---5-n-";
    bridge.arp = "0..1..2.4..2..1.";
    bridge.fill = 1;
    s.sections = {theme, bridge};
    s.form = "AB";
    return s;
}

// Tense: D harmonic minor, 96 BPM, a plucked sixteenth ostinato under a lonely flute, low drums.
Song Thorns() {
    Song s;
    s.name = "Thorns in the Dark";
    s.bpm = 96.0f;
    // An octave higher than the D major song's tonic, so that degree 1 of the flute is D5. The pad
    // and bass keep the low limits 50 and 26, now two and four octaves under the tonic.
    s.tonic = 74;  // D5
    s.scale = Scale::HarmonicMinor;
    // Steps per melody token. At four sixteenths a token is a quarter note, which is why these
    // bars hold four tokens where the other battle songs have eight.
    s.melodyStep = 4;
    s.lead = MakePart(Voice::Flute, 0.22f, 0.45f, 0);
    s.pad = MakePart(Voice::Pad, 0.12f, 0.45f, 50);
    s.bass = MakePart(Voice::SubBass, 0.22f, 0.05f, 26);
    s.arp = MakePart(Voice::Pluck, 0.34f, 0.3f, 50);
    s.reverb = 0.35f;
    s.roomSize = 0.9f;
    s.drumGain = 0.6f;
    s.grooves = {
        {{{Drum::Kick, "x.....x...x.....", 0.59f},
          {Drum::Rim, "....x.......x...", 0.5f},
          {Drum::Shaker, "g.o.g.o.g.o.g.o.", 0.35f},
          {Drum::TomLow, "..............x.", 0.33f}}},
        {{{Drum::Kick, "x.....x...x.....", 0.59f},
          {Drum::Snare, "....x.......x...", 0.6f},
          {Drum::HatClosed, "g.o.g.o.g.o.g.og", 0.3f},
          {Drum::Taiko, "x...............", 0.39f}}},
        {{{Drum::Kick, "x.....x.........", 0.59f},
          {Drum::TomHigh, "........x.x.x...", 0.6f},
          {Drum::TomLow, "............x.xx", 0.45f}}},
    };
    Section creep;
    // The harmonic minor scale already raises its seventh to C sharp, the third of the major fifth
    // chord, so the melody can write a plain 7 over 5M without a sharp sign.
    creep.chords = "1 1 6 6 4 4 5M 5M";
    creep.melody = ". . . . | 5 - - 6 | 5 - - - | 3 - 2 - | 1 - - 2 | 3 - - - | 2 - 1 - | 7, - - -";
    creep.bass = "R-------R-----5-";
    creep.arp = "0102010201020104";
    creep.fill = 2;
    Section rise;
    rise.chords = "6 4 1 5M 6 2 5M 5M7";
    rise.melody = "3 - 4 5 | 6 - - 5 | 4 - 3 - | 2 - - - | 3 - 4 5 | 6 - 7 - | 1' - - 7 | 7 - 6 5";
    rise.bass = "R-------R---R-5-";
    rise.arp = "0102010201020104";
    rise.groove = 1;
    rise.fill = 2;
    s.sections = {creep, rise};
    s.form = "AB";
    return s;
}

// Playful: F major, 120 BPM with a light swing, marimba tune over bouncing bass and shaker.
Song Acorns() {
    Song s;
    s.name = "Acorn Scramble";
    s.bpm = 120.0f;
    s.tonic = 65;  // F4
    s.scale = Scale::Major;
    s.swing = 0.18f;
    s.lead = MakePart(Voice::Marimba, 0.42f, 0.22f, 0);
    s.pad = MakePart(Voice::EPiano, 0.10f, 0.3f, 53);
    s.bass = MakePart(Voice::Bass, 0.24f, 0.03f, 29);
    s.arp = MakePart(Voice::Pluck, 0.30f, 0.25f, 60);
    // Two sixteenths at 120 BPM are 2 * 0.125 = 0.25 s, a straight eighth.
    s.echoSteps = 2.0f;
    s.echoFeedback = 0.25f;
    s.echoSend = 0.12f;
    s.reverb = 0.2f;
    s.roomSize = 0.55f;
    s.drumGain = 0.5f;
    s.grooves = {
        {{{Drum::Kick, "x.....x...x..x..", 0.59f},
          {Drum::Snare, "....x.......x...", 0.6f},
          {Drum::Clap, "............x...", 0.35f},
          {Drum::Shaker, "ogxgogxgogxgogxg", 0.35f},
          {Drum::Rim, "..........x.....", 0.4f}}},
        {{{Drum::Kick, "x.....x.........", 0.59f},
          {Drum::Snare, "....x...xoxoxxxx", 0.55f},
          {Drum::TomHigh, "........x.x.....", 0.5f},
          {Drum::TomLow, "............x.x.", 0.33f}}},
    };
    Section tune;
    // The underscore puts two chords in one bar: 2_5 counts as a single token, so the row still
    // makes eight bars.
    tune.chords = "1 6 2 5 1 6 2_5 1";
    tune.melody =
        "5 . 3 . 5 6 5 . | 6 . 1' . 6 5 3 . | 4 . 2 . 4 5 6 . | 5 - 3 . 2 . . . |"
        "5 . 3 . 5 6 5 . | 6 . 1' . 2' 1' 6 . | 4 5 6 4 5 - 7, . | 1 . 3 . 1 . . .";
    tune.bass = "R..R..5.R...8.5.";
    tune.arp = "0.4.2.4.1.4.2.4.";
    Section turn;
    turn.chords = "4 5 3 6 4 5 2_5 5";
    turn.melody =
        "4 . 6 . 1' . 6 . | 5 . 7 . 2' . 7 . | 3 . 5 . 7 - 5 3 | 6 - - - 1' - 6 . |"
        "4 . 6 . 1' . 6 . | 5 . 7 . 2' . 3' . | 2' 1' 6 4 5 6 7 . | 7 - 6 - 5 - . .";
    turn.bass = "R..R..5.R...8.n.";
    turn.arp = "0.4.2.4.1.4.2.4.";
    turn.fill = 1;
    s.sections = {tune, turn};
    s.form = "AB";
    return s;
}

// Wild: A dorian, 116 BPM, tresillo bass and marimba under a strings tune, taiko and toms.
Song ClawAndFang() {
    Song s;
    s.name = "Claw and Fang";
    s.bpm = 116.0f;
    s.tonic = 69;  // A4
    s.scale = Scale::Dorian;
    s.lead = MakePart(Voice::Strings, 0.38f, 0.3f, 0);
    s.pad = MakePart(Voice::Pad, 0.09f, 0.4f, 52);
    s.bass = MakePart(Voice::Bass, 0.2f, 0.03f, 28);
    s.arp = MakePart(Voice::Marimba, 0.18f, 0.2f, 57);
    s.reverb = 0.25f;
    s.roomSize = 0.7f;
    s.drumGain = 0.55f;
    // The taiko strikes on steps 0, 3 and 6, which splits eight steps into 3 + 3 + 2, the
    // tresillo. The bass row repeats that grouping, so move the two together. In the fill the
    // crash falls on step 15, a sixteenth ahead of the next bar.
    s.grooves = {
        {{{Drum::Kick, "x.....x.x.......", 0.52f},
          {Drum::Taiko, "x..x..x.........", 0.3f},
          {Drum::TomHigh, "..........x.x...", 0.45f},
          {Drum::TomLow, "..............x.", 0.36f},
          {Drum::Clap, "....x.......x...", 0.45f},
          {Drum::Shaker, "gogxgogxgogxgogx", 0.5f}}},
        {{{Drum::Taiko, "x..x..x.x..x..x.", 0.34f},
          {Drum::TomHigh, "..x...x...xxx...", 0.5f},
          {Drum::TomLow, "....x...x....xxx", 0.39f},
          {Drum::Crash, "...............x", 0.3f}}},
    };
    Section hunt;
    // The major fourth chord is the colour of the dorian mode: over A it is D major, whose F sharp
    // is the raised sixth that the melody sings as a plain 6.
    hunt.chords = "1 4M 1 7 1 4M 3 7";
    hunt.melody =
        "1 - - 3 5 - - 3 | 4 - 6 - 5 - 4 - | 3 - - 2 1 - 2 3 | 2 - - - 7, - - - |"
        "1 - - 3 5 - - 1' | 6 - - 5 4 - 6 - | 5 - 3 - 1 - 3 - | 2 - - - - - . .";
    hunt.bass = "R..R..R.R..R..5.";
    hunt.arp = "0..1..2.4..2..1.";
    hunt.fill = 1;
    Section chase;
    chase.chords = "4M 4M 1 1 7 7 5 5";
    chase.melody =
        "6 - - 5 6 - 1' - | 2' - - 1' 6 - - - | 5 - - 3 5 - 1' - | 5 - - - - - . . |"
        "7 - - 6 7 - 2' - | 3' - - 2' 7 - - - | 5 - 7 - 2' - 1' - | 7 - - - 5 - . .";
    chase.bass = "R..R..R.R..R..n.";
    chase.arp = "0..1..2.4..2..1.";
    chase.fill = 1;
    s.sections = {hunt, chase};
    s.form = "AB";
    return s;
}

}  // namespace

// The position in this list is the track's number: Stampede is 0, Thorns 2, ClawAndFang 4. Add new
// tracks at the end, because an insertion or swap changes what stored numbers play. All five
// scores are built afresh on each call.
std::vector<Song> Songs::Battle() { return {Stampede(), Banners(), Thorns(), Acorns(), ClawAndFang()}; }

// Calm and warm: G major, 80 BPM, electric piano over a soft pad, sub bass, plucks and a shaker.
Song Songs::Menu() {
    Song s;
    s.name = "Home in the Clearing";
    // The slowest piece here: sixteen bars of exactly 3 s, so 48 s for one pass.
    s.bpm = 80.0f;
    s.tonic = 67;  // G4
    s.scale = Scale::Major;
    s.lead = MakePart(Voice::EPiano, 0.40f, 0.35f, 0);
    s.pad = MakePart(Voice::Pad, 0.11f, 0.5f, 52);
    s.bass = MakePart(Voice::SubBass, 0.20f, 0.05f, 31);
    s.arp = MakePart(Voice::Pluck, 0.36f, 0.4f, 62);
    s.echoSteps = 3.0f;
    s.echoFeedback = 0.3f;
    s.echoSend = 0.15f;
    s.reverb = 0.4f;
    s.roomSize = 0.9f;
    s.drumGain = 0.4f;
    s.drumSend = 0.15f;
    // The second groove is the first with a soft rim on steps 4 and 12. The evening section picks
    // it, so the loop gains a backbeat halfway through.
    s.grooves = {
        {{{Drum::Kick, "x.........x.....", 0.39f}, {Drum::Shaker, "g.o.g.o.g.o.g.o.", 0.35f}}},
        {{{Drum::Kick, "x.........x.....", 0.39f},
          {Drum::Rim, "....o.......o...", 0.35f},
          {Drum::Shaker, "g.o.g.o.g.o.g.o.", 0.35f}}},
    };
    Section home;
    // A degree followed by a 7 asks for a seventh chord: 37 is the third degree with its seventh,
    // not a thirty-seventh anything. The closing 5 stays a plain triad.
    home.chords = "17 37 67 47 17 37 47 5";
    home.melody =
        "3 - - - 5 - 3 2 | 3 - - - - - . . | 5 - - - 6 - 5 3 | 2 - - - - - 1 2 |"
        "3 - - - 5 - 1' - | 7 - - - 6 - 5 - | 6 - 5 - 3 - 2 - | 2 - - - - - . .";
    home.bass = "R-------5-----n-";
    home.arp = "0.2.4.2.1.2.4.2.";
    Section evening;
    evening.chords = "47 57 37 67 47 57 27 5";
    evening.melody =
        "1' - - 7 6 - 5 - | 6 - - 5 4 - - - | 5 - - - 3 - 5 - | 6 - - - - - . . |"
        "1' - - 7 6 - 5 - | 6 - 7 - 1' - 2' - | 3' - - - 2' - 1' - | 2' - - - 7 - 6 -";
    evening.bass = "R-------5-----n-";
    evening.arp = "0.2.4.2.1.2.4.2.";
    evening.groove = 1;
    s.sections = {home, evening};
    s.form = "AB";
    return s;
}

// The phone build's own background music: light and bright, C major, a flute over marimba.
Song Songs::Phone() {
    Song s;
    s.name = "Lantern Path";
    // Sixteen bars of 2.5 s make a 40 s loop.
    s.bpm = 96.0f;
    s.tonic = 72;  // C5
    s.scale = Scale::Major;
    s.lead = MakePart(Voice::Flute, 0.38f, 0.3f, 0);
    s.pad = MakePart(Voice::EPiano, 0.12f, 0.4f, 55);
    s.bass = MakePart(Voice::SubBass, 0.22f, 0.05f, 36);
    s.arp = MakePart(Voice::Marimba, 0.32f, 0.3f, 60);
    s.echoSteps = 3.0f;
    s.echoFeedback = 0.25f;
    s.echoSend = 0.12f;
    s.reverb = 0.3f;
    s.roomSize = 0.75f;
    s.drumGain = 0.45f;
    s.drumSend = 0.1f;
    s.grooves = {
        {{{Drum::Kick, "x.......x.......", 0.45f}, {Drum::Shaker, "g.o.g.o.g.o.g.o.", 0.35f}}},
        {{{Drum::Kick, "x.......x.x.....", 0.45f},
          {Drum::Clap, "....o.......o...", 0.3f},
          {Drum::Shaker, "g.o.g.o.g.o.g.o.", 0.35f}}},
    };
    Section walk;
    walk.chords = "1 5 6 4 1 5 4 5";
    walk.melody =
        "5 - 3 - 1 - 3 5 | 2 - - - 7, - 5, - | 1 - 3 - 6 - 5 3 | 4 - - - - - . . |"
        "5 - 3 - 1' - 7 6 | 5 - - - 2 - 4 - | 6 - 4 - 1 - 2 - | 2 - - - - - . .";
    walk.bass = "R-------5---R---";
    walk.arp = "0.1.2.1.0.1.2.4.";
    Section lanterns;
    lanterns.chords = "4 5 3 6 2 5 1 5";
    lanterns.melody =
        "6 - 1' - 6 - 4 - | 5 - 7 - 2' - - - | 3' - 2' - 7 - 5 - | 6 - - - - - . . |"
        "4 - 6 - 1' - 6 - | 7 - - - 5 - 2 - | 3 - 5 - 1' - 3' - | 2' - - - 7 - 5 -";
    lanterns.bass = "R-------5-----n-";
    lanterns.arp = "0.1.2.4.0.1.2.4.";
    lanterns.groove = 1;
    s.sections = {walk, lanterns};
    s.form = "AB";
    return s;
}

// A rising brass call that lands on a held major chord with a crash.
Song Songs::Victory() {
    Song s;
    s.name = "Victory";
    s.bpm = 150.0f;
    s.tonic = 62;  // D4
    s.scale = Scale::Major;
    // A sting plays once, so nothing wraps round to its start. Its two bars last 2 * 1.6 = 3.2 s,
    // and the tail leaves a further second for the ring-out.
    s.loop = false;
    s.tail = 1.0f;
    s.level = 0.15f;
    s.lead = MakePart(Voice::Brass, 0.45f, 0.35f, 0);
    s.pad = MakePart(Voice::Strings, 0.14f, 0.45f, 50);
    s.bass = MakePart(Voice::Bass, 0.21f, 0.05f, 26);
    s.arp = MakePart(Voice::Bell, 0.12f, 0.5f, 74);
    s.reverb = 0.35f;
    s.roomSize = 0.85f;
    s.drumGain = 0.55f;
    // One groove of 32 steps that spans both bars. The snare roll fills the first, growing from
    // ghost strokes to full ones, and the taiko and crash land on step 16, at 1.6 s, together with
    // the first chord and the melody's held top note.
    s.grooves = {{{{Drum::Snare, "gogogogoxoxoxoxo................", 0.5f},
                   {Drum::Taiko, "................x...............", 0.9f},
                   {Drum::Crash, "................x...............", 0.6f}}}};
    Section call;
    call.chords = "5 1";
    call.melody = "5, - 1 - 3 - 5 - | 1' - - - - - - -";
    call.bass = "R.......R-------";
    // Silent for the first half of the bar, so the bell climbs after the chord has struck.
    call.arp = "........0.1.2.4.";
    s.sections = {call};
    s.form = "A";
    return s;
}

// A falling line over a minor plagal close: the battle is lost, gently.
Song Songs::Defeat() {
    Song s;
    s.name = "Defeat";
    s.bpm = 132.0f;
    s.tonic = 62;  // D4
    s.scale = Scale::Minor;
    // Two bars at 132 BPM last 3.64 s, plus the tail. No arpeggio is set up, neither a part nor a
    // pattern, which leaves the falling line exposed.
    s.loop = false;
    s.tail = 1.0f;
    s.level = 0.13f;
    s.lead = MakePart(Voice::Brass, 0.40f, 0.4f, 0);
    s.pad = MakePart(Voice::Strings, 0.14f, 0.5f, 50);
    s.bass = MakePart(Voice::SubBass, 0.17f, 0.05f, 26);
    s.reverb = 0.4f;
    s.roomSize = 0.9f;
    s.drumGain = 0.5f;
    // Two strokes eight steps apart, 0.91 s at this tempo, and then no more drums under the close.
    s.grooves = {{{{Drum::Taiko, "x.......x.......................", 0.45f}}}};
    Section fall;
    fall.chords = "4 1";
    fall.melody = "1' - 6 - 5 - 4 - | 3 - 2 - 1 - - -";
    fall.bass = "R-------R-------";
    s.sections = {fall};
    s.form = "A";
    return s;
}

// A rush of air into a deep impact, with a bell ringing through the slowed world.
Song Songs::KillShot() {
    Song s;
    s.name = "Kill shot";
    // One bar at 120 BPM is 2 s; with the 0.8 s tail the clip stays under three seconds.
    s.bpm = 120.0f;
    s.tonic = 62;
    s.scale = Scale::Minor;
    s.loop = false;
    s.tail = 0.8f;
    s.level = 0.16f;
    s.melodyStep = 4;
    s.lead = MakePart(Voice::Bell, 0.25f, 0.6f, 0);
    s.pad = MakePart(Voice::Pad, 0.10f, 0.5f, 50);
    s.reverb = 0.45f;
    s.roomSize = 0.95f;
    s.drumGain = 1.0f;
    s.drumSend = 0.3f;
    // The boom falls on step 4, at 0.5 s, while the whoosh is still swelling towards its peak at
    // 0.65 s. The melody's second token is also step 4, so the bell enters with the impact. The
    // 2.2 s boom then ends at 2.7 s, just inside the clip; a shorter tail would cut it.
    s.grooves = {{{{Drum::Whoosh, "x...............", 0.5f}, {Drum::Boom, "....x...........", 1.0f}}}};
    Section hit;
    hit.chords = "1";
    hit.melody = ". 5 - -";
    s.sections = {hit};
    s.form = "A";
    return s;
}

}  // namespace bw::audio
