/*
 * Synthesises single notes and drum hits as mono float samples. Voices::Note turns a voice into a
 * NoteShape and a set of constants and hands them to one of the note renderers, which runs
 * oscillators and mostly a filter sample by sample and scales the result by the shape. Voices::Hit
 * sizes a silent buffer, adds falling sines and filtered noise into it, may saturate the sum, and
 * fades the ends. Oscillator, filter, noise and decay objects are locals that start fresh for each
 * sound, and noise seeds are fixed or come from the pitch, so equal arguments give equal samples.
 * The one thing shared between calls is a constant sine table.
 */
#include "content/audio/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bw::audio {

namespace {

constexpr double kPi = 3.141592653589793;

// A table-driven sine: notes are rendered by the thousand, and std::sin per sample is the slow part.
class SineTable {
public:
    static constexpr int kSize = 4096;
    SineTable() {
        // Runs to kSize inclusive. The extra last entry repeats the start of the cycle, so
        // interpolating from entry 4095 has a right-hand neighbour to read.
        for (int i = 0; i <= kSize; ++i)
            table_[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * kPi * i / kSize));
    }
    // `phase` in cycles, any value.
    float operator()(double phase) const {
        // The cast drops the fraction towards zero, so a negative phase leaves a negative
        // remainder: -0.25 gives whole 0 and remainder -0.25, and adding one cycle makes it 0.75.
        const auto whole = static_cast<int64_t>(phase);
        double wrapped = phase - static_cast<double>(whole);
        if (wrapped < 0.0) wrapped += 1.0;
        const double at = wrapped * kSize;
        const auto i = static_cast<size_t>(at);
        const auto u = static_cast<float>(at - static_cast<double>(i));
        // Blends the two nearest entries. Without this the table's steps would be heard as a faint
        // buzz on low notes, which linger on the same entry for several samples.
        return table_[i] + (table_[i + 1] - table_[i]) * u;
    }

private:
    std::array<float, kSize + 1> table_{};
};

// Built on the first call, once even if several threads arrive together, and constant afterwards.
// The renderers fetch the reference before their loop rather than once per sample.
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// xorshift32, seeded per sound so that every build of a clip is the same.
class Noise {
public:
    // Xorshift can't leave zero: a zero state shifts and xors to zero for ever and the noise would
    // be a constant. A zero seed is therefore replaced.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits give 0 to 16777215, which a float holds exactly. Dividing by 2^23 and
        // subtracting 1 maps them to -1 up to just under 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// Band-limited saw: the naive ramp with its jump smoothed (PolyBLEP), so high notes do not alias into
// a harsh fizz at the game's low sample rate.
class Saw {
public:
    // The increment is frequency over sample rate, in cycles: 440 Hz at 22050 is about 0.02. A
    // single subtraction wraps the phase, so the increment must stay below 1. The phase is
    // accumulated rather than computed from time, so the pitch can bend between samples without a
    // jump in the wave.
    float Next(double increment) {
        phase_ += increment;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return static_cast<float>(2.0 * phase_ - 1.0 - Blep(phase_, increment));
    }
    // In cycles, from 0 to below 1. Used to set several saws apart before the first sample.
    void SetPhase(double phase) { phase_ = phase; }

private:
    // Correction for the samples within one increment of the jump. Just after it, t = 0 returns -1
    // and the ramp's -1 becomes 0; just before it, t near 1 returns nearly 1 and the ramp's 1 also
    // becomes 0. So the wave passes through the middle instead of leaping, and one increment away
    // on either side the correction has faded to 0.
    static double Blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    double phase_ = 0.0;
};

// State-variable filter (topology-preserving form): stable while its cutoff moves.
class Svf {
public:
    // Recomputes coefficients and leaves the filter's memory alone, so it can be called mid-note
    // for a sweep. The tangent grows without bound as the cutoff nears half the sample rate, hence
    // the ceiling of 0.45 * rate, 9922 Hz at 22050. The floor on q keeps the division finite.
    // Because of the tangent, the sweeping voices call this once per 16 samples.
    void Set(float cutoff, float q, int rate) {
        const double fc = std::clamp(static_cast<double>(cutoff), 20.0, rate * 0.45);
        g_ = static_cast<float>(std::tan(kPi * fc / rate));
        k_ = 1.0f / std::max(q, 0.1f);
        a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    }
    struct Out {
        float low, band, high;
    };
    // Advances the filter by one sample and yields all three responses at once, so call it exactly
    // once per sample. The two stored values are integrator states and must be updated after both
    // outputs are known. The input always splits so that low + k * band + high gives it back.
    Out Process(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * (ic1_ + g_ * v3);
        const float v2 = ic2_ + g_ * v1;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    // With g at zero the low and band outputs stay silent, so Set has to come before the first
    // Process.
    float g_ = 0.0f, k_ = 1.0f, a1_ = 1.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// Rounds to the nearest sample: 0.003 s at 22050 is 66.15, so 66.
int Frames(double seconds, int rate) { return static_cast<int>(std::lround(seconds * rate)); }

// exp(-rate t) one sample at a time: a multiply instead of std::exp in every voice's inner loop.
class Decay {
public:
    // The per-sample factor is worked out in double, since it lies very close to 1 and its error
    // is compounded thousands of times. At 30 per second and 22050 Hz the level falls to 1/e after
    // 735 samples.
    Decay(float perSecond, int rate) : step_(static_cast<float>(std::exp(-static_cast<double>(perSecond) / rate))) {}
    // Returns the value before stepping, so the first call gives 1, the level at time zero. Call
    // it once per sample to keep it in step with the loop's time.
    float Next() {
        const float v = value_;
        value_ *= step_;
        return v;
    }

private:
    float value_ = 1.0f;
    float step_;
};

// A pitch bend of `semitones` as a frequency ratio; vibrato is a fraction of a semitone, where the
// straight line is as good as 2^(s/12) and far cheaper.
inline double Bend(float semitones) { return 1.0 + 0.057762265 * semitones; }

// tanh's shape for |x| up to 3, without its cost.
inline float SoftClip(float x) {
    // At x = 3 the formula gives 3 * 36 / 108 = 1 exactly. Past that it would climb above 1, so
    // the clamp is what holds the output within -1 to 1.
    const float c = std::clamp(x, -3.0f, 3.0f);
    return c * (27.0f + c * c) / (27.0f + 9.0f * c * c);
}

// Gain over a note: a linear attack, the voice's own body shape, then a release from wherever the
// body had got to when the gate closed. Squared release sounds natural and ends at exactly zero.
struct NoteShape {
    // All three are counts of samples. A note's buffer is gate + release long; the attack lies
    // inside that span and adds nothing to it.
    int gate;
    int release;
    int attack;
    // After the gate the live body is ignored and bodyAtGate takes over, so callers must pass the
    // value their body has at that sample or the level steps. The attack ramp keeps running
    // through the release: a pad with a 0.35 s attack gated at 0.2 s closes at 0.57 and fades from
    // there, without a jump to full. Halfway through the release the factor is 0.5 squared, a
    // quarter. An attack of zero skips the ramp and its division.
    float Level(int i, float body, float bodyAtGate) const {
        float level = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
        if (i < gate) return level * body;
        const float r = 1.0f - static_cast<float>(i - gate) / static_cast<float>(std::max(release, 1));
        return std::min(level, 1.0f) * bodyAtGate * std::max(r, 0.0f) * std::max(r, 0.0f);
    }
};

// Starts and ends a hit smoothly, so that neither a one-shot's first sample nor a hit's end steps.
void FadeEnds(std::vector<float>& out, int rate) {
    // One millisecond in and six out, 22 and 132 samples at 22050. Both are limited to the
    // buffer's length, and an empty buffer passes through with no division.
    const int in = std::min(static_cast<int>(out.size()), Frames(0.001, rate));
    for (int i = 0; i < in; ++i) out[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(in);
    const int n = std::min(static_cast<int>(out.size()), Frames(0.006, rate));
    for (int i = 0; i < n; ++i)
        out[out.size() - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(n);
}

std::vector<float> PluckNote(float f, const NoteShape& shape, int rate) {
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total), 0.0f);
    // The loop is delay + half a sample of averaging; read the delay line between samples to stay in tune.
    const double delay = std::max(2.0, rate / static_cast<double>(f) - 0.5);
    // Spare slots beyond the longest look-back. Together with the minimum delay of 2 they keep
    // both interpolated reads on samples already written, never on the slot about to be filled.
    const auto size = static_cast<size_t>(std::ceil(delay)) + 4;
    std::vector<float> line(size, 0.0f);
    // Seeded from the pitch, so a given note has the same attack every time while different notes
    // differ.
    Noise noise(static_cast<uint32_t>(f * 131.0f) + 7u);
    const int excite = static_cast<int>(std::ceil(delay));
    // Darker excitation for a softer, rounder pluck.
    std::vector<float> burst(static_cast<size_t>(excite));
    float lp = 0.0f, mean = 0.0f;
    for (float& b : burst) {
        lp += 0.45f * (noise.Next() - lp);
        b = lp;
        mean += lp;
    }
    mean /= static_cast<float>(excite);
    // Averaging neighbours does not weaken a constant offset, which would circulate with only the
    // slight loss to drain it. Removing the burst's mean keeps it out of the string.
    for (float& b : burst) b -= mean;
    // Low strings ring longer than high ones.
    const double ringSeconds = std::clamp(3.0 * 220.0 / f, 0.6, 3.0);
    // The gain per trip that brings the level down to 0.001 after f * ringSeconds trips. At 220 Hz
    // that is 660 trips in 3 s, or 0.9896 each. Between 220 and 1100 Hz the product stays 660, and
    // outside that range the limits on the ring time take over.
    const auto loss = static_cast<float>(std::pow(0.001, 1.0 / (f * ringSeconds)));
    size_t write = 0;
    float previous = 0.0f;
    for (int i = 0; i < total; ++i) {
        double readAt = static_cast<double>(write) - delay;
        while (readAt < 0.0) readAt += static_cast<double>(size);
        const auto r0 = static_cast<size_t>(readAt) % size;
        const size_t r1 = (r0 + 1) % size;
        const auto u = static_cast<float>(readAt - std::floor(readAt));
        const float delayed = line[r0] + (line[r1] - line[r0]) * u;
        const float fed = loss * 0.5f * (delayed + previous);
        previous = delayed;
        const float y = (i < excite ? burst[static_cast<size_t>(i)] : 0.0f) + fed;
        // The string stores the sample before the note's shape is applied. If the shaped value
        // were fed back, the envelope would compound on every trip.
        line[write] = y;
        write = (write + 1) % size;
        out[static_cast<size_t>(i)] = y * shape.Level(i, 1.0f, 1.0f);
    }
    return out;
}

// One sine bends the phase of another, and the amount of bend sets the brightness. The index
// starts at index + indexFloor and falls to the floor, so the note opens bright and mellows: the
// electric piano goes from 1.75 radians towards 0.25. A whole-number ratio keeps the overtones
// harmonic, while the bell's 3.5 sets them apart.
std::vector<float> FmNote(float f, const NoteShape& shape, int rate, float ratio, float index, float indexDecay,
                          float indexFloor, float ampDecay, float tine) {
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total));
    const SineTable& sine = Sine();
    const double dt = 1.0 / rate;
    const double tineFreq = f * 14.0;
    // The tine sits at 14 times the note and is left out where it would come too near half the
    // sample rate and fold back. At 22050 the limit is 8820 Hz, so notes from 630 Hz up go without
    // it.
    const bool withTine = tine > 0.0f && tineFreq < rate * 0.4;
    // The same curve that the Decay below steps through, evaluated at the gate, so the release
    // starts at the level the body has reached.
    const float bodyAtGate = std::exp(-ampDecay * static_cast<float>(shape.gate * dt));
    Decay indexFall(indexDecay, rate), tineFall(30.0f, rate), body(ampDecay, rate);
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        const float modIndex = index * indexFall.Next() + indexFloor;
        const float mod = modIndex * sine(f * ratio * t);
        // The sine takes cycles but the index is in radians, hence the division by two pi.
        float v = sine(f * t + mod / (2.0 * kPi));
        const float tineLevel = tineFall.Next();
        if (withTine) v += tine * tineLevel * sine(tineFreq * t);
        out[static_cast<size_t>(i)] = v * shape.Level(i, body.Next(), bodyAtGate);
    }
    return out;
}

// A sine with one overtone that is not a whole multiple, which gives the wooden knock. The
// overtone fades at 24 per second against the body's 5, so it colours the strike and soon leaves a
// plain tone.
std::vector<float> MarimbaNote(float f, const NoteShape& shape, int rate) {
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total));
    const SineTable& sine = Sine();
    const double dt = 1.0 / rate;
    const double partial = f * 3.93;
    const bool withPartial = partial < rate * 0.42;
    const float bodyAtGate = std::exp(-5.0f * static_cast<float>(shape.gate * dt));
    Decay partialFall(24.0f, rate), body(5.0f, rate);
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        float v = sine(f * t);
        const float partialLevel = partialFall.Next();
        if (withPartial) v += 0.35f * partialLevel * sine(partial * t);
        out[static_cast<size_t>(i)] = v * shape.Level(i, body.Next(), bodyAtGate);
    }
    return out;
}

// Saws through a low-pass; `detuneCents` spreads the copies, `vibrato` is a depth in semitones.
std::vector<float> SawEnsemble(float f, const NoteShape& shape, int rate, int copies, float detuneCents, float cutoff,
                               float q, float vibrato, float vibratoDelay, float sustainDecay) {
    // The arrays below hold three saws, so copies must be 1 to 3.
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total));
    const SineTable& sine = Sine();
    std::array<Saw, 3> saws;
    std::array<double, 3> ratios{};
    for (int c = 0; c < copies; ++c) {
        // Spreads the copies evenly about the true pitch: three at 10 cents get -10, 0 and +10,
        // two at 8 cents get -8 and +8. A single copy is handled apart, as copies - 1 would divide
        // by zero.
        const float spread =
            copies == 1 ? 0.0f : detuneCents * (2.0f * static_cast<float>(c) / static_cast<float>(copies - 1) - 1.0f);
        ratios[static_cast<size_t>(c)] = std::pow(2.0, spread / 1200.0);
        // Staggered starts keep the jumps of the saws from lining up in one large spike on the
        // first cycles.
        saws[static_cast<size_t>(c)].SetPhase(0.31 * c);
    }
    Svf filter;
    filter.Set(cutoff, q, rate);
    const double dt = 1.0 / rate;
    const float gain = 1.0f / static_cast<float>(copies);
    const float bodyAtGate = std::exp(-sustainDecay * static_cast<float>(shape.gate * dt));
    Decay body(sustainDecay, rate);
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        const auto tf = static_cast<float>(t);
        double bend = 1.0;
        if (vibrato > 0.0f && tf > vibratoDelay) {
            // The depth grows from zero over a third of a second. Starting at zero matters because
            // the vibrato sine runs from the start of the note and may be anywhere in its swing
            // when the delay ends.
            const float depth = vibrato * std::min(1.0f, (tf - vibratoDelay) * 3.0f);
            bend = Bend(depth * sine(5.2 * t));
        }
        float v = 0.0f;
        for (int c = 0; c < copies; ++c)
            v += saws[static_cast<size_t>(c)].Next(f * ratios[static_cast<size_t>(c)] * bend * dt);
        out[static_cast<size_t>(i)] = filter.Process(v * gain).low * shape.Level(i, body.Next(), bodyAtGate);
    }
    return out;
}

std::vector<float> BrassNote(float f, const NoteShape& shape, int rate) {
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total));
    const SineTable& sine = Sine();
    Saw a, b;
    // Half a cycle apart, and the second saw runs 1.003 times as fast, about 5 cents sharp, so the
    // pair slowly drifts and the tone keeps moving.
    b.SetPhase(0.5);
    Svf filter;
    const double dt = 1.0 / rate;
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        const auto tf = static_cast<float>(t);
        // The filter opens with the breath and settles: the "blat" of a horn.
        if (i % 16 == 0) {
            // Rises to 1 in 60 ms, then settles towards 0.45; both branches give 1 where they
            // meet. For 440 Hz the cutoff goes from 528 Hz up to 2948 and back towards 1617. The
            // first pass through the loop sets the filter before it is used.
            const float open = tf < 0.06f ? tf / 0.06f : 0.45f + 0.55f * std::exp(-(tf - 0.06f) * 5.0f);
            filter.Set(std::min(f * (1.2f + 5.5f * open), 7000.0f), 0.9f, rate);
        }
        double bend = 1.0;
        if (tf > 0.3f) bend = Bend(0.12f * std::min(1.0f, (tf - 0.3f) * 2.0f) * sine(5.0 * t));
        const float v = 0.5f * (a.Next(f * bend * dt) + b.Next(f * 1.003 * bend * dt));
        out[static_cast<size_t>(i)] = filter.Process(v).low * shape.Level(i, 1.0f, 1.0f);
    }
    return out;
}

std::vector<float> LeadNote(float f, const NoteShape& shape, int rate) {
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total));
    const SineTable& sine = Sine();
    Saw a, b;
    b.SetPhase(0.3);  // two saws a third of a cycle apart make a pulse of width 0.3
    Svf filter;
    filter.Set(std::min(f * 8.0f, 6000.0f), 0.8f, rate);
    const double dt = 1.0 / rate;
    // Matches the settling curve in the loop, which sinks from 1 towards 0.8 and holds there.
    const float bodyAtGate = 0.8f + 0.2f * std::exp(-4.0f * static_cast<float>(shape.gate * dt));
    Decay settle(4.0f, rate);
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        const auto tf = static_cast<float>(t);
        double bend = 1.0;
        if (tf > 0.22f) bend = Bend(0.15f * std::min(1.0f, (tf - 0.22f) * 3.0f) * sine(5.5 * t));
        const double inc = f * bend * dt;
        // Subtracting cancels the two ramps and leaves a pulse: halved, it is 0.7 for 0.3 of the
        // cycle and -0.3 for the rest, which averages to zero. Both saws need the same increment,
        // or the pulse width would wander.
        const float v = 0.5f * (a.Next(inc) - b.Next(inc));
        out[static_cast<size_t>(i)] = filter.Process(v).low * shape.Level(i, 0.8f + 0.2f * settle.Next(), bodyAtGate);
    }
    return out;
}

std::vector<float> FluteNote(float f, const NoteShape& shape, int rate) {
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total));
    const SineTable& sine = Sine();
    // Noise for the breath, seeded by whole hertz and filtered in a band an octave above the note.
    Noise noise(static_cast<uint32_t>(f) * 17u + 3u);
    Svf breath;
    breath.Set(f * 2.0f, 2.0f, rate);
    const double dt = 1.0 / rate;
    double phase = 0.0;
    Decay chiffFall(25.0f, rate);
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        const auto tf = static_cast<float>(t);
        double bend = 1.0;
        if (tf > 0.2f) bend = Bend(0.18f * std::min(1.0f, (tf - 0.2f) * 2.5f) * sine(5.0 * t));
        // Summed step by step because the pitch bends: multiplying a changing frequency by the
        // time would make the phase leap. The overtones use multiples of this same phase and so
        // stay locked to it.
        phase += f * bend * dt;
        float v = sine(phase) + 0.22f * sine(2.0 * phase) + 0.06f * sine(3.0 * phase);
        // Breath noise starts at 0.37 and drops quickly to a steady 0.12, which marks the start of
        // each note.
        const float chiff = 0.12f + 0.25f * chiffFall.Next();
        v += chiff * breath.Process(noise.Next()).band;
        out[static_cast<size_t>(i)] = v * shape.Level(i, 1.0f, 1.0f);
    }
    return out;
}

std::vector<float> BassNote(float f, const NoteShape& shape, int rate) {
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total));
    const SineTable& sine = Sine();
    Saw saw;
    Svf filter;
    const double dt = 1.0 / rate;
    const float bodyAtGate = 0.75f + 0.25f * std::exp(-6.0f * static_cast<float>(shape.gate * dt));
    Decay settle(6.0f, rate);
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        const auto tf = static_cast<float>(t);
        // The cutoff falls from f * 1.5 + 1100 towards f * 1.5, giving a pluck at the front: for
        // 55 Hz, from 1182 Hz towards 82. It is refreshed at sample 0, so the filter is ready for
        // its first use.
        if (i % 16 == 0) filter.Set(f * 1.5f + 1100.0f * std::exp(-tf * 14.0f), 1.3f, rate);
        const float v = 0.6f * saw.Next(f * dt) + 0.7f * sine(f * t);
        // Saturated before shaping, so the amount of drive stays the same while the note fades.
        out[static_cast<size_t>(i)] =
            SoftClip(1.3f * filter.Process(v).low) * shape.Level(i, 0.75f + 0.25f * settle.Next(), bodyAtGate);
    }
    return out;
}

std::vector<float> SubBassNote(float f, const NoteShape& shape, int rate) {
    const int total = shape.gate + shape.release;
    std::vector<float> out(static_cast<size_t>(total));
    const SineTable& sine = Sine();
    const double dt = 1.0 / rate;
    const float bodyAtGate = 0.7f + 0.3f * std::exp(-2.0f * static_cast<float>(shape.gate * dt));
    Decay settle(2.0f, rate);
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        const double phase = f * t;
        const double wrapped = phase - std::floor(phase);
        // A triangle from the distance to mid-cycle: -1 at phase 0, 0 at a quarter, 1 at a half.
        // It starts at its lowest point, and the attack ramp hides that step.
        const auto tri = static_cast<float>(1.0 - 4.0 * std::fabs(wrapped - 0.5));
        const float v = 0.55f * sine(phase) + 0.35f * tri + 0.1f * sine(2.0 * phase);
        out[static_cast<size_t>(i)] = v * shape.Level(i, 0.7f + 0.3f * settle.Next(), bodyAtGate);
    }
    return out;
}

// A drum body: a sine whose pitch falls from `from` to `to` at `fall` per second, decaying at `decay`.
void AddDrop(std::vector<float>& out, int rate, float from, float to, float fall, float decay, float gain) {
    // The phase is summed because the frequency changes on every sample. For the kick, 160 Hz has
    // fallen to 48 + 112 * exp(-1.4) = 76 Hz after 50 ms. The result is added to the buffer, so
    // layers can come in any order.
    double phase = 0.0;
    const SineTable& sine = Sine();
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(static_cast<double>(i) / rate);
        const float f = to + (from - to) * std::exp(-fall * t);
        phase += f / static_cast<double>(rate);
        out[i] += gain * std::exp(-decay * t) * sine(phase);
    }
}

enum class Band { Low, Band, High };

// Filtered noise with an attack and an exponential decay.
void AddNoise(std::vector<float>& out, int rate, Band band, float cutoff, float q, float attack, float decay,
              float gain, uint32_t seed) {
    // Each layer has its own generator and filter. Distinct seeds keep two layers of one drum from
    // being the same noise.
    Noise noise(seed);
    Svf filter;
    filter.Set(cutoff, q, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(static_cast<double>(i) / rate);
        const Svf::Out o = filter.Process(noise.Next());
        const float v = band == Band::Low ? o.low : band == Band::Band ? o.band : o.high;
        // An attack of zero means full level from the first sample and avoids dividing by zero.
        const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
        out[i] += gain * rise * std::exp(-decay * t) * v;
    }
}

}  // namespace

// How far a note rings beyond its gate, in samples. Note uses it for the buffer length, so whoever
// places notes must expect gate plus this many samples.
int Voices::ReleaseFrames(Voice voice, int rate) {
    switch (voice) {
        case Voice::Pluck:
            return Frames(0.08, rate);
        case Voice::EPiano:
            return Frames(0.3, rate);
        case Voice::Bell:
            return Frames(0.6, rate);
        case Voice::Marimba:
            return Frames(0.08, rate);
        case Voice::Pad:
            return Frames(0.7, rate);
        case Voice::Strings:
            return Frames(0.45, rate);
        case Voice::Brass:
            return Frames(0.16, rate);
        case Voice::Lead:
            return Frames(0.1, rate);
        case Voice::Flute:
            return Frames(0.15, rate);
        case Voice::Bass:
            return Frames(0.06, rate);
        case Voice::SubBass:
            return Frames(0.09, rate);
    }
    // Reached only by a value that matches none of the cases above.
    return Frames(0.1, rate);
}

// The result is gate + ReleaseFrames samples long: a pluck gated for 11025 samples at 22050
// returns 11025 + 1764 = 12789. The gate must not be negative and the frequency must be above
// zero. Voices that need a slower start than the default 3 ms build their own shape and keep the
// same release.
std::vector<float> Voices::Note(Voice voice, float frequency, int gate, int rate) {
    const NoteShape quick{gate, ReleaseFrames(voice, rate), Frames(0.003, rate)};
    switch (voice) {
        case Voice::Pluck:
            return PluckNote(frequency, quick, rate);
        case Voice::EPiano:
            return FmNote(frequency, quick, rate, 1.0f, 1.5f, 3.0f, 0.25f, 1.1f, 0.12f);
        case Voice::Bell:
            // The final zero switches the tine off.
            return FmNote(frequency, quick, rate, 3.5f, 2.6f, 4.0f, 0.3f, 2.4f, 0.0f);
        case Voice::Marimba:
            return MarimbaNote(frequency, quick, rate);
        case Voice::Pad:
            // With an attack of 0.35 s, a pad gated sooner than that starts its release before
            // reaching full level.
            return SawEnsemble(frequency, {gate, quick.release, Frames(0.35, rate)}, rate, 2, 8.0f,
                               std::min(frequency * 5.0f, 2500.0f), 0.7f, 0.0f, 0.0f, 0.0f);
        case Voice::Strings:
            return SawEnsemble(frequency, {gate, quick.release, Frames(0.18, rate)}, rate, 3, 10.0f,
                               std::min(frequency * 7.0f, 4200.0f), 0.7f, 0.1f, 0.25f, 0.0f);
        case Voice::Brass:
            return BrassNote(frequency, {gate, quick.release, Frames(0.03, rate)}, rate);
        case Voice::Lead:
            return LeadNote(frequency, {gate, quick.release, Frames(0.008, rate)}, rate);
        case Voice::Flute:
            return FluteNote(frequency, {gate, quick.release, Frames(0.05, rate)}, rate);
        case Voice::Bass:
            return BassNote(frequency, {gate, quick.release, Frames(0.004, rate)}, rate);
        case Voice::SubBass:
            return SubBassNote(frequency, {gate, quick.release, Frames(0.012, rate)}, rate);
    }
    return {};
}

// Drums have a fixed length in seconds and take no gate. The helpers add to the buffer, so it must
// be sized and zeroed first, and any saturation has to follow the last layer.
std::vector<float> Voices::Hit(Drum drum, int rate) {
    auto sized = [rate](double seconds) {
        return std::vector<float>(static_cast<size_t>(Frames(seconds, rate)), 0.0f);
    };
    std::vector<float> out;
    switch (drum) {
        case Drum::Kick:
            out = sized(0.42);
            AddDrop(out, rate, 160.0f, 48.0f, 28.0f, 7.0f, 1.0f);
            // A click that is down to 2 per cent after 10 ms, giving the low body an audible
            // front.
            AddNoise(out, rate, Band::Low, 3000.0f, 0.7f, 0.0f, 400.0f, 0.5f, 11u);
            // Rounds off the peaks and bounds the sum of both layers within -1 to 1.
            for (float& s : out) s = std::tanh(1.6f * s);
            break;
        case Drum::Snare:
            out = sized(0.26);
            AddDrop(out, rate, 240.0f, 180.0f, 30.0f, 22.0f, 0.55f);
            AddNoise(out, rate, Band::High, 1400.0f, 0.7f, 0.0f, 15.0f, 0.8f, 23u);
            break;
        case Drum::Clap:
            out = sized(0.3);
            // Three bursts 11 ms apart imitate several hands. The first two die quickly and the
            // last rings on as the tail.
            for (int burst = 0; burst < 3; ++burst) {
                std::vector<float> part = sized(0.3 - 0.011 * burst);
                AddNoise(part, rate, Band::Band, 1300.0f, 1.1f, 0.0f, burst == 2 ? 16.0f : 120.0f, 0.9f,
                         31u + static_cast<uint32_t>(burst));
                const auto at = static_cast<size_t>(Frames(0.011 * burst, rate));
                // Start and length are rounded to samples separately, so both ends are checked.
                for (size_t i = 0; i + at < out.size() && i < part.size(); ++i) out[i + at] += part[i];
            }
            break;
        case Drum::HatClosed:
            out = sized(0.07);
            AddNoise(out, rate, Band::High, 6500.0f, 0.8f, 0.0f, 65.0f, 0.7f, 41u);
            break;
        case Drum::HatOpen:
            out = sized(0.36);
            AddNoise(out, rate, Band::High, 6000.0f, 0.8f, 0.0f, 9.0f, 0.6f, 43u);
            break;
        case Drum::Shaker:
            out = sized(0.12);
            AddNoise(out, rate, Band::High, 5000.0f, 0.9f, 0.018f, 32.0f, 0.6f, 47u);
            break;
        case Drum::Rim:
            out = sized(0.06);
            AddDrop(out, rate, 1750.0f, 1700.0f, 1.0f, 70.0f, 0.6f);
            AddNoise(out, rate, Band::Band, 2500.0f, 2.0f, 0.0f, 90.0f, 0.6f, 53u);
            break;
        case Drum::TomLow:
            out = sized(0.45);
            AddDrop(out, rate, 120.0f, 88.0f, 9.0f, 8.0f, 1.0f);
            AddNoise(out, rate, Band::Low, 900.0f, 0.7f, 0.0f, 40.0f, 0.3f, 59u);
            break;
        case Drum::TomHigh:
            out = sized(0.38);
            AddDrop(out, rate, 185.0f, 135.0f, 9.0f, 9.0f, 1.0f);
            AddNoise(out, rate, Band::Low, 1200.0f, 0.7f, 0.0f, 40.0f, 0.3f, 61u);
            break;
        case Drum::Taiko:
            out = sized(0.85);
            AddDrop(out, rate, 95.0f, 58.0f, 6.0f, 4.5f, 1.0f);
            AddNoise(out, rate, Band::Low, 320.0f, 0.8f, 0.0f, 18.0f, 0.6f, 67u);
            for (float& s : out) s = std::tanh(1.3f * s);
            break;
        case Drum::Crash:
            out = sized(1.7);
            AddNoise(out, rate, Band::High, 3200.0f, 0.6f, 0.002f, 2.6f, 0.5f, 71u);
            AddNoise(out, rate, Band::Band, 5200.0f, 1.5f, 0.002f, 3.5f, 0.3f, 73u);
            break;
        case Drum::Boom:
            out = sized(2.2);
            AddDrop(out, rate, 75.0f, 30.0f, 1.6f, 2.1f, 1.0f);
            AddNoise(out, rate, Band::Low, 180.0f, 0.8f, 0.004f, 3.0f, 0.9f, 79u);
            for (float& s : out) s = std::tanh(1.4f * s);
            break;
        // Written out because the filter must sweep, which AddNoise can't do. The swell is a half
        // sine, squared, that peaks at mid-clip, 0.65 s in, and carries the cutoff from 250 Hz up
        // to 2850 and back. The braces scope the locals, since later code in a switch may not jump
        // past their initialisation.
        case Drum::Whoosh: {
            out = sized(1.3);
            Noise noise(83u);
            Svf filter;
            const size_t n = out.size();
            for (size_t i = 0; i < n; ++i) {
                const auto u = static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
                const float swell = std::sin(static_cast<float>(kPi) * u);
                if (i % 16 == 0) filter.Set(250.0f + 2600.0f * swell * swell, 1.6f, rate);
                out[i] = swell * swell * filter.Process(noise.Next()).band;
            }
            break;
        }
    }
    // Needed because several decays are cut short: the kick's sine is still at about 5 per cent
    // after 0.42 s and would end in a click.
    FadeEnds(out, rate);
    return out;
}

}  // namespace bw::audio
