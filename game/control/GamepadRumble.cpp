#include "game/control/GamepadRumble.h"

#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"

namespace bw {

namespace {
const bool g_reset = StaticReset::Register("GamepadRumble", [] { GamepadRumble::instance = nullptr; });

// A sharp buzz on the small motor for a hit taken, a heavier thud on the large one for a hit dealt.
constexpr float kStrength = 0.6f;
}  // namespace

void GamepadRumble::Awake() {
    (void)g_reset;
    instance = this;
}

void GamepadRumble::SetFrequency(FrequencyType frequencyType, float t) {
    if (t <= 0.0f) return;
    const bool high = frequencyType == FrequencyType::highFrequency;
    const float low = high ? 0.0f : kStrength;
    const float highMotor = high ? kStrength : 0.0f;
    for (int pad = 0; pad < Input::gamepadCount(); ++pad) Input::RumbleGamepad(pad, low, highMotor, t);
}

}  // namespace bw
