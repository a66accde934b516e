// What the player is doing with keyboard, mouse, touch screen and gamepads, read the way game code
// reads it: held keys, presses and releases of this frame, named axes, the pointer and the fingers.
// Values change once a frame, when the engine samples the devices before Update.
#pragma once

#include "engine/input/GamepadButton.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Input {
public:
    // Held now; pressed or released in the frame that sampled it (and only that frame).
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name ("space", "left shift", "q"); an unknown name logs an error and reads false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();

    // Named axes: "Horizontal", "Vertical" (smoothed keys, stick, d-pad), "Mouse X", "Mouse Y",
    // "Mouse ScrollWheel"; buttons "Fire1".."Fire3", "Jump", "Submit", "Cancel".
    static float GetAxis(std::string_view name);
    // Unsmoothed: -1, 0 or 1 for key axes, counting a key pressed and let go within the frame.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static void ResetInputAxes();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin bottom-left; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();

    // UTF-8 text typed this frame, and the presses and text in the order they came (for text fields).
    static const std::string& inputString();
    static const std::vector<TextInputEvent>& textEvents();
    static const std::string& compositionString();
    static void SetTextInputActive(bool active);

    static int gamepadCount();
    static std::string GetGamepadName(int index);
    static bool GetGamepadButton(int index, GamepadButton button);
    static bool GetGamepadButtonDown(int index, GamepadButton button);
    static bool GetGamepadButtonUp(int index, GamepadButton button);
    static float GetGamepadAxis(int index, GamepadAxis axis);
    // Both motors' strengths (0..1) for `seconds`; false when no pad is connected at that index.
    static bool RumbleGamepad(int index, float lowFrequency, float highFrequency, float seconds);
};

}  // namespace bw
