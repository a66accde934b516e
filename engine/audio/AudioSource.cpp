/*
 * Turns a source's settings into back-end voices: one for its own clip and one for each one-shot.
 * Play and PlayOneShot start voices with a snapshot from Settings. Later changes to volume, pitch
 * or position reach them when the audio system calls Refresh at the end of a frame, or through
 * ApplyAll on a pause. A voice can end by itself in the back end, so queries go through Live
 * rather than trusting the stored number.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace bw {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again must not interrupt it.
    if (clip == clip_) return;
    if (playback_.voice) {
        if (auto* system = World::Current().GetSystem<AudioSystem>()) system->backend().Stop(playback_.voice);
        playback_.voice = 0;
    }
    // A start time chosen for the old clip means nothing in the new one. One-shots and the paused
    // flag stay as they are.
    playback_.startTime = 0.0f;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float value) { volume_ = Mathf::Clamp01(value); }
// Negative pitch is let through, down to -3.
void AudioSource::SetPitch(float value) { pitch_ = Mathf::Clamp(value, -3.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float value) { spatialBlend_ = Mathf::Clamp01(value); }
void AudioSource::SetMinDistance(float value) { minDistance_ = Mathf::Max(value, 0.0f); }
void AudioSource::SetMaxDistance(float value) { maxDistance_ = Mathf::Max(value, 0.0f); }
void AudioSource::SetDopplerLevel(float value) { dopplerLevel_ = Mathf::Clamp(value, 0.0f, 5.0f); }

// `what` names the calling method in the warning.
bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarningf("{}: can not play a disabled audio source on '{}'", what, gameObject()->name());
    return false;
}

// A nonzero number shows only that a voice was started; the back end decides whether it still
// plays.
bool AudioSource::Live(AudioVoice voice) const {
    if (!voice) return false;
    auto* system = World::Current().GetSystem<AudioSystem>();
    return system && system->backend().IsPlaying(voice);
}

VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    VoiceSettings s;
    // Mute sends volume 0 and leaves volume_ alone, so unmuting brings the old level back. The
    // voice itself is not stopped.
    s.volume = mute_ ? 0.0f : volume_ * volumeScale;
    s.pitch = pitch_;
    s.loop = loop;
    // Either pause holds the voice, so lifting one does not release a source that the other still
    // holds.
    s.paused = playback_.paused || (AudioListener::pause() && !ignoreListenerPause_);
    s.spatialBlend = spatialBlend_;
    s.position = transform()->position();
    s.minDistance = minDistance_;
    s.maxDistance = maxDistance_;
    s.rolloff = rolloffMode_;
    s.dopplerLevel = dopplerLevel_;
    return s;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip_) {
        Debug::LogWarningf("Play: the audio source on '{}' has no clip", gameObject()->name());
        return;
    }
    AudioBackend& backend = AudioSystem::Get().backend();
    float start = playback_.startTime;
    if (Live(playback_.voice)) {
        // A paused clip goes on from its position, a running one starts over. Read the position
        // before Stop ends the voice.
        start = playback_.paused ? backend.Position(playback_.voice) : 0.0f;
        backend.Stop(playback_.voice);
    }
    const bool wasPaused = playback_.paused;
    // Cleared before Settings is called below, or the new voice would start paused.
    playback_.paused = false;
    // The start time serves one Play; after the clip ends, the next begins at 0.
    playback_.startTime = 0.0f;
    playback_.voice = backend.Start(clip_, start, Settings(1.0f, loop_));
    if (wasPaused) ApplyAll(backend);  // the one-shots held by the pause go on too
}

void AudioSource::Stop() {
    if (auto* system = World::Current().GetSystem<AudioSystem>()) {
        // With no audio system there is nothing to stop, but the state below is still reset.
        AudioBackend& backend = system->backend();
        if (playback_.voice) backend.Stop(playback_.voice);
        for (const OneShot& s : playback_.oneShots) backend.Stop(s.voice);
    }
    playback_.voice = 0;
    playback_.oneShots.clear();
    playback_.paused = false;
    playback_.startTime = 0.0f;
}

void AudioSource::Pause() {
    // Set even with nothing playing: a one-shot started meanwhile gets paused settings too.
    playback_.paused = true;
    if (auto* system = World::Current().GetSystem<AudioSystem>()) ApplyAll(system->backend());
}

void AudioSource::UnPause() {
    playback_.paused = false;
    if (auto* system = World::Current().GetSystem<AudioSystem>()) ApplyAll(system->backend());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarningf("PlayOneShot was called with no audio clip on '{}'", gameObject()->name());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    const float scale = Mathf::Max(volumeScale, 0.0f);
    const AudioVoice voice = AudioSystem::Get().backend().Start(std::move(clip), 0.0f, Settings(scale, false));
    // The scale is kept because Refresh works the volume out anew each time: volume 0.5 at scale
    // 0.8 gives 0.4, and turning the source down to 0.25 later gives 0.2.
    if (voice) playback_.oneShots.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
    if (playback_.paused) return false;
    if (Live(playback_.voice)) return true;
    // Asks the back end, since ended one-shots stay in the list until the next Refresh.
    return std::any_of(playback_.oneShots.begin(), playback_.oneShots.end(),
                       [this](const OneShot& s) { return Live(s.voice); });
}

float AudioSource::time() const {
    // Live has just found the system, so the pointer is not null here.
    if (Live(playback_.voice)) return World::Current().GetSystem<AudioSystem>()->backend().Position(playback_.voice);
    return playback_.startTime;
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the only valid time is 0.
    const float t = Mathf::Clamp(seconds, 0.0f, clip_ ? clip_->length() : 0.0f);
    if (Live(playback_.voice)) {
        World::Current().GetSystem<AudioSystem>()->backend().Seek(playback_.voice, t);
    } else {
        // Kept for the next Play, and reported by time() until then.
        playback_.startTime = t;
    }
}

AudioVoice AudioSource::voice() const { return Live(playback_.voice) ? playback_.voice : 0; }

void AudioSource::Refresh(AudioBackend& backend) {
    // Ended voices go first, so that ApplyAll hands settings only to those still playing.
    if (playback_.voice && !backend.IsPlaying(playback_.voice)) playback_.voice = 0;
    auto& shots = playback_.oneShots;
    shots.erase(
        std::remove_if(shots.begin(), shots.end(), [&](const OneShot& s) { return !backend.IsPlaying(s.voice); }),
        shots.end());
    ApplyAll(backend);
}

void AudioSource::ApplyAll(AudioBackend& backend) {
    if (playback_.voice) backend.Apply(playback_.voice, Settings(1.0f, loop_));
    for (const OneShot& s : playback_.oneShots) backend.Apply(s.voice, Settings(s.volumeScale, false));
}

// Unlike Stop, this keeps the paused flag and the start time. The voice numbers must go, as they
// belong to the old back end.
void AudioSource::DropVoices(AudioBackend& backend) {
    if (playback_.voice) backend.Stop(playback_.voice);
    for (const OneShot& s : playback_.oneShots) backend.Stop(s.voice);
    playback_.voice = 0;
    playback_.oneShots.clear();
}

void AudioSource::OnEnable() {
    AudioSystem::Get().Register(this);
    // Checking the clip here spares a source without one the warning from Play.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Stop also clears the pause and the start time, so a source enabled again begins afresh.
    Stop();
    if (auto* system = World::Current().GetSystem<AudioSystem>()) system->Unregister(this);
}

}  // namespace bw
