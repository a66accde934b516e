/*
 * Turns a written score into one mono clip. Building checks the tempo, lays the form's sections
 * end to end on a grid of sixteenths and parses the whole song's chords. Playing then adds each
 * note and drum hit into shared dry, reverb-send and echo-send buffers. Finishing runs the echo,
 * which feeds the reverb, then mixes the two buffers and sets the loudness. Looping songs let
 * sound that runs past the end wrap to the start, while others get a tail and a fade. The steps
 * must run in that order, because each one reads what the one before it left.
 */
#include "content/audio/SongRenderer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <unordered_map>

namespace bw::audio {

namespace {

// Four beats of four sixteenths; sections, chord spans and grooves all count on this bar length.
constexpr int kStepsPerBar = 16;

// Semitone offsets of the seven degrees above the tonic. The tables are static, so the returned
// reference stays valid for the whole run.
const std::array<int, 7>& Steps(Scale scale) {
    static const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    static const std::array<int, 7> minor{0, 2, 3, 5, 7, 8, 10};
    static const std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};
    static const std::array<int, 7> harmonic{0, 2, 3, 5, 7, 8, 11};
    static const std::array<int, 7> mixolydian{0, 2, 4, 5, 7, 9, 10};
    switch (scale) {
        case Scale::Major:
            return major;
        case Scale::Minor:
            return minor;
        case Scale::Dorian:
            return dorian;
        case Scale::HarmonicMinor:
            return harmonic;
        case Scale::Mixolydian:
            return mixolydian;
    }
    // Reached only by a value outside the enum, which is read as major.
    return major;
}

// Semitones above the tonic of scale degree `degree` (1-based, may run past 7).
int DegreeSemitones(Scale scale, int degree) {
    const int d = degree - 1;
    // Division rounded down, so degrees below 1 land in the octave beneath instead of giving a
    // negative index. In major, degree 9 has d = 8, octave 1 and index 1, giving 2 + 12 = 14
    // semitones; degree 0 has octave -1 and index 6, giving 11 - 12 = -1.
    const int octave = d >= 0 ? d / 7 : (d - 6) / 7;
    return Steps(scale)[static_cast<size_t>(d - octave * 7)] + 12 * octave;
}

// The root is counted from the song's tonic, not from C; Voicing adds the tonic back when it picks
// real notes.
struct Chord {
    int root = 0;                // pitch class of the root, 0..11
    std::vector<int> intervals;  // semitones above the root, ascending
};

// A chord sounding from `step` (in sixteenths from the song's start) for `steps`.
struct ChordSpan {
    int step;
    int steps;
    Chord chord;
};

// Splits score text at white space and strips the bar marks. A mark standing alone leaves nothing
// and is dropped, so it counts neither as a bar nor as a melody step.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        // Bar marks may touch their neighbours when score lines are joined.
        std::string kept;
        for (char c : token) {
            if (c != '|') kept.push_back(c);
        }
        if (!kept.empty()) out.push_back(kept);
    }
    return out;
}

// The working state of one render. Build must succeed before Play, and Play must come before
// Finish. The song is held by reference, so it has to outlive this object.
class Score {
public:
    // The length of a sixteenth stays fractional and is rounded only when a position is worked
    // out, so rounding errors don't add up over the song. At 120 bpm and a rate of 44100 a step is
    // 60 / 120 / 4 * 44100 = 5512.5 frames.
    Score(const Song& song, int rate) : song_(song), rate_(rate) { framesPerStep_ = 60.0 / song.bpm / 4.0 * rate; }

    bool Build() {
        // Written as a negation so that a tempo that is not a number is refused as well as zero
        // and negative ones.
        if (!(song_.bpm > 0.0f)) {
            Debug::LogErrorf("SongRenderer: '{}' needs a tempo above 0", song_.name);
            return false;
        }
        for (char letter : song_.form) {
            const int index = letter - 'A';
            if (index < 0 || index >= static_cast<int>(song_.sections.size())) {
                Warn("section '{}' of the form does not exist", std::string(1, letter));
                // An unknown letter is skipped and takes no time; the sections after it move up.
                continue;
            }
            order_.push_back(index);
        }
        int step = 0;
        for (int index : order_) {
            sectionStarts_.push_back(step);
            step += Bars(song_.sections[static_cast<size_t>(index)]) * kStepsPerBar;
        }
        totalSteps_ = step;
        if (totalSteps_ == 0) {
            Debug::LogErrorf("SongRenderer: '{}' has no bars to play", song_.name);
            return false;
        }
        loopFrames_ = static_cast<int>(std::lround(totalSteps_ * framesPerStep_));
        // Only a song that doesn't loop gets extra frames for its tail. The loop's length must
        // stay exactly the length of its bars, or the beat would stumble at the seam.
        frames_ = song_.loop ? loopFrames_ : loopFrames_ + static_cast<int>(std::lround(song_.tail * rate_));
        dry_.assign(static_cast<size_t>(frames_), 0.0f);
        wet_.assign(static_cast<size_t>(frames_), 0.0f);
        // An empty echo buffer is the sign for "no echo" that Add and ApplyEcho test, so both the
        // time and the send have to be above zero.
        if (song_.echoSteps > 0.0f && song_.echoSend > 0.0f) echo_.assign(static_cast<size_t>(frames_), 0.0f);
        // All chords are read before any note is played, because an approach note in the bass may
        // look ahead into the next section.
        for (size_t i = 0; i < order_.size(); ++i)
            ReadChords(song_.sections[static_cast<size_t>(order_[i])], sectionStarts_[i]);
        return true;
    }

    // Renders the sections in play order, one part after another. A section named twice in the
    // form is played twice, but its notes come from the cache the second time. A part with no gain
    // is left out entirely.
    void Play() {
        for (size_t i = 0; i < order_.size(); ++i) {
            const Section& section = song_.sections[static_cast<size_t>(order_[i])];
            const int start = sectionStarts_[i];
            const int steps = Bars(section) * kStepsPerBar;
            if (section.pad && song_.pad.gain > 0.0f) PlayPad(start, steps);
            if (!section.bass.empty() && song_.bass.gain > 0.0f) PlayLine(section.bass, start, steps, song_.bass, true);
            if (!section.arp.empty() && song_.arp.gain > 0.0f) PlayLine(section.arp, start, steps, song_.arp, false);
            if (!section.melody.empty() && song_.lead.gain > 0.0f) PlayMelody(section, start, steps);
            PlayDrums(section, start, steps);
        }
    }

    std::shared_ptr<AudioClip> Finish() {
        // The echo has to come first: it adds its repeats to the dry buffer and half of them to
        // the reverb's input. Reverb then replaces that input with its own output, which is mixed
        // in below.
        ApplyEcho();
        Reverb(wet_);
        for (size_t i = 0; i < dry_.size(); ++i) dry_[i] += song_.reverb * wet_[i];
        Level(dry_);
        auto clip = AudioClip::Create(song_.name, frames_, 1, rate_);
        if (clip) clip->SetData(dry_, 0);
        return clip;
    }

private:
    // Reports a mistake in the score under the song's name and lets the render go on. The caller
    // picks the fallback, such as a major triad for an unreadable chord or silence for an
    // unreadable note.
    template <typename... Args>
    void Warn(fmt::format_string<Args...> what, Args&&... args) {
        Debug::LogWarningf("SongRenderer: '{}': {}", song_.name, fmt::format(what, std::forward<Args>(args)...));
    }

    static int Bars(const Section& section) { return static_cast<int>(Tokens(section.chords).size()); }

    // Turns a step into a frame, delaying the odd sixteenths by the swing. With a swing of 0.2,
    // step 3 sounds at 3.2 while steps 2 and 4 stay in place.
    int FrameAt(double step) const {
        const double whole = std::floor(step);
        const bool offBeat = static_cast<int64_t>(whole) % 2 == 1;
        const double swung = step + (offBeat ? song_.swing : 0.0);
        return static_cast<int>(std::lround(swung * framesPerStep_));
    }

    Chord ParseChord(const std::string& token) {
        Chord chord;
        if (token.empty() || token[0] < '1' || token[0] > '7') {
            Warn("'{}' is not a chord", token);
            chord.intervals = {0, 4, 7};
            return chord;
        }
        const int degree = token[0] - '0';
        const Scale scale = song_.scale;
        const int base = DegreeSemitones(scale, degree);
        chord.root = base % 12;
        // Thirds are stacked within the scale, so the chord's quality follows from its degree. For
        // degree 5 in minor the base is 7, and degrees 7, 9 and 11 lie at 10, 14 and 17, giving
        // the intervals 3, 7 and 10.
        int third = DegreeSemitones(scale, degree + 2) - base;
        int fifth = DegreeSemitones(scale, degree + 4) - base;
        int seventh = DegreeSemitones(scale, degree + 6) - base;
        bool withSeventh = false;
        for (size_t i = 1; i < token.size(); ++i) {
            switch (token[i]) {
                // Forcing the quality also fixes the seventh at 10 semitones, whatever the scale
                // holds. In major, "17" gives 0 4 7 11 but "1M7" gives 0 4 7 10. The seventh still
                // sounds only if '7' is written.
                case 'M':
                    third = 4;
                    fifth = 7;
                    seventh = 10;
                    break;
                case 'm':
                    third = 3;
                    fifth = 7;
                    seventh = 10;
                    break;
                case '7':
                    withSeventh = true;
                    break;
                default:
                    Warn("'{}' is not a chord", token);
                    break;
            }
        }
        chord.intervals = {0, third, fifth};
        if (withSeventh) chord.intervals.push_back(seventh);
        return chord;
    }

    // Appends the section's chords to the song-wide list. Calls must come with rising start steps,
    // since ChordIndexAt relies on the list being in time order. A token such as "4_5" becomes two
    // spans of 8 steps, at steps 0 and 8 of its bar.
    void ReadChords(const Section& section, int start) {
        int bar = 0;
        for (const std::string& token : Tokens(section.chords)) {
            std::vector<std::string> parts;
            size_t from = 0;
            while (true) {
                const size_t cut = token.find('_', from);
                parts.push_back(token.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
                if (cut == std::string::npos) break;
                from = cut + 1;
            }
            const int each = kStepsPerBar / static_cast<int>(parts.size());
            for (size_t p = 0; p < parts.size(); ++p) {
                chords_.push_back(
                    {start + bar * kStepsPerBar + static_cast<int>(p) * each, each, ParseChord(parts[p])});
            }
            ++bar;
        }
    }

    // Searches from the end for the last chord that has started by `step`. A chord therefore holds
    // until the next one begins.
    size_t ChordIndexAt(int step) const {
        for (size_t i = chords_.size(); i-- > 0;) {
            if (chords_[i].step <= step) return i;
        }
        return 0;
    }

    // The chord's tones placed in the octave from `low` up: close voicings that move little.
    std::vector<int> Voicing(const Chord& chord, int low) const {
        std::vector<int> notes;
        for (int interval : chord.intervals) {
            const int pc = (song_.tonic + chord.root + interval) % 12;
            // Lifts the pitch class to the first matching note at or above `low`; the second
            // modulo keeps the distance positive. With tonic 60, root 7, a major triad and low 48,
            // the pitch classes 7, 11 and 2 become 55, 59 and 50.
            notes.push_back(low + ((pc - low) % 12 + 12) % 12);
        }
        // Sorted by pitch, so the lowest tone need not be the root. Arpeggio digits count through
        // this order.
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    // Renders a note once for each voice, pitch and gate length and returns the stored samples
    // afterwards. The rate is not part of the key because the cache belongs to one render.
    // References into the map stay valid when later entries are added.
    const std::vector<float>& NoteSamples(Voice voice, int midi, int gate) {
        const uint64_t key = (static_cast<uint64_t>(voice) << 56) | (static_cast<uint64_t>(midi & 0xFF) << 40) |
                             static_cast<uint64_t>(gate);
        auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;
        return cache_.emplace(key, Voices::Note(voice, AudioSynth::NoteFrequency(midi), gate, rate_)).first->second;
    }

    // Mixes samples into the buffers from frame `at`. With a loop of 1000 frames, 300 samples
    // starting at 900 fill frames 900 to 999 and then 0 to 199. Without looping, whatever passes
    // the end is cut off.
    void Add(const std::vector<float>& samples, int at, float gain, float send, float echo) {
        // In runs that stop at the end of the clip; a loop carries on from its start.
        if (!song_.loop && at >= frames_) return;
        size_t from = 0;
        size_t index = static_cast<size_t>(at % frames_);
        while (from < samples.size()) {
            const size_t run = std::min(samples.size() - from, static_cast<size_t>(frames_) - index);
            const float* in = samples.data() + from;
            float* dry = dry_.data() + index;
            float* wet = wet_.data() + index;
            for (size_t i = 0; i < run; ++i) {
                const float v = in[i] * gain;
                dry[i] += v;
                wet[i] += v * send;
            }
            if (echo > 0.0f && !echo_.empty()) {
                float* echoed = echo_.data() + index;
                for (size_t i = 0; i < run; ++i) echoed[i] += in[i] * gain * echo;
            }
            from += run;
            index = 0;
            if (!song_.loop) break;
        }
    }

    // Plays a note of `steps` sixteenths. The gate ends 4 ms early but never drops below one
    // frame: two steps at 120 bpm and a rate of 44100 are 11025 frames, less 176, so 10849.
    void PlayNote(const Part& part, int midi, double step, double steps, float velocity, float echo = 0.0f) {
        const int at = FrameAt(step);
        // From the length alone, not the swung positions, so repeated notes share one rendering.
        const int gate =
            std::max(1, static_cast<int>(std::lround(steps * framesPerStep_)) - static_cast<int>(rate_ * 0.004));
        Add(NoteSamples(part.voice, midi, gate), at, part.gain * velocity, part.send, echo);
    }

    void PlayPad(int start, int steps) {
        for (const ChordSpan& span : chords_) {
            // The list covers the whole song, so only the spans that start within this section are
            // taken.
            if (span.step < start || span.step >= start + steps) continue;
            for (int note : Voicing(span.chord, song_.pad.low)) PlayNote(song_.pad, note, span.step, span.steps, 0.8f);
        }
    }

    // Bass lines and arpeggios: one bar of sixteenths repeated, read against the chord of each step.
    void PlayLine(const std::string& pattern, int start, int steps, const Part& part, bool bass) {
        const auto length = static_cast<int>(pattern.size());
        if (length == 0) return;
        for (int s = 0; s < steps; ++s) {
            const char c = pattern[static_cast<size_t>(s % length)];
            if (c == '-' || c == '.' || c == ' ') continue;
            // Holds are followed through the pattern's repeats and stop at the section's end. A
            // '-' at the start of the pattern thus prolongs the last note of the previous bar, and
            // is silent in the section's first bar.
            int hold = 1;
            while (s + hold < steps && pattern[static_cast<size_t>((s + hold) % length)] == '-') ++hold;
            const int step = start + s;
            const size_t ci = ChordIndexAt(step);
            const Chord& chord = chords_[ci].chord;
            int midi = 0;
            if (bass) {
                const int root = Voicing(Chord{chord.root, {0}}, part.low)[0];
                // A tone the chord lacks counts as an octave, which is how '7' over a triad gives
                // the root 12 semitones up.
                auto interval = [&](size_t i) { return i < chord.intervals.size() ? chord.intervals[i] : 12; };
                switch (c) {
                    case 'R':
                        midi = root;
                        break;
                    case '3':
                        midi = root + interval(1);
                        break;
                    case '5':
                        midi = root + interval(2);
                        break;
                    case '7':
                        midi = root + interval(3);
                        break;
                    case '8':
                        midi = root + 12;
                        break;
                    case 'n': {
                        // Past the last chord this wraps to the first one, so the bass leads into
                        // the start of a loop.
                        const Chord& next = chords_[(ci + 1) % chords_.size()].chord;
                        midi = Voicing(Chord{next.root, {0}}, part.low)[0];
                        break;
                    }
                    default:
                        Warn("'{}' is not a bass note", std::string(1, c));
                        continue;
                }
            } else {
                if (c < '0' || c > '7') {
                    Warn("'{}' is not an arpeggio note", std::string(1, c));
                    continue;
                }
                const std::vector<int> tones = Voicing(chord, part.low);
                const int index = c - '0';
                // Tones beyond the chord's size wrap round. With a triad, '3' is 3 % 3 = 0, the
                // lowest tone again, and '7' is the same tone an octave up.
                midi = tones[static_cast<size_t>(index % 4) % tones.size()] + (index >= 4 ? 12 : 0);
            }
            // Down-beats a little stronger: the line breathes with the bar.
            const float accent = s % 4 == 0 ? 1.0f : s % 2 == 0 ? 0.85f : 0.75f;
            PlayNote(part, midi, step, hold, accent);
        }
    }

    // Gives the MIDI note, or -1 after a warning, which makes the caller skip the note. With tonic
    // 60 in major, "#4'" is 60 + 5 + 1 + 12 = 78.
    int MelodyNote(const std::string& token) {
        size_t i = 0;
        int shift = 0;
        while (i < token.size() && (token[i] == '#' || token[i] == 'b')) shift += token[i++] == '#' ? 1 : -1;
        if (i >= token.size() || token[i] < '1' || token[i] > '7') {
            Warn("'{}' is not a melody note", token);
            return -1;
        }
        const int degree = token[i++] - '0';
        int octave = 0;
        for (; i < token.size(); ++i) {
            if (token[i] == '\'') {
                ++octave;
            } else if (token[i] == ',') {
                --octave;
            } else {
                Warn("'{}' is not a melody note", token);
                return -1;
            }
        }
        return song_.tonic + DegreeSemitones(song_.scale, degree) + shift + 12 * octave;
    }

    void PlayMelody(const Section& section, int start, int steps) {
        const std::vector<std::string> tokens = Tokens(section.melody);
        const int per = std::max(1, song_.melodyStep);
        // Two bars at two sixteenths per token hold 32 / 2 = 16 tokens. On a mismatch the surplus
        // tokens are dropped, or the missing ones stay silent.
        const int expected = steps / per;
        if (static_cast<int>(tokens.size()) != expected) {
            Warn("a melody has {} steps where its bars hold {}", tokens.size(), expected);
        }
        const int count = std::min(expected, static_cast<int>(tokens.size()));
        for (int t = 0; t < count; ++t) {
            const std::string& token = tokens[static_cast<size_t>(t)];
            if (token == "-" || token == ".") continue;
            int hold = 1;
            while (t + hold < count && tokens[static_cast<size_t>(t + hold)] == "-") ++hold;
            const int midi = MelodyNote(token);
            if (midi < 0) continue;
            const int step = start + t * per;
            // Steps count from the song's start, but sections begin on whole bars, so the accents
            // still fall on the same places in each bar.
            const float accent = step % 8 == 0 ? 1.0f : step % 4 == 0 ? 0.92f : 0.85f;
            PlayNote(song_.lead, midi, step, hold * per, accent * section.leadGain, song_.echoSend);
        }
    }

    void PlayDrums(const Section& section, int start, int steps) {
        const int lastBar = steps - kStepsPerBar;
        for (int s = 0; s < steps; ++s) {
            // The fill replaces the groove in the last bar, even where the section otherwise has
            // no drums. In a section of one bar it replaces the groove throughout.
            const int grooveIndex = section.fill >= 0 && s >= lastBar ? section.fill : section.groove;
            if (grooveIndex < 0 || grooveIndex >= static_cast<int>(song_.grooves.size())) continue;
            for (const DrumLine& line : song_.grooves[static_cast<size_t>(grooveIndex)].lines) {
                if (line.pattern.empty()) continue;
                // The position counts from the section's start, for fills too. A line of 32 steps
                // used as a fill in the fourth bar enters at 48 % 32 = 16, its second half.
                const char c = line.pattern[static_cast<size_t>(s) % line.pattern.size()];
                const float velocity = c == 'x' ? 1.0f : c == 'o' ? 0.6f : c == 'g' ? 0.3f : 0.0f;
                if (velocity <= 0.0f) continue;
                Add(Hit(line.drum), FrameAt(start + s), song_.drumGain * line.gain * velocity, song_.drumSend, 0.0f);
            }
        }
    }

    const std::vector<float>& Hit(Drum drum) {
        // The top byte holds the voice in note keys, so 0xFF there keeps drum hits apart from the
        // notes in the shared cache.
        const uint64_t key = (uint64_t{0xFF} << 56) | static_cast<uint64_t>(drum);
        auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;
        return cache_.emplace(key, Voices::Hit(drum, rate_)).first->second;
    }

    // Runs `step` over the samples in order. A loop first runs over its last seconds, so the state
    // at the seam is the state the end leaves (echo and reverb die away well within that), and only
    // the full lap after it is kept.
    template <typename Step>
    void Circular(std::vector<float>& out, Step&& step) const {
        // A loop of 10 seconds is warmed up over seconds 6 to 10, and one shorter than 4 seconds
        // over its whole length. A song that doesn't loop starts with empty delay lines.
        const int warm = song_.loop ? std::min(frames_, rate_ * 4) : 0;
        for (int k = -warm; k < frames_; ++k) {
            const int i = k < 0 ? k + frames_ : k;
            const float y = step(i);
            // Nothing is written during the warm-up, so callers can process a buffer in place: the
            // frames at the end still hold their input when the real lap reaches them.
            if (k >= 0) out[static_cast<size_t>(i)] = y;
        }
    }

    void ApplyEcho() {
        if (echo_.empty()) return;
        const int delay = std::max(1, static_cast<int>(std::lround(song_.echoSteps * framesPerStep_)));
        std::vector<float> line(static_cast<size_t>(delay), 0.0f);
        size_t at = 0;
        float damp = 0.0f;
        // In place: each sample is read before it is overwritten, the warm-up lap only reads.
        std::vector<float>& out = echo_;
        Circular(out, [&](int i) {
            // The line is as long as the delay, so the slot about to be overwritten holds the
            // sample from exactly one echo time ago.
            const float delayed = line[at];
            damp += 0.5f * (delayed - damp);  // each repeat a little darker
            line[at] = echo_[static_cast<size_t>(i)] + song_.echoFeedback * damp;
            if (++at == line.size()) at = 0;
            // Only the repeats are returned, since the direct sound is already in the dry buffer.
            return damp;
        });
        for (size_t i = 0; i < out.size(); ++i) {
            dry_[i] += out[i];
            wet_[i] += out[i] * 0.5f;
        }
    }

    // A small room (parallel damped combs into all-passes), tuned for the game's rate, run in place
    // over `signal`. The delay lines are plain locals so that the four combs run side by side.
    void Reverb(std::vector<float>& signal) const {
        const double scale = rate_ / 44100.0;
        // The lengths are given in samples at 44100 and scaled, so the delays last about as long
        // at another rate: 1116 becomes 558 at 22050.
        auto length = [scale](int at44k) { return static_cast<size_t>(at44k * scale); };
        const size_t n0 = length(1116), n1 = length(1277), n2 = length(1422), n3 = length(1557);
        const size_t p0 = length(556), p1 = length(341);
        std::vector<float> lines(n0 + n1 + n2 + n3 + p0 + p1, 0.0f);
        float* c0 = lines.data();
        float* c1 = c0 + n0;
        float* c2 = c1 + n1;
        float* c3 = c2 + n2;
        float* a0 = c3 + n3;
        float* a1 = a0 + p0;
        size_t i0 = 0, i1 = 0, i2 = 0, i3 = 0, j0 = 0, j1 = 0;
        float l0 = 0.0f, l1 = 0.0f, l2 = 0.0f, l3 = 0.0f;
        // Ranges from 0.7 to 0.96; a room size of 0.8 gives 0.908. It must stay below 1, or the
        // combs would never die away. The damping filter passes steady signals at full level, so
        // it doesn't make up for a larger value.
        const float feedback = 0.7f + 0.26f * std::clamp(song_.roomSize, 0.0f, 1.0f);
        constexpr float kDamp = 0.35f;
        const float* in = signal.data();
        auto comb = [feedback](float* line, size_t& at, size_t size, float& low, float x) {
            const float y = line[at];
            // A low-pass in the feedback path, so high tones fade faster than low ones with each
            // trip round the line.
            low = y * (1.0f - kDamp) + low * kDamp;
            line[at] = x + low * feedback;
            if (++at == size) at = 0;
            return y;
        };
        auto allPass = [](float* line, size_t& at, size_t size, float x) {
            const float buffered = line[at];
            line[at] = x + buffered * 0.5f;
            if (++at == size) at = 0;
            return buffered - x;
        };
        Circular(signal, [&](int i) {
            // Scaled down to a quarter because four combs are summed.
            const float x = in[i] * 0.25f;
            float sum =
                comb(c0, i0, n0, l0, x) + comb(c1, i1, n1, l1, x) + comb(c2, i2, n2, l2, x) + comb(c3, i3, n3, l3, x);
            sum = allPass(a0, j0, p0, sum);
            return allPass(a1, j1, p1, sum);
        });
    }

    // To the song's loudness, with a soft knee instead of clipping on the loudest hits.
    void Level(std::vector<float>& out) const {
        // Removes any constant offset from a loop. The shift is the same on both sides of the
        // seam, so it makes no step there.
        if (song_.loop) {
            double mean = 0.0;
            for (float s : out) mean += s;
            mean /= static_cast<double>(out.size());
            for (float& s : out) s -= static_cast<float>(mean);
        }
        constexpr float kKnee = 0.6f;
        constexpr float kRoom = 0.3f;  // so nothing passes 0.9
        // The knee lowers the loudness it was meant to reach, so it is measured and corrected up
        // to three times, stopping once within one percent. A level of 0 or less leaves the
        // loudness as mixed.
        for (int pass = 0; pass < 3 && song_.level > 0.0f; ++pass) {
            double energy = 0.0;
            for (float s : out) energy += static_cast<double>(s) * s;
            const double rms = std::sqrt(energy / static_cast<double>(out.size()));
            if (rms <= 0.0) return;
            const auto gain = static_cast<float>(song_.level / rms);
            if (std::fabs(gain - 1.0f) < 0.01f) break;
            for (float& s : out) {
                const float v = s * gain;
                const float a = std::fabs(v);
                // Up to 0.6 the sample is unchanged; above that the excess bends towards 0.3. A
                // value of 0.9 becomes 0.6 + 0.3 * tanh(1), about 0.83, with its sign kept.
                s = a <= kKnee ? v : std::copysign(kKnee + kRoom * std::tanh((a - kKnee) / kRoom), v);
            }
        }
        if (!song_.loop) {
            // One-shots end in silence whatever the reverb still holds.
            const int fade = std::min(static_cast<int>(out.size()), static_cast<int>(rate_ * 0.25));
            for (int i = 0; i < fade; ++i) {
                const float g = static_cast<float>(i) / static_cast<float>(fade);
                // Counts back from the last sample, which becomes exactly zero. The squared factor
                // is 0.25 halfway through the last quarter second.
                out[out.size() - 1 - static_cast<size_t>(i)] *= g * g;
            }
        }
    }

    const Song& song_;
    int rate_;
    double framesPerStep_ = 0.0;
    std::vector<int> order_;
    // First step of each entry in `order_`, index for index.
    std::vector<int> sectionStarts_;
    int totalSteps_ = 0;
    // Frames in the bars alone; `frames_` adds the tail and is the size of the buffers and the
    // clip.
    int loopFrames_ = 0;
    int frames_ = 0;
    std::vector<ChordSpan> chords_;
    std::vector<float> dry_, wet_, echo_;
    std::unordered_map<uint64_t, std::vector<float>> cache_;
};

}  // namespace

// Returns null when the song has no usable tempo or no bars, or when the clip can't be created.
std::shared_ptr<AudioClip> SongRenderer::Render(const Song& song, int rate) {
    Score score(song, rate);
    if (!score.Build()) return nullptr;
    score.Play();
    return score.Finish();
}

// Seconds of the bars alone, without the tail. Unknown letters are skipped as in Build, so the two
// agree. Eight bars at 120 bpm give 8 * 16 * 60 / 120 / 4 = 16.
float SongRenderer::Length(const Song& song) {
    int bars = 0;
    for (char letter : song.form) {
        const int index = letter - 'A';
        if (index >= 0 && index < static_cast<int>(song.sections.size())) {
            bars += static_cast<int>(Tokens(song.sections[static_cast<size_t>(index)].chords).size());
        }
    }
    return static_cast<float>(bars * kStepsPerBar * 60.0 / song.bpm / 4.0);
}

}  // namespace bw::audio
