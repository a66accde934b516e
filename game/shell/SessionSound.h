// The session's sound: the music channel with its limiter and fade-out, the effects channel for
// stings and menu clicks. Both channels sit on the session controller's object, made on first use;
// the World owns this and so the channels' handles and the fade count.
#pragma once

#include "engine/core/Ref.h"
#include "game/battle/SessionAudio.h"

namespace bw {

class SessionSound final : public SessionAudio {
public:
    AudioSource* MusicChannel() override;
    AudioSource* EffectsChannel() override;
    void PlayEffectSound(const std::shared_ptr<AudioClip>& clip) override;
    void PlayOneShotforward() override;
    void PlayOneShotbackward() override;
    void PlayMusic(const CTools& controller, int index) override;
    void PlayMusicRandom(const CTools& controller) override;
    // Starts the clip from the top at the saved music volume, ending any fade-out.
    void PlayMusicClip(std::shared_ptr<AudioClip> clip) override;
    // Fades the music out over `duration` seconds of game time, then stops it.
    Routine FadeOutMusic(float duration) override;

private:
    Ref<AudioSource> music_;
    Ref<AudioSource> effects_;
    // A newer fade or track ends the older fade.
    int fadeGeneration_ = 0;
};

}  // namespace bw
