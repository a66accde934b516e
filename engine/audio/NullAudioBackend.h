// The headless audio device: voices make no sound but their playback time runs, so the game's sounds
// start, loop, pause and end as they would on a device, and tests can read how loud each would be.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace bw {

class NullAudioBackend final : public AudioBackend {
public:
    std::string_view name() const override { return "null"; }

    AudioVoice Start(std::shared_ptr<const AudioClip> clip, float offset, const VoiceSettings& settings) override;
    void Apply(AudioVoice voice, const VoiceSettings& settings) override;
    void Seek(AudioVoice voice, float seconds) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    float Position(AudioVoice voice) const override;
    void SetListener(const ListenerSettings& listener) override { listener_ = listener; }
    // Every unpaused voice moves on by `seconds` x pitch; those that pass their end stop.
    void Advance(float seconds) override;

    size_t voiceCount() const { return voices_.size(); }
    const VoiceSettings* SettingsOf(AudioVoice voice) const;
    const std::shared_ptr<const AudioClip>* ClipOf(AudioVoice voice) const;
    // The clips of the live voices, oldest first.
    std::vector<std::shared_ptr<const AudioClip>> clips() const;
    const ListenerSettings& listener() const { return listener_; }
    // How loud the voice would be at the listener: its volume x master volume x distance attenuation.
    float HeardVolume(AudioVoice voice) const;

    // Distance attenuation of a fully positional voice, 0..1.
    static float DistanceGain(const VoiceSettings& settings, float distance);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        float position = 0.0f;
    };

    std::map<AudioVoice, Voice> voices_;
    ListenerSettings listener_;
    AudioVoice nextVoice_ = 1;
};

}  // namespace bw
