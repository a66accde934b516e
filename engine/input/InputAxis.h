// One entry of the named-axis table. Several entries may share a name ("Horizontal" from the keys and
// from a stick); the axis then reads the entry with the largest magnitude.
#pragma once

#include "engine/input/KeyCode.h"

#include <string>

namespace bw {

enum class AxisType { KeyOrMouseButton, MouseMovement, JoystickAxis };

struct InputAxis {
    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    // Key axes: units a second the value falls back to 0 without input, and rises towards the pressed side.
    float gravity = 1000.0f;
    float dead = 0.001f;
    float sensitivity = 1000.0f;
    // Pressing the opposite side jumps to 0 first instead of sliding through it.
    bool snap = false;
    bool invert = false;
    AxisType type = AxisType::KeyOrMouseButton;
    // MouseMovement: 0 horizontal, 1 vertical, 2 scroll wheel. JoystickAxis: a GamepadAxis.
    int axis = 0;
    // JoystickAxis: 0 reads every connected gamepad (the strongest wins), n reads gamepad n-1.
    int joyNum = 0;
};

}  // namespace bw
