// A sound in memory: interleaved 32-bit float PCM, a channel count and a sample rate. Clips are
// shared, read-only once built; the synthesiser makes the game's clips from code.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace bw {

class AudioClip {
public:
    // A silent clip of `samples` frames; null (logged) for a negative length, no channels or no rate.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Frames: one sample of every channel.
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Seconds.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    // Distinguishes clips for back ends that keep device buffers; never reused within a run.
    uint64_t id() const { return id_; }

    // Interleaved samples, frame after frame.
    std::span<const float> data() const { return data_; }
    std::span<float> data() { return data_; }
    // Copies interleaved samples in from frame `offsetSamples`; false (logged) when they do not fit.
    bool SetData(std::span<const float> interleaved, int offsetSamples);
    // Copies interleaved samples out from frame `offsetSamples`; false (logged) when the clip is too short.
    bool GetData(std::span<float> interleaved, int offsetSamples) const;

private:
    struct Key {};

public:
    AudioClip(Key, std::string name, int samples, int channels, int frequency);

private:
    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    uint64_t id_;
    std::vector<float> data_;
};

}  // namespace bw
