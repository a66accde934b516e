// What an input back end hands over once a frame: the devices' state now and what happened since the
// last hand-over (presses and releases, motion, scrolling, typed text), so that a tap shorter than a
// frame is never lost.
#pragma once

#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace bw {

// Held buttons plus the presses and releases seen since the last hand-over.
template <size_t N>
struct ButtonSet {
    std::bitset<N> held;
    std::bitset<N> pressed;
    std::bitset<N> released;

    void Press(size_t i) {
        if (i >= N || held.test(i)) return;
        held.set(i);
        pressed.set(i);
    }
    void Release(size_t i) {
        if (i >= N || !held.test(i)) return;
        held.reset(i);
        released.set(i);
    }
    void ReleaseAll() {
        released |= held;
        held.reset();
    }
    void ClearEdges() {
        pressed.reset();
        released.reset();
    }
};

using KeySet = ButtonSet<static_cast<size_t>(kKeyCodeCount)>;
using GamepadButtonSet = ButtonSet<static_cast<size_t>(kGamepadButtonCount)>;

struct TouchPoint {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left
    float pressure = 1.0f;
};

struct GamepadSnapshot {
    int id = 0;  // stable while connected; the order of `gamepads` is the player's pad order
    std::string name;
    std::array<float, kGamepadAxisCount> axes{};
    GamepadButtonSet buttons;
};

// A key press (auto-repeats included) or a piece of typed UTF-8 text, in the order they came.
struct TextInputEvent {
    KeyCode key = KeyCode::None;  // None for text
    bool repeat = false;
    std::string text;
};

struct InputSnapshot {
    KeySet keys;  // keyboard and mouse buttons (KeyCode::Mouse0...)
    bool mousePresent = true;
    Vector2 mousePosition;  // screen pixels, origin bottom-left
    Vector2 mouseDelta;     // pixels moved since the last hand-over (also while the cursor is locked)
    Vector2 scrollDelta;    // wheel notches since the last hand-over; y positive away from the user
    std::vector<TextInputEvent> textEvents;
    std::string composition;                // text being composed in an input method, not yet typed
    std::vector<TouchPoint> touches;        // fingers down now
    std::vector<TouchPoint> liftedTouches;  // fingers lifted since the last hand-over, where they left
    std::vector<GamepadSnapshot> gamepads;
};

}  // namespace bw
