// What a device put out, for tests that listen: interleaved frames, with loudness and a rough pitch
// (zero crossings a second) per channel or over all of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace bw::test {

class RenderedSound {
public:
    RenderedSound(std::vector<float> interleaved, int channels, int sampleRate)
        : samples_(std::move(interleaved)), channels_(channels), rate_(sampleRate) {}

    int frames() const { return static_cast<int>(samples_.size()) / channels_; }
    float seconds() const { return static_cast<float>(frames()) / static_cast<float>(rate_); }
    float at(int frame, int channel) const { return samples_[static_cast<size_t>(frame * channels_ + channel)]; }

    // The stretch from `from` to `to` seconds.
    RenderedSound Slice(float from, float to) const {
        const int first = std::clamp(static_cast<int>(from * static_cast<float>(rate_)), 0, frames());
        const int last = std::clamp(static_cast<int>(to * static_cast<float>(rate_)), first, frames());
        return RenderedSound(
            std::vector<float>(samples_.begin() + first * channels_, samples_.begin() + last * channels_), channels_,
            rate_);
    }

    // Root mean square of one channel, or of every channel together for -1.
    float Rms(int channel = -1) const {
        double sum = 0.0;
        size_t n = 0;
        ForEach(channel, [&](float s) {
            sum += static_cast<double>(s) * s;
            ++n;
        });
        return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
    }

    float Peak(int channel = -1) const {
        float peak = 0.0f;
        ForEach(channel, [&](float s) { peak = std::max(peak, std::fabs(s)); });
        return peak;
    }

    // Sign changes a second on one channel, ignoring wobbles inside a small band around zero.
    float CrossingRate(int channel = 0, float band = 1e-3f) const {
        int crossings = 0;
        int sign = 0;
        for (int f = 0; f < frames(); ++f) {
            const float s = at(f, channel);
            const int now = s > band ? 1 : (s < -band ? -1 : 0);
            if (now == 0) continue;
            if (sign != 0 && now != sign) ++crossings;
            sign = now;
        }
        return seconds() > 0.0f ? static_cast<float>(crossings) / seconds() : 0.0f;
    }

private:
    template <class Fn>
    void ForEach(int channel, Fn&& fn) const {
        for (size_t i = 0; i < samples_.size(); ++i) {
            if (channel < 0 || static_cast<int>(i % static_cast<size_t>(channels_)) == channel) fn(samples_[i]);
        }
    }

    std::vector<float> samples_;
    int channels_;
    int rate_;
};

}  // namespace bw::test
