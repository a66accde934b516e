/*
 * Keeps a clip as one flat vector of samples x channels floats, zero-filled at construction, and
 * copies interleaved blocks in and out of it. Create checks the arguments before anything is
 * allocated. SetData and GetData turn a frame offset into a float index and copy nothing at all
 * when the block would run past the end.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <atomic>

namespace bw {

namespace {
// Atomic, so clips built on several threads at once still draw different ids; the first is 1.
std::atomic<uint64_t> g_nextClipId{1};
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    if (samples < 0 || channels < 1 || frequency < 1) {
        Debug::LogErrorf("AudioClip '{}': cannot make {} frames of {} channels at {} Hz", name, samples, channels,
                         frequency);
        return nullptr;
    }
    // make_shared needs a public constructor; the Key argument, a private type, marks it as meant
    // for this call.
    return std::make_shared<AudioClip>(Key{}, std::move(name), samples, channels, frequency);
}

AudioClip::AudioClip(Key, std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(samples),
      channels_(channels),
      frequency_(frequency),
      id_(g_nextClipId++),
      data_(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0.0f) {}

bool AudioClip::SetData(std::span<const float> interleaved, int offsetSamples) {
    // Clamped because a negative offset cast to size_t would become huge; the test below still
    // refuses it. Frame 100 of a stereo clip is index 200.
    const size_t start = static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(channels_);
    if (offsetSamples < 0 || start + interleaved.size() > data_.size()) {
        Debug::LogErrorf("AudioClip '{}': {} samples at frame {} do not fit in {} frames", name_, interleaved.size(),
                         offsetSamples, samples_);
        return false;
    }
    std::copy(interleaved.begin(), interleaved.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

bool AudioClip::GetData(std::span<float> interleaved, int offsetSamples) const {
    const size_t start = static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(channels_);
    if (offsetSamples < 0 || start + interleaved.size() > data_.size()) {
        Debug::LogErrorf("AudioClip '{}': cannot read {} samples at frame {} of {} frames", name_, interleaved.size(),
                         offsetSamples, samples_);
        return false;
    }
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), interleaved.size(), interleaved.begin());
    return true;
}

}  // namespace bw
