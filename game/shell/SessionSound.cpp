/*
 * Plays music and effects through two audio sources that MakeChannel adds to the CTools object on
 * first need. Every way of starting music ends in PlayMusicClip, while effects go out as one-shots
 * on their own channel. A playing track's volume is the product of CTools::musicvolume, the saved
 * setting and CTools::musicLimiter, and a fade lowers only the first. FadeOutMusic runs across
 * frames, so CTools::musicFading and fadeGeneration_ decide whether it may still touch the
 * channel.
 */
#include "game/shell/SessionSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/CTools.h"
#include "game/persistence/PersistenData.h"

namespace bw {

namespace {
constexpr float kEffectsVolume = 0.7f;
constexpr float kMusicStartFactor = 0.7f;  // the music channel starts at musicLimiter x this
constexpr float kUnsavedMusicVolume = 0.8f;

float SavedMusicVolume() {
    return PersistenData::settings ? PersistenData::settings->musicVolume : kUnsavedMusicVolume;
}

// Loop and volume count only when the source is made; a later call returns the existing one
// untouched. The result is null without a CTools instance, so callers must check.
AudioSource* MakeChannel(Ref<AudioSource>& channel, bool loop, float volume) {
    if (channel) return channel.get();
    CTools* tools = CTools::instance();
    if (!tools) return nullptr;
    auto* source = tools->gameObject()->AddComponent<AudioSource>();
    source->SetLoop(loop);
    source->SetPlayOnAwake(false);
    source->SetVolume(volume);
    channel = source;
    return source;
}
}  // namespace

AudioSource* SessionSound::MusicChannel() {
    return MakeChannel(music_, true, CTools::musicLimiter * kMusicStartFactor);
}

AudioSource* SessionSound::EffectsChannel() {
    AudioSource* channel = MakeChannel(effects_, false, kEffectsVolume);
    // Menu clicks go on while the listener is paused.
    if (channel) channel->SetIgnoreListenerPause(true);
    return channel;
}

void SessionSound::PlayEffectSound(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (AudioSource* channel = EffectsChannel()) channel->PlayOneShot(clip);
}

void SessionSound::PlayOneShotforward() {
    const CTools* tools = CTools::instance();
    AudioSource* channel = EffectsChannel();
    if (tools && channel && tools->click_forward) channel->PlayOneShot(tools->click_forward);
}

void SessionSound::PlayOneShotbackward() {
    const CTools* tools = CTools::instance();
    AudioSource* channel = EffectsChannel();
    if (tools && channel && tools->click_backward) channel->PlayOneShot(tools->click_backward);
}

void SessionSound::PlayMusic(const CTools& controller, int index) {
    // An index outside the list, such as -1 or 3 with three tracks, picks a random track.
    if (index < 0 || index >= static_cast<int>(controller.musics.size())) {
        PlayMusicRandom(controller);
        return;
    }
    PlayMusicClip(controller.musics[static_cast<size_t>(index)].Clip());
}

void SessionSound::PlayMusicRandom(const CTools& controller) {
    if (controller.musics.empty()) {
        Debug::LogWarning("No battle music to play");
        return;
    }
    PlayMusicClip(
        controller.musics[static_cast<size_t>(Random::Range(0, static_cast<int>(controller.musics.size())))].Clip());
}

void SessionSound::PlayMusicClip(std::shared_ptr<AudioClip> clip) {
    // Both steps come before the early returns, so a running fade ends even without a channel or
    // clip.
    CTools::musicFading = false;
    ++fadeGeneration_;
    AudioSource* channel = MusicChannel();
    if (!channel) return;
    channel->Stop();
    if (!clip) {
        Debug::LogWarning("No music clip to play");
        return;
    }
    channel->SetClip(std::move(clip));
    // A finished fade leaves this at 0, so without the reset the new track would be silent.
    CTools::musicvolume = 1.0f;
    channel->SetVolume(CTools::musicvolume * SavedMusicVolume() * CTools::musicLimiter);
    channel->SetLoop(true);
    channel->Play();
}

Routine SessionSound::FadeOutMusic(float duration) {
    CTools::musicFading = true;
    const int generation = ++fadeGeneration_;
    // The flag alone is not enough: a second fade sets it again, and only the count tells the
    // older one to quit.
    auto current = [this, generation] { return CTools::musicFading && generation == fadeGeneration_; };
    // Starting from the present level keeps a fade begun during another from jumping back to full.
    const float start = CTools::musicvolume;
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, and with it the division, and stops the music at once.
    while (elapsed < duration && current()) {
        // Fading from 1 over 2 seconds, 0.5 seconds in gives 1 - 0.5 / 2 = 0.75.
        CTools::musicvolume = start + (0.0f - start) * elapsed / duration;
        if (AudioSource* channel = MusicChannel())
            channel->SetVolume(CTools::musicLimiter * CTools::musicvolume * SavedMusicVolume());
        elapsed += Time::deltaTime();
        co_await WaitForEndOfFrame();
    }
    // A track started meanwhile cleared the flag and keeps playing.
    if (!current()) co_return;
    CTools::musicvolume = 0.0f;
    if (AudioSource* channel = MusicChannel()) {
        channel->SetVolume(0.0f);
        channel->Stop();
    }
    CTools::musicFading = false;
}

}  // namespace bw
