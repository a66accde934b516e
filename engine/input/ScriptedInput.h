// The input back end of headless runs: nothing happens unless a test (or a replay) says so.
// Presses and releases are handed over at the next poll; the engine polls before each frame's Update.
#pragma once

#include "engine/input/InputBackend.h"

#include <string>
#include <vector>

namespace bw {

struct RumbleRequest {
    int gamepad = 0;
    float lowFrequency = 0.0f;
    float highFrequency = 0.0f;
    float seconds = 0.0f;
};

class ScriptedInput final : public InputBackend {
public:
    ScriptedInput() = default;

    // Keyboard and mouse buttons (KeyCode::Mouse0... count as keys too).
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down and up within one frame: that frame sees both GetKeyDown and GetKeyUp.
    void TapKey(KeyCode key);
    // An auto-repeat of a held key, as a text field sees it.
    void RepeatKey(KeyCode key);
    void ReleaseAllKeys();

    void MoveMouse(Vector2 position);  // also adds the motion to the mouse delta
    void MoveMouseBy(Vector2 delta);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    // Wheel notches; y positive scrolls away from the user.
    void Scroll(Vector2 notches);
    void SetMousePresent(bool present);

    // UTF-8 text as an input method delivers it, in any script.
    void TypeText(std::string_view utf8);
    void SetComposition(std::string utf8);

    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);

    // Returns the pad's index in the connected list.
    int ConnectGamepad(std::string name = "Scripted Gamepad");
    void DisconnectGamepad(int index);
    void PressGamepadButton(int index, GamepadButton button);
    void ReleaseGamepadButton(int index, GamepadButton button);
    void SetGamepadAxis(int index, GamepadAxis axis, float value);

    // What the engine asked of the devices.
    const std::vector<RumbleRequest>& rumbles() const { return rumbles_; }
    bool cursorVisible() const { return cursorVisible_; }
    CursorLockMode cursorLockState() const { return cursorLock_; }
    bool textInputActive() const { return textInputActive_; }
    int pollCount() const { return pollCount_; }

    void Poll(InputSnapshot& out) override;
    void Rumble(int gamepad, float lowFrequency, float highFrequency, float seconds) override;
    void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
    void SetCursorLockState(CursorLockMode mode) override { cursorLock_ = mode; }
    void SetTextInputActive(bool active) override { textInputActive_ = active; }
    std::string_view name() const override { return "scripted"; }

private:
    GamepadSnapshot* Pad(int index);

    InputSnapshot state_;
    int nextGamepadId_ = 1;
    std::vector<RumbleRequest> rumbles_;
    bool cursorVisible_ = true;
    CursorLockMode cursorLock_ = CursorLockMode::None;
    bool textInputActive_ = false;
    int pollCount_ = 0;
};

}  // namespace bw
