/*
 * Simulates playback with a map from voice id to clip, settings and position, and no sound output.
 * Start adds an entry, Apply and Seek change it, and Advance alone moves time on and drops the
 * voices that have run out. HeardVolume combines a voice's stored settings with the last listener
 * set, through DistanceGain, which needs no voice. Calls with an unknown or ended id do nothing or
 * return zero, false or null.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace bw {

AudioVoice NullAudioBackend::Start(std::shared_ptr<const AudioClip> clip, float offset, const VoiceSettings& settings) {
    if (!clip) {
        Debug::LogError("Audio: no clip to start");
        return 0;
    }
    const AudioVoice id = nextVoice_++;
    Voice v;
    // The length must be read before the clip is moved into the voice, which leaves `clip` null.
    v.position = Mathf::Clamp(offset, 0.0f, clip->length());
    v.clip = std::move(clip);
    v.settings = settings;
    voices_.emplace(id, std::move(v));
    return id;
}

void NullAudioBackend::Apply(AudioVoice voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void NullAudioBackend::Seek(AudioVoice voice, float seconds) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.position = Mathf::Clamp(seconds, 0.0f, it->second.clip->length());
    }
}

void NullAudioBackend::Stop(AudioVoice voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(AudioVoice voice) const { return voices_.count(voice) != 0; }

float NullAudioBackend::Position(AudioVoice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.position;
}

void NullAudioBackend::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.settings.paused) v.position += seconds * v.settings.pitch;
        const float length = v.clip->length();
        bool ended = false;
        // A looping clip of zero length takes the other branch and ends, as there is no range to
        // wrap in. With length 2, a loop at 1.9 moved by 0.3 wraps from 2.2 to 0.2.
        if (v.settings.loop && length > 0.0f) {
            v.position = Mathf::Repeat(v.position, length);
        } else {
            // Backward play ends below 0. Paused voices are tested too, so one placed exactly at
            // its end is dropped.
            ended = v.position >= length || v.position < 0.0f;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

const VoiceSettings* NullAudioBackend::SettingsOf(AudioVoice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second.settings;
}

const std::shared_ptr<const AudioClip>* NullAudioBackend::ClipOf(AudioVoice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second.clip;
}

std::vector<std::shared_ptr<const AudioClip>> NullAudioBackend::clips() const {
    std::vector<std::shared_ptr<const AudioClip>> out;
    for (const auto& [voice, playing] : voices_) out.push_back(playing.clip);
    return out;
}

float NullAudioBackend::DistanceGain(const VoiceSettings& s, float distance) {
    const float minD = Mathf::Max(s.minDistance, 0.0001f);
    const float maxD = Mathf::Max(s.maxDistance, minD);
    // Inverse rolloff with range 1 to 10 gives 0.25 at distance 4 and stays at 0.1 from 10 on.
    // Linear with range 1 to 11 gives 0.5 at 6 and 0 from 11 on.
    if (distance <= minD) return 1.0f;
    if (s.rolloff == AudioRolloffMode::Linear) {
        return maxD > minD ? Mathf::Clamp01((maxD - distance) / (maxD - minD)) : 0.0f;
    }
    return minD / Mathf::Min(distance, maxD);
}

float NullAudioBackend::HeardVolume(AudioVoice voice) const {
    const VoiceSettings* s = SettingsOf(voice);
    if (!s) return 0.0f;
    const float distance = Vector3::Distance(s->position, listener_.position);
    const float spatial = Mathf::Lerp(1.0f, DistanceGain(*s, distance), s->spatialBlend);
    return s->volume * listener_.volume * spatial;
}

}  // namespace bw
