/*
 * Gathers SDL events into one running InputSnapshot and copies it out on Poll. HandleEvent sorts
 * each event to a handler that updates state_ or the matching entry of pads_. Poll then hands out
 * both and clears only what belongs to a single frame, such as key edges, mouse motion, scrolling
 * and text events. Held keys, touches, stick positions and the composition stay until an event
 * changes them. Controllers are opened and closed by the device events, and the cursor lock is
 * remembered in lock_ so that it can be applied again when a window gains the focus.
 */
#include "engine/input/sdl/SdlInputBackend.h"

#include "engine/core/Debug.h"
#include "engine/input/sdl/SdlKeyMap.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace bw {

namespace {
SDL_GameController* Controller(void* c) { return static_cast<SDL_GameController*>(c); }

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(ToIndex(key)); }

// Sint16 reaches one step further down than up: -32768 / 32767 is slightly below -1, so the clamp
// is what keeps the range symmetric.
float StickValue(Sint16 raw) { return Mathf::Clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// Scales 0..1 to SDL's full 16-bit motor range, rounded: 0.5 gives 32767.5 and so 32768. Clamping
// first keeps the cast from wrapping.
Uint16 MotorStrength(float v) { return static_cast<Uint16>(std::lround(Mathf::Clamp01(v) * 65535.0f)); }

// The window that grabbing acts on: keyboard focus first, then the one under the mouse, then the
// current GL context's. It can still be null, so callers test it.
SDL_Window* FocusedWindow() {
    if (SDL_Window* w = SDL_GetKeyboardFocus()) return w;
    if (SDL_Window* w = SDL_GetMouseFocus()) return w;
    return SDL_GL_GetCurrentWindow();
}
}  // namespace

SdlInputBackend::SdlInputBackend() : self_(std::make_shared<SdlInputBackend*>(this)) {
    // Touches are reported as touches, and a mouse is never a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Pads keep reporting while another window has the focus, as a couch game expects.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The hints above are set before this call so that they already hold when the controllers
    // start. On failure the flag stays false, and the destructor then does not quit subsystems
    // that were never started.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {
        startedControllers_ = true;
        SDL_GameControllerEventState(SDL_ENABLE);
    } else {
        Debug::LogWarningf("Game controllers are not available: {}", SDL_GetError());
    }
}

SdlInputBackend::~SdlInputBackend() {
    *self_ = nullptr;
    // The handles must be closed while the controller subsystem is still running, hence before
    // SDL_QuitSubSystem.
    for (Pad& pad : pads_) SDL_GameControllerClose(Controller(pad.controller));
    pads_.clear();
    if (lock_ != CursorLockMode::None) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        if (SDL_Window* w = FocusedWindow()) SDL_SetWindowGrab(w, SDL_FALSE);
    }
    if (startedControllers_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void SdlInputBackend::Attach(Window& window) {
    // The listener holds only a weak pointer, never this. Once the back end is destroyed, lock()
    // fails and the listener does nothing.
    std::weak_ptr<SdlInputBackend*> weak = self_;
    window.AddEventListener([weak](const SDL_Event& e) {
        if (auto self = weak.lock(); self && *self) (*self)->HandleEvent(e);
    });
}

int SdlInputBackend::AddControllerMappings(const std::string& path) {
    const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
    if (added < 0) Debug::LogWarningf("Cannot read controller mappings from {}: {}", path, SDL_GetError());
    return added;
}

// Screen pixels per window unit: a window 800 units wide on a 1600 pixel screen gives 2. An
// unknown window or a zero width falls back to 1.
float SdlInputBackend::PixelScale(unsigned windowId) const {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) return 1.0f;
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    // On a high-density screen the window's units are larger than the drawable's pixels.
    return width > 0 && Screen::width() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(width) : 1.0f;
}

// Scales first, then flips y. With scale 2 and a screen height of 1200, the window point (100, 50)
// becomes (200, 1100).
Vector2 SdlInputBackend::ToScreen(unsigned windowId, float x, float y) const {
    const float s = PixelScale(windowId);
    return Vector2(x * s, static_cast<float>(Screen::height()) - y * s);
}

void SdlInputBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            OnKey(e, true);
            break;
        case SDL_KEYUP:
            OnKey(e, false);
            break;
        case SDL_TEXTINPUT:
            // Typed text travels as an event without a key, in the same list as the key presses
            // from OnKey, so their order is kept. The text that arrives ends the composition,
            // which is why that is cleared below.
            if (e.text.text[0] != '\0') state_.textEvents.push_back({KeyCode::None, false, e.text.text});
            state_.composition.clear();
            break;
        case SDL_TEXTEDITING:
            state_.composition = e.edit.text;
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
            OnMouseButton(e, true);
            break;
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(e, false);
            break;
        case SDL_MOUSEWHEEL: {
            // Wheel events that SDL makes up from touches are skipped, as in the other mouse
            // handlers.
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // Added up, since several wheel events can arrive between two polls. Flipped devices
            // report the opposite sign, which flip undoes.
            state_.scrollDelta += Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(e);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event which is a device index, while for the removal below it is an
            // instance id. The two numbers must not be mixed.
            OnControllerAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            OnControllerRemoved(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = PadByInstance(e.cbutton.which);
            const auto button = GamepadButtonFromSdl(e.cbutton.button);
            // Events from a pad that is not open, or for a button the engine does not know, are
            // dropped.
            if (!pad || !button) break;
            const auto i = static_cast<size_t>(*button);
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                pad->state.buttons.Press(i);
            else
                pad->state.buttons.Release(i);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = PadByInstance(e.caxis.which);
            const auto axis = GamepadAxisFromSdl(e.caxis.axis);
            if (!pad || !axis) break;
            float v = StickValue(e.caxis.value);
            // SDL's sticks point y down; the engine's point up. Triggers rest at 0.
            if (*axis == GamepadAxis::LeftY || *axis == GamepadAxis::RightY) v = -v;
            if (*axis == GamepadAxis::LeftTrigger || *axis == GamepadAxis::RightTrigger) v = Mathf::Clamp01(v);
            pad->state.axes[static_cast<size_t>(*axis)] = v;
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus are never reported: let them all go now.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state_.keys.ReleaseAll();
            if (e.window.event == SDL_WINDOWEVENT_ENTER) state_.mousePresent = true;
            // Applies the stored mode again, now that there is a focused window to grab.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ApplyLock();
            break;
        default:
            break;
    }
}

void SdlInputBackend::OnKey(const SDL_Event& e, bool down) {
    const KeyCode key = KeyCodeFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
    if (key == KeyCode::None) return;
    if (!down) {
        state_.keys.Release(KeyIndex(key));
        return;
    }
    // Read before Press changes it, as both tests below need the state from before this event.
    const bool held = state_.keys.held.test(KeyIndex(key));
    // A repeat only counts as one while the key is known to be held. If losing the focus released
    // it and the user still holds it, the next repeat falls through and becomes a fresh press.
    if (e.key.repeat && held) {
        state_.textEvents.push_back({key, true, {}});
        return;
    }
    state_.keys.Press(KeyIndex(key));
    if (!held) state_.textEvents.push_back({key, false, {}});
}

void SdlInputBackend::OnMouseButton(const SDL_Event& e, bool down) {
    if (e.button.which == SDL_TOUCH_MOUSEID) return;
    const int button = MouseButtonFromSdl(e.button.button);
    if (button < 0) return;
    // A click brings its own position, so the position is right even when no motion event came
    // before it.
    state_.mousePosition = ToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    // Mouse buttons share the key set with the keyboard, so they also get edges and are released
    // when the focus is lost.
    const size_t i = KeyIndex(MouseButtonKey(button));
    if (down)
        state_.keys.Press(i);
    else
        state_.keys.Release(i);
}

void SdlInputBackend::OnMouseMotion(const SDL_Event& e) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    // The delta is scaled like the position, and its y is negated because SDL counts downwards.
    const float s = PixelScale(e.motion.windowID);
    // Relative motion keeps coming while the cursor is locked and its position stands still.
    state_.mouseDelta += Vector2(static_cast<float>(e.motion.xrel) * s, -static_cast<float>(e.motion.yrel) * s);
    state_.mousePosition = ToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    state_.mousePresent = true;
}

void SdlInputBackend::OnFinger(const SDL_Event& e) {
    // Finger positions come normalised to the window; the engine wants pixels from the bottom-left.
    const Vector2 position(e.tfinger.x * static_cast<float>(Screen::width()),
                           (1.0f - e.tfinger.y) * static_cast<float>(Screen::height()));
    const int id = static_cast<int>(e.tfinger.fingerId);
    auto it = std::find_if(state_.touches.begin(), state_.touches.end(),
                           [&](const TouchPoint& t) { return t.fingerId == id; });
    // A pressure of zero is taken as full pressure, so a touching finger never reports 0.
    const float pressure = e.tfinger.pressure > 0.0f ? e.tfinger.pressure : 1.0f;
    if (e.type == SDL_FINGERUP) {
        if (it == state_.touches.end()) return;
        it->position = position;
        // Kept apart until the next Poll, so a finger that goes down and up within one frame is
        // still seen. It keeps its last stored pressure; an unknown finger's lift is ignored.
        state_.liftedTouches.push_back(*it);
        state_.touches.erase(it);
        return;
    }
    // Decided by the finger id and not by the event type: a motion from an unknown finger starts a
    // touch, and a second down only updates the existing one.
    if (it == state_.touches.end()) {
        state_.touches.push_back({id, position, pressure});
    } else {
        it->position = position;
        it->pressure = pressure;
    }
}

void SdlInputBackend::OnControllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (PadByInstance(instance)) return;  // opened already (SDL may announce a pad twice at start-up)
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Debug::LogWarningf("Cannot open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    Pad pad;
    pad.controller = controller;
    pad.instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Ids count up from 1 and are not reused, so a pad that is plugged in again comes back with a
    // new id.
    pad.state.id = nextPadId_++;
    const char* name = SDL_GameControllerName(controller);
    pad.state.name = name ? name : "Game Controller";
    Debug::Logf("Game controller connected: {}", pad.state.name);
    pads_.push_back(std::move(pad));
}

void SdlInputBackend::OnControllerRemoved(int instanceId) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
    if (it == pads_.end()) return;
    Debug::Logf("Game controller disconnected: {}", it->state.name);
    SDL_GameControllerClose(Controller(it->controller));
    // Later pads move down one place, which changes the index that Rumble takes for them.
    pads_.erase(it);
}

// Linear search by SDL's instance id. The pointer is good only until pads_ next grows or shrinks.
SdlInputBackend::Pad* SdlInputBackend::PadByInstance(int instanceId) {
    for (Pad& p : pads_) {
        if (p.instanceId == instanceId) return &p;
    }
    return nullptr;
}

void SdlInputBackend::Poll(InputSnapshot& out) {
    // The copy has to come before the clearing below, or the frame's edges and deltas would be
    // lost.
    out = state_;
    out.gamepads.clear();
    // Pads are written in pads_ order, so a place in out.gamepads is also the index for Rumble
    // until a pad comes or goes. Clearing the edges leaves the axes as they are.
    for (Pad& pad : pads_) {
        out.gamepads.push_back(pad.state);
        pad.state.buttons.ClearEdges();
    }
    state_.keys.ClearEdges();
    state_.mouseDelta = Vector2::zero;
    state_.scrollDelta = Vector2::zero;
    state_.textEvents.clear();
    state_.liftedTouches.clear();
}

void SdlInputBackend::Rumble(int gamepad, float lowFrequency, float highFrequency, float seconds) {
    // An index into pads_, not the pad's id; anything out of range is ignored.
    if (gamepad < 0 || gamepad >= static_cast<int>(pads_.size())) return;
    // Seconds become whole milliseconds, so 0.25 gives 250, and a negative time counts as 0.
    const auto ms = static_cast<Uint32>(std::lround(std::max(0.0f, seconds) * 1000.0f));
    if (SDL_GameControllerRumble(Controller(pads_[static_cast<size_t>(gamepad)].controller),
                                 MotorStrength(lowFrequency), MotorStrength(highFrequency), ms) != 0 &&
        !warnedRumble_) {
        warnedRumble_ = true;
        Debug::Logf("Gamepad {} cannot rumble: {}", gamepad, SDL_GetError());
    }
}

void SdlInputBackend::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlInputBackend::SetCursorLockState(CursorLockMode mode) {
    // Stored even if SDL refuses the mode, so cursorLockState() tells what was asked for and a
    // later focus gain tries again.
    lock_ = mode;
    ApplyLock();
}

void SdlInputBackend::ApplyLock() {
    // Locked: the cursor stays put and only relative motion comes; confined: it cannot leave the window.
    const bool relativeOk = SDL_SetRelativeMouseMode(lock_ == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE) == 0;
    if (SDL_Window* w = FocusedWindow()) SDL_SetWindowGrab(w, lock_ == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    // Warns only once, as this runs on each mode change and each focus gain.
    if (!relativeOk && lock_ == CursorLockMode::Locked && !warnedLock_) {
        warnedLock_ = true;
        Debug::Logf("The mouse cannot be locked here: {}", SDL_GetError());
    }
}

// SDL sends the typed text and composition events that HandleEvent reads only while text input is
// started.
void SdlInputBackend::SetTextInputActive(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace bw
