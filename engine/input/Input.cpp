/*
 * A static front for game code over the one InputSystem, which holds all the state. Calls go
 * either to the system's own queries or, for pointer, scroll and typed text, to the snapshot it
 * keeps of the devices. What this layer adds is small: key names become key codes, mouse button
 * numbers become key codes, and bad indices are caught before they reach a lookup.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"

namespace bw {

namespace {

InputSystem& S() { return InputSystem::Get(); }

// An unknown name becomes KeyCode::None, which the caller still looks up like any other key. The
// error is logged on each call, so polling a misspelt name every frame logs every frame.
KeyCode Named(std::string_view name) {
    if (auto key = KeyCodeFromName(name)) return *key;
    Debug::LogErrorf("Input Key named: {} is unknown", name);
    return KeyCode::None;
}

bool ValidMouseButton(int button) { return button >= 0 && button < kMouseButtonCount; }

}  // namespace

bool Input::GetKey(KeyCode key) { return S().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return S().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().KeyUp(key); }
bool Input::GetKey(std::string_view name) { return S().Key(Named(name)); }
bool Input::GetKeyDown(std::string_view name) { return S().KeyDown(Named(name)); }
bool Input::GetKeyUp(std::string_view name) { return S().KeyUp(Named(name)); }
bool Input::anyKey() { return S().anyKey(); }
bool Input::anyKeyDown() { return S().anyKeyDown(); }

float Input::GetAxis(std::string_view name) { return S().Axis(name); }
float Input::GetAxisRaw(std::string_view name) { return S().AxisRaw(name); }
bool Input::GetButton(std::string_view name) { return S().Button(name); }
bool Input::GetButtonDown(std::string_view name) { return S().ButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return S().ButtonUp(name); }
void Input::ResetInputAxes() { S().ResetInputAxes(); }

// The range check must stay on the left of &&: it keeps MouseButtonKey from seeing a number
// outside 0 to kMouseButtonCount - 1. A button such as -1 reads false, without a log.
bool Input::GetMouseButton(int button) { return ValidMouseButton(button) && S().Key(MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return ValidMouseButton(button) && S().KeyDown(MouseButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return ValidMouseButton(button) && S().KeyUp(MouseButtonKey(button)); }
Vector3 Input::mousePosition() {
    const Vector2 p = S().snapshot().mousePosition;
    return {p.x, p.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() { return S().snapshot().scrollDelta; }
bool Input::mousePresent() { return S().snapshot().mousePresent; }

int Input::touchCount() { return static_cast<int>(S().touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& t = S().touches();
    // With two fingers down, indices 0 and 1 are valid; index 2 logs an error and yields a default
    // Touch. The size is cast to int so that a negative index compares as negative.
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogErrorf("Index out of bounds: touch {} of {}", index, t.size());
        return {};
    }
    return t[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches(); }
// A constant, not a question to the device: it stays true even when no finger ever touches a
// screen.
bool Input::touchSupported() { return true; }

const std::string& Input::inputString() { return S().inputString(); }
const std::vector<TextInputEvent>& Input::textEvents() { return S().snapshot().textEvents; }
const std::string& Input::compositionString() { return S().snapshot().composition; }
void Input::SetTextInputActive(bool active) { S().SetTextInputActive(active); }

int Input::gamepadCount() { return S().gamepadCount(); }
std::string Input::GetGamepadName(int index) {
    // Gamepad gives null when it has no pad for the index, and the name is then empty.
    const auto* pad = S().Gamepad(index);
    return pad ? pad->name : std::string{};
}
bool Input::GetGamepadButton(int index, GamepadButton button) { return S().GamepadButtonHeld(index, button); }
bool Input::GetGamepadButtonDown(int index, GamepadButton button) { return S().GamepadButtonDown(index, button); }
bool Input::GetGamepadButtonUp(int index, GamepadButton button) { return S().GamepadButtonUp(index, button); }
float Input::GetGamepadAxis(int index, GamepadAxis axis) { return S().GamepadAxisValue(index, axis); }
bool Input::RumbleGamepad(int index, float lowFrequency, float highFrequency, float seconds) {
    return S().Rumble(index, lowFrequency, highFrequency, seconds);
}

}  // namespace bw
