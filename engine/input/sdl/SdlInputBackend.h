// The desktop's input devices through SDL2: keyboard, mouse, typed text and input-method composition,
// touch screens, and game controllers (SDL's controller database, plugged in and out while running).
// The window hands it every event as it arrives; the input service polls it once a frame.
#pragma once

#include "engine/input/InputBackend.h"
#include "engine/input/InputSnapshot.h"

#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace bw {

class Window;

class SdlInputBackend final : public InputBackend {
public:
    // Starts SDL's controller support (which reports the pads already plugged in as events) and stops
    // SDL from turning touches into mouse clicks and back.
    SdlInputBackend();
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Has the window pass this back end its events. The window may outlive the back end.
    void Attach(Window& window);
    // Extra controller mappings (a gamecontrollerdb.txt); returns how many were added, -1 on error (logged).
    int AddControllerMappings(const std::string& path);

    // One event from SDL's queue; events of no interest here are ignored.
    void HandleEvent(const SDL_Event& event);

    void Poll(InputSnapshot& out) override;
    void Rumble(int gamepad, float lowFrequency, float highFrequency, float seconds) override;
    void SetCursorVisible(bool visible) override;
    void SetCursorLockState(CursorLockMode mode) override;
    void SetTextInputActive(bool active) override;
    std::string_view name() const override { return "sdl"; }

    int connectedGamepads() const { return static_cast<int>(pads_.size()); }
    CursorLockMode cursorLockState() const { return lock_; }

private:
    struct Pad {
        void* controller = nullptr;  // SDL_GameController
        int instanceId = -1;         // SDL's joystick instance id
        GamepadSnapshot state;
    };

    void OnKey(const SDL_Event& event, bool down);
    void OnMouseButton(const SDL_Event& event, bool down);
    void OnMouseMotion(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnControllerAdded(int deviceIndex);
    void OnControllerRemoved(int instanceId);
    Pad* PadByInstance(int instanceId);
    // Window coordinates (top-left origin, in the window's own units) to screen pixels (bottom-left).
    Vector2 ToScreen(unsigned windowId, float x, float y) const;
    float PixelScale(unsigned windowId) const;
    void ApplyLock();

    InputSnapshot state_;
    std::vector<Pad> pads_;
    int nextPadId_ = 1;
    CursorLockMode lock_ = CursorLockMode::None;
    bool startedControllers_ = false;
    bool warnedRumble_ = false;
    bool warnedLock_ = false;
    // Lets the window's listener notice that this back end is gone.
    std::shared_ptr<SdlInputBackend*> self_;
};

}  // namespace bw
