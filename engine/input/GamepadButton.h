// Buttons and axes of a standard gamepad. Buttons are numbered as the KeyCode::JoystickButtonN codes,
// in the usual layout of a console pad (South is the confirm button, East the back button).
#pragma once

namespace bw {

enum class GamepadButton : int {
    South = 0,
    East = 1,
    West = 2,
    North = 3,
    LeftShoulder = 4,
    RightShoulder = 5,
    Back = 6,
    Start = 7,
    LeftStick = 8,
    RightStick = 9,
    Guide = 10,
    DPadUp = 11,
    DPadDown = 12,
    DPadLeft = 13,
    DPadRight = 14,
};
inline constexpr int kGamepadButtonCount = 15;

// Sticks are -1..1 with up and right positive; triggers are 0..1.
enum class GamepadAxis : int { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kGamepadAxisCount = 6;

}  // namespace bw
