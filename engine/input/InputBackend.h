// A source of input: the desktop window's devices, or a script that tests drive.
// The engine polls it once a frame, before Update; everything it reports uses the engine's screen
// convention (pixels, origin at the bottom-left corner, y up).
#pragma once

#include "engine/input/Cursor.h"
#include "engine/input/InputSnapshot.h"

#include <string_view>

namespace bw {

class InputBackend {
public:
    virtual ~InputBackend() = default;

    // Writes the devices' state into `out` and starts a new since-last-poll period.
    virtual void Poll(InputSnapshot& out) = 0;

    // Force feedback on one gamepad: both motors' strengths (0..1) for `seconds`.
    virtual void Rumble(int gamepad, float lowFrequency, float highFrequency, float seconds) = 0;

    virtual void SetCursorVisible(bool visible) = 0;
    virtual void SetCursorLockState(CursorLockMode mode) = 0;
    // On while a text field has focus, so an on-screen keyboard or input method may open.
    virtual void SetTextInputActive(bool active) = 0;

    virtual std::string_view name() const = 0;
};

}  // namespace bw
