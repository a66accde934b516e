// The device-facing side of audio: voices that play clips, and the listener. The engine's sources talk
// only to this, so a real device (OpenAL) and the headless null back end are interchangeable.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace bw {

class AudioClip;

// One playing clip on the back end. 0 is no voice; a back end never hands out the same id twice.
using AudioVoice = uint32_t;

enum class AudioRolloffMode {
    Logarithmic,  // full volume within minDistance, then minDistance / distance, held from maxDistance on
    Linear,       // falls in a straight line from full at minDistance to silent at maxDistance
};

// Everything a voice needs to know each frame. Volumes are the source's own; the back end applies
// the listener's master volume and the distance attenuation.
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;  // playback rate; negative plays backwards
    bool loop = false;
    bool paused = false;
    float spatialBlend = 0.0f;  // 0: heard the same everywhere, 1: fully positional
    Vector3 position;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1.0f;
};

struct ListenerSettings {
    Vector3 position;
    Quaternion rotation;
    float volume = 1.0f;  // master volume
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;

    // Starts `clip` `offset` seconds in; 0 (logged by the back end) when it cannot play.
    virtual AudioVoice Start(std::shared_ptr<const AudioClip> clip, float offset, const VoiceSettings& settings) = 0;
    virtual void Apply(AudioVoice voice, const VoiceSettings& settings) = 0;
    virtual void Seek(AudioVoice voice, float seconds) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    // True from Start until the clip ends (a looping one never does) or Stop; paused voices still play.
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not playing.
    virtual float Position(AudioVoice voice) const = 0;

    virtual void SetListener(const ListenerSettings& listener) = 0;
    // Once a frame, with the real seconds since the last call. A device plays on its own clock and
    // only tidies up here; the null back end moves its voices on by this much.
    virtual void Advance(float seconds) = 0;
};

}  // namespace bw
