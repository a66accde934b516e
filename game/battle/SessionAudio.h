// What the session controller asks of the session's sound above it: the music and effects channels,
// the menu clicks, the battle music and its fade-out. The shell provides it.
#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <string_view>

namespace bw {

class AudioClip;
class AudioSource;
class CTools;

class SessionAudio {
public:
    static constexpr std::string_view kServiceName = "session audio";
    virtual ~SessionAudio() = default;
    // Made on the controller's object on first use; null without a controller.
    virtual AudioSource* MusicChannel() = 0;
    virtual AudioSource* EffectsChannel() = 0;
    virtual void PlayEffectSound(const std::shared_ptr<AudioClip>& clip) = 0;
    virtual void PlayOneShotforward() = 0;
    virtual void PlayOneShotbackward() = 0;
    // The controller's battle track at `index`, a random one when out of range.
    virtual void PlayMusic(const CTools& controller, int index) = 0;
    virtual void PlayMusicRandom(const CTools& controller) = 0;
    virtual void PlayMusicClip(std::shared_ptr<AudioClip> clip) = 0;
    virtual Routine FadeOutMusic(float duration) = 0;
};

}  // namespace bw
