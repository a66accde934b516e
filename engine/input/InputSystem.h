// The engine's input service: polls the back end once a frame (before Update) and keeps what game
// code reads through Input: held keys and this frame's presses and releases, the named axes with their
// smoothing, the mouse, touches, gamepads and typed text. Created with a scripted back end the first
// time anything asks for input; the desktop build installs its device back end at start-up.
#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/Touch.h"

#include <bitset>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class ScriptedInput;

class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(std::unique_ptr<InputBackend> backend = nullptr);
    ~InputSystem() override;

    // The running world's input service, created on first use.
    static InputSystem& Get();
    // Puts a back end in place (the old one's held keys read as released at the next sample).
    static InputBackend& Install(std::unique_ptr<InputBackend> backend);
    // The scripted back end, installed first if another one is in place.
    static ScriptedInput& UseScripted();

    InputBackend& backend() { return *backend_; }

    // The named-axis table; the default one maps keys, mouse and the first stick as desktop games expect.
    static std::vector<InputAxis> DefaultAxes();
    void SetAxes(std::vector<InputAxis> axes);
    void AddAxis(InputAxis axis);
    const std::vector<InputAxis>& axes() const { return axes_; }
    // Puts every smoothed axis back to 0 (after a pause, a scene change).
    void ResetInputAxes();

    void SampleInput() override;

    // --- read through Input ---
    bool Key(KeyCode key) const { return Test(held_, key); }
    bool KeyDown(KeyCode key) const { return Test(down_, key); }
    bool KeyUp(KeyCode key) const { return Test(up_, key); }
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }
    // Unknown names log an error once and read as 0 / false.
    float Axis(std::string_view name) const;
    float AxisRaw(std::string_view name) const;
    bool Button(std::string_view name) const;
    bool ButtonDown(std::string_view name) const;
    bool ButtonUp(std::string_view name) const;

    const InputSnapshot& snapshot() const { return snapshot_; }
    const std::vector<Touch>& touches() const { return touches_; }
    const std::string& inputString() const { return inputString_; }

    int gamepadCount() const { return static_cast<int>(snapshot_.gamepads.size()); }
    const GamepadSnapshot* Gamepad(int index) const;
    bool GamepadButtonHeld(int index, GamepadButton button) const;
    bool GamepadButtonDown(int index, GamepadButton button) const;
    bool GamepadButtonUp(int index, GamepadButton button) const;
    float GamepadAxisValue(int index, GamepadAxis axis) const;
    bool Rumble(int index, float lowFrequency, float highFrequency, float seconds);

    bool cursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool value);
    CursorLockMode cursorLockState() const { return cursorLock_; }
    void SetCursorLockState(CursorLockMode mode);
    bool textInputActive() const { return textInputActive_; }
    void SetTextInputActive(bool active);

private:
    using Bits = std::bitset<static_cast<size_t>(kKeyCodeCount)>;
    struct AxisState {
        float value = 0.0f;
        float raw = 0.0f;
    };
    struct FingerMemory {
        Vector2 position;
        float changedAt = 0.0f;
    };

    static bool Test(const Bits& bits, KeyCode key);
    void UpdateKeys();
    void UpdateGamepadEdges();
    void UpdateTouches();
    void UpdateAxes(float dt);
    AxisState Evaluate(const InputAxis& axis, const AxisState& previous, float dt) const;
    // The entries called `name`, or null (and one logged error) when there is none.
    const std::vector<size_t>* Entries(std::string_view name) const;
    void RebuildIndex();
    void PushDeviceSettings();

    std::unique_ptr<InputBackend> backend_;
    InputSnapshot snapshot_;
    Bits held_, down_, up_;
    std::map<int, std::bitset<static_cast<size_t>(kGamepadButtonCount)>> padHeldBefore_;  // by pad id
    std::vector<std::bitset<static_cast<size_t>(kGamepadButtonCount)>> padDown_, padUp_;  // by index
    std::vector<Touch> touches_;
    std::map<int, FingerMemory> fingers_;
    std::string inputString_;

    std::vector<InputAxis> axes_;
    std::vector<AxisState> axisStates_;
    std::map<std::string, std::vector<size_t>, std::less<>> axisIndex_;
    mutable std::set<std::string, std::less<>> reportedUnknownAxes_;

    bool cursorVisible_ = true;
    CursorLockMode cursorLock_ = CursorLockMode::None;
    bool textInputActive_ = false;
};

}  // namespace bw
