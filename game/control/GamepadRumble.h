// Receives the game's force-feedback requests (hits taken and dealt, the mix machine) and passes them
// to every connected gamepad.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace bw {

class GamepadRumble : public Component {
public:
    enum class FrequencyType : int32_t { highFrequency = 0, lowFrequency = 1 };

    GamepadRumble() = default;
    GamepadRumble(const GamepadRumble&) = default;

    static inline Ref<GamepadRumble> instance;  // the component made last

    // A rumble of that kind for `t` seconds. Without a gamepad nothing happens.
    void SetFrequency(FrequencyType frequencyType, float t);

protected:
    void Awake() override;
};

}  // namespace bw
