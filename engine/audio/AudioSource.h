// Plays clips from an object: one clip of its own (which may loop) and any number of one-shots on
// top. Positional when spatialBlend is above 0. Playback runs in real time, as on a sound device,
// so a frozen game (time scale 0) still hears its menus; AudioListener::pause holds it instead.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace bw {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    // Plays the clip each time the component is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    float volume() const { return volume_; }
    void SetVolume(float value);
    float pitch() const { return pitch_; }
    void SetPitch(float value);
    bool mute() const { return mute_; }
    void SetMute(bool value) { mute_ = value; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float value);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float value);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float value);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    float dopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float value);
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }

    // Starts the clip from `time` (0 after a Stop or the clip's end; where it was after a Pause);
    // a clip already playing starts over. Logged and ignored on a disabled source or without a clip.
    void Play();
    // Stops the clip and every one-shot and rewinds.
    void Stop();
    // Holds the clip and the one-shots where they are; Play or UnPause goes on.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is playing, at volume x volumeScale; it never loops.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // The clip or a one-shot is playing (and the source is not paused).
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    // The back end's voice of the clip, 0 when it is not playing: for back-end tests and tools.
    AudioVoice voice() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        AudioVoice voice;
        float volumeScale;
    };
    // What is playing now: never copied along with the settings.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
        AudioVoice voice = 0;
        std::vector<OneShot> oneShots;
        bool paused = false;
        float startTime = 0.0f;  // where the next Play starts when no voice is live
    };

    VoiceSettings Settings(float volumeScale, bool loop) const;
    // Once a frame: forgets voices that have ended and hands the current settings to the rest.
    void Refresh(AudioBackend& backend);
    void ApplyAll(AudioBackend& backend);
    // The back end is being replaced: stop on the old one and forget.
    void DropVoices(AudioBackend& backend);
    bool Live(AudioVoice voice) const;
    bool CanPlay(const char* what) const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float dopplerLevel_ = 1.0f;
    bool ignoreListenerPause_ = false;
    Playback playback_;
};

}  // namespace bw
