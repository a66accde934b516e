// The sound card, through OpenAL Soft: one device buffer per clip, a pool of AL sources as voices, and
// the listener. A loopback device mixes into memory instead, one frame's worth per Advance, so the
// real mixer can be heard by tests and tools without a sound card.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class OpenAlAudioBackend final : public AudioBackend {
public:
    // The named playback device, or the system's default for an empty name; null (logged) when it
    // cannot be opened.
    static std::unique_ptr<OpenAlAudioBackend> Open(std::string_view device = {});
    // A device with no output that mixes stereo floats at `sampleRate` as its clock is advanced; null
    // (logged) when the library has no loopback devices or cannot mix at that rate.
    static std::unique_ptr<OpenAlAudioBackend> OpenLoopback(int sampleRate = 44100);

    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    std::string_view name() const override { return "openal"; }

    AudioVoice Start(std::shared_ptr<const AudioClip> clip, float offset, const VoiceSettings& settings) override;
    void Apply(AudioVoice voice, const VoiceSettings& settings) override;
    void Seek(AudioVoice voice, float seconds) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    float Position(AudioVoice voice) const override;
    void SetListener(const ListenerSettings& listener) override;
    // Frees the sources of voices that have ended and the buffers of clips nobody holds any more; a
    // loopback device also mixes `seconds` of output here.
    void Advance(float seconds) override;

    // What the device calls itself.
    const std::string& deviceName() const;
    bool loopback() const;
    // Output frames a second.
    int sampleRate() const;
    // Voices started and not yet ended or stopped.
    size_t voiceCount() const;
    // Clips with a device buffer.
    size_t bufferCount() const;

    // Loopback only: mixes `frames` more frames now and keeps them.
    void Render(int frames);
    // Loopback only: the interleaved stereo output mixed since the last call, left sample first.
    std::vector<float> TakeRendered();

private:
    struct Device;
    struct Key {};

public:
    OpenAlAudioBackend(Key, std::unique_ptr<Device> device);

private:
    std::unique_ptr<Device> d_;
};

// The game's way in: the default device (or the named one) as an audio back end, or null (logged) so
// the caller keeps the null back end.
std::unique_ptr<AudioBackend> CreateOpenAlBackend(std::string_view device = {});

}  // namespace bw
