// Where the game is heard from (usually on the main camera), and the class-wide master volume and
// pause. Pausing the listener holds every source except those set to ignore it (menu sounds).
#pragma once

#include "engine/core/Component.h"

namespace bw {

class AudioListener : public Component {
public:
    AudioListener() = default;

    // Master volume, 0..1, applied to every source.
    static float volume();
    static void SetVolume(float value);
    static bool pause();
    static void SetPause(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bw
