/*
 * Simulates input devices from method calls. Calls change state_, which gathers everything that
 * happened since the last poll; Poll copies it out and clears what belongs to one frame, while
 * held keys, positions, axes and connected pads carry over. Requests from the engine, such as
 * rumble and cursor settings, are recorded for the caller to inspect.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace bw {

namespace {
// Callers check the code with IsValidKeyCode first, since a negative index would wrap to a huge
// value here.
size_t KeyIndex(KeyCode key) { return static_cast<size_t>(ToIndex(key)); }
}  // namespace

void ScriptedInput::PressKey(KeyCode key) {
    if (!IsValidKeyCode(ToIndex(key))) return;
    // Read before Press changes the held bits, so that pressing a key already down adds no second
    // text event.
    const bool wasHeld = state_.keys.held.test(KeyIndex(key));
    state_.keys.Press(KeyIndex(key));
    // Text fields hear keyboard presses; mouse buttons are not typing.
    const bool mouse = ToIndex(key) >= ToIndex(KeyCode::Mouse0) && ToIndex(key) <= ToIndex(KeyCode::Mouse6);
    if (!wasHeld && !mouse) state_.textEvents.push_back({key, false, {}});
}

void ScriptedInput::ReleaseKey(KeyCode key) {
    if (IsValidKeyCode(ToIndex(key))) state_.keys.Release(KeyIndex(key));
}

// Both edges stay recorded until the next Poll, so one sample sees the press and the release
// although the key is no longer held. Tapping a key that was held leaves it released.
void ScriptedInput::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

// On a key that is up this acts as a normal first press. On a held key it adds a text event marked
// as a repeat and leaves the key bits alone.
void ScriptedInput::RepeatKey(KeyCode key) {
    if (!IsValidKeyCode(ToIndex(key))) return;
    if (!state_.keys.held.test(KeyIndex(key))) {
        PressKey(key);
        return;
    }
    state_.textEvents.push_back({key, true, {}});
}

void ScriptedInput::ReleaseAllKeys() { state_.keys.ReleaseAll(); }

void ScriptedInput::MoveMouse(Vector2 position) {
    // Uses the old position, so it must run before the assignment below. Moves add up until the
    // poll: from x 0 to 10 and then to 4 gives 10 - 6 = 4.
    state_.mouseDelta += position - state_.mousePosition;
    state_.mousePosition = position;
}

void ScriptedInput::MoveMouseBy(Vector2 delta) { MoveMouse(state_.mousePosition + delta); }

// Buttons outside the range are ignored before any key code is formed from them.
void ScriptedInput::PressMouseButton(int button) {
    if (button >= 0 && button < kMouseButtonCount) PressKey(MouseButtonKey(button));
}

void ScriptedInput::ReleaseMouseButton(int button) {
    if (button >= 0 && button < kMouseButtonCount) ReleaseKey(MouseButtonKey(button));
}

void ScriptedInput::Scroll(Vector2 notches) { state_.scrollDelta += notches; }

void ScriptedInput::SetMousePresent(bool present) { state_.mousePresent = present; }

// The whole string becomes one event without a key, and empty text adds nothing.
void ScriptedInput::TypeText(std::string_view utf8) {
    if (!utf8.empty()) state_.textEvents.push_back({KeyCode::None, false, std::string(utf8)});
}

// Poll does not clear the composition, so it is reported in each snapshot until set again.
void ScriptedInput::SetComposition(std::string utf8) { state_.composition = std::move(utf8); }

void ScriptedInput::TouchDown(int fingerId, Vector2 position) {
    auto it = std::find_if(state_.touches.begin(), state_.touches.end(),
                           [&](const TouchPoint& t) { return t.fingerId == fingerId; });
    // A finger already down is moved instead of added again, which keeps ids unique within
    // touches.
    if (it != state_.touches.end()) {
        it->position = position;
        return;
    }
    state_.touches.push_back({fingerId, position, 1.0f});
}

// A finger that is not down is ignored.
void ScriptedInput::TouchMove(int fingerId, Vector2 position) {
    for (TouchPoint& t : state_.touches) {
        if (t.fingerId == fingerId) t.position = position;
    }
}

void ScriptedInput::TouchUp(int fingerId) {
    auto it = std::find_if(state_.touches.begin(), state_.touches.end(),
                           [&](const TouchPoint& t) { return t.fingerId == fingerId; });
    if (it == state_.touches.end()) return;
    // Copied before the erase invalidates the iterator. The lifted entry carries the finger's last
    // position, which InputSystem reports with the Ended phase.
    state_.liftedTouches.push_back(*it);
    state_.touches.erase(it);
}

int ScriptedInput::ConnectGamepad(std::string name) {
    GamepadSnapshot pad;
    // Ids are not reused, so a pad connected after another left is not mistaken for it, even at
    // the same index.
    pad.id = nextGamepadId_++;
    pad.name = std::move(name);
    state_.gamepads.push_back(std::move(pad));
    return static_cast<int>(state_.gamepads.size()) - 1;
}

void ScriptedInput::DisconnectGamepad(int index) {
    if (index < 0 || index >= static_cast<int>(state_.gamepads.size())) return;
    // Later pads move down by one: removing index 0 of three turns index 2 into 1. Indices
    // returned earlier by ConnectGamepad may therefore need adjusting.
    state_.gamepads.erase(state_.gamepads.begin() + index);
}

// The pointer is valid until a pad is connected or disconnected, as either can move the vector's
// elements.
GamepadSnapshot* ScriptedInput::Pad(int index) {
    if (index < 0 || index >= static_cast<int>(state_.gamepads.size())) {
        Debug::LogWarningf("No scripted gamepad {} is connected", index);
        return nullptr;
    }
    return &state_.gamepads[static_cast<size_t>(index)];
}

void ScriptedInput::PressGamepadButton(int index, GamepadButton button) {
    if (auto* pad = Pad(index)) pad->buttons.Press(static_cast<size_t>(button));
}

void ScriptedInput::ReleaseGamepadButton(int index, GamepadButton button) {
    if (auto* pad = Pad(index)) pad->buttons.Release(static_cast<size_t>(button));
}

void ScriptedInput::SetGamepadAxis(int index, GamepadAxis axis, float value) {
    const int a = static_cast<int>(axis);
    if (a < 0 || a >= kGamepadAxisCount) return;
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // Triggers run from 0 to 1 and other axes from -1 to 1, so -0.5 is stored as 0 on a trigger
    // but kept on a stick. The value holds until it is set again.
    if (auto* pad = Pad(index)) pad->axes[static_cast<size_t>(a)] = Mathf::Clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void ScriptedInput::Poll(InputSnapshot& out) {
    ++pollCount_;
    // The copy must come before the clearing below, or this frame would lose its edges, motion and
    // text.
    out = state_;
    state_.keys.ClearEdges();
    for (auto& pad : state_.gamepads) pad.buttons.ClearEdges();
    state_.mouseDelta = Vector2::zero;
    state_.scrollDelta = Vector2::zero;
    state_.textEvents.clear();
    state_.liftedTouches.clear();
}

// Each request is appended and kept across polls, so the list shows the full order of calls.
void ScriptedInput::Rumble(int gamepad, float lowFrequency, float highFrequency, float seconds) {
    rumbles_.push_back({gamepad, lowFrequency, highFrequency, seconds});
}

}  // namespace bw
