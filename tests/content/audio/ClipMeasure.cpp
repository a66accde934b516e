/*
 * Reduces a clip to a few numbers that tests can hold to limits, and writes clips out as WAV files
 * for listening. Of() makes several passes over the samples, for level, brightness, the loop seam
 * and quiet stretches, and most of the later figures are divided by the overall RMS found first.
 * For a clip with several channels only the first is measured, by stepping through the interleaved
 * data, whereas WriteWav stores every channel.
 */
#include "tests/content/audio/ClipMeasure.h"

#include "engine/audio/AudioClip.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace bw::test {

namespace {

// The range from..to counts frames, and stride turns a frame into an index of the first channel.
// An empty range gives 0 instead of dividing by zero.
double Rms(std::span<const float> data, size_t from, size_t to, size_t stride) {
    double energy = 0.0;
    size_t n = 0;
    for (size_t i = from; i < to; ++i, ++n) {
        const double v = data[i * stride];
        energy += v * v;
    }
    return n ? std::sqrt(energy / static_cast<double>(n)) : 0.0;
}

}  // namespace

ClipMeasure ClipMeasure::Of(const AudioClip& clip) {
    ClipMeasure m;
    const auto data = clip.data();
    const auto stride = static_cast<size_t>(clip.channels());
    const auto frames = static_cast<size_t>(clip.samples());
    // One frame has no difference to its neighbour and no seam, so such clips keep the default
    // values.
    if (frames < 2) return m;
    double sum = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const float v = data[i * stride];
        // Needed as a separate flag because std::max keeps the old peak when v is NaN, so the peak
        // alone would not reveal it.
        if (!std::isfinite(v)) m.finite = false;
        m.peak = std::max(m.peak, std::fabs(v));
        sum += v;
    }
    m.mean = static_cast<float>(sum / static_cast<double>(frames));
    m.rms = static_cast<float>(Rms(data, 0, frames, stride));

    double diffEnergy = 0.0;
    for (size_t i = 1; i < frames; ++i) {
        const double d = data[i * stride] - data[(i - 1) * stride];
        diffEnergy += d * d;
    }
    const double diffRms = std::sqrt(diffEnergy / static_cast<double>(frames - 1));
    m.brightness = m.rms > 0.0f ? static_cast<float>(diffRms / m.rms) : 0.0f;

    // How well each sample is foretold by the two before it (the second difference), across the
    // seam and within 20 ms either side of it. Music is smooth at this scale; a cut is not.
    const size_t side = std::min(frames / 2, static_cast<size_t>(clip.frequency() / 50));
    auto at = [&](size_t i) { return static_cast<double>(data[(i % frames) * stride]); };
    auto curve = [&](size_t i) { return at(i + 2) - 2.0 * at(i + 1) + at(i); };  // i, i+1, i+2 wrapping
    double localEnergy = 0.0;
    size_t localCount = 0;
    // Stopping at i + 2 < side keeps both curves inside their own stretch, so the jump at the seam
    // never enters the average it is compared with.
    for (size_t i = 0; i + 2 < side; ++i) {
        const double a = curve(i);
        const double b = curve(frames - side + i);
        localEnergy += a * a + b * b;
        localCount += 2;
    }
    const double localRms = std::sqrt(localEnergy / static_cast<double>(std::max<size_t>(localCount, 1)));
    // Only these two curves span the wrap: one reads the last two samples and the first, the other
    // the last sample and the first two.
    const double seam = std::max(std::fabs(curve(frames - 2)), std::fabs(curve(frames - 1)));
    m.seamRatio = static_cast<float>(seam / std::max(localRms, 1e-6));

    const size_t second = std::min(frames / 2, static_cast<size_t>(clip.frequency()));
    const double head = Rms(data, 0, second, stride);
    const double tail = Rms(data, frames - second, frames, stride);
    m.seamLoudness = head > 0.0 ? static_cast<float>(tail / head) : 0.0f;

    // A twentieth of a second, at least one frame. Frames left over after the last whole window
    // are not measured here.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(clip.frequency() / 20));
    double quietest = m.rms;
    for (size_t from = 0; from + window <= frames; from += window) {
        quietest = std::min(quietest, Rms(data, from, from + window, stride));
    }
    m.quietestWindow = m.rms > 0.0f ? static_cast<float>(quietest / m.rms) : 0.0f;
    return m;
}

std::string ClipMeasure::Describe() const {
    return fmt::format("peak {:.3f} rms {:.4f} mean {:+.5f} seam {:.2f} seamLoud {:.2f} quiet {:.2f} bright {:.3f}",
                       peak, rms, mean, seamRatio, seamLoudness, quietestWindow, brightness);
}

bool WriteWav(const AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto data = clip.data();
    const auto channels = static_cast<uint16_t>(clip.channels());
    const auto rate = static_cast<uint32_t>(clip.frequency());
    const auto bytes = static_cast<uint32_t>(data.size() * 2);
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : data) {
        // Clamping first keeps loud samples from overflowing 16 bits: 1.5 is stored as 32767 and
        // -1.5 as -32767.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<uint16_t>(v));
    }
    return static_cast<bool>(out);
}

}  // namespace bw::test
