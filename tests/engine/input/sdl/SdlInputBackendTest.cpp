/*
 * Runs the SDL back end against a real offscreen window and checks what the engine reports for SDL
 * events. Tests build events by hand, push them into SDL's queue and run a frame, which drains the
 * window's events and then steps the world. Gamepads come from a virtual SDL joystick instead of
 * hand-made events, and rumble, cursor and text-input calls are followed in the other direction
 * into SDL. The expected values pin down the conversions: y flipped to point up, fractions turned
 * into pixels, and SDL's integer ranges turned into floats.
 */
#include "engine/input/sdl/SdlInputBackend.h"

#include "engine/core/Debug.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "support/HeadlessWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

// SDL's events reach the game as on the desktop: pushed into SDL's queue, drained by the window,
// handed to the back end through its listener, and polled by the input service at the next frame.
class SdlInput : public test::WorldTest {
protected:
    // Expected mouse and touch positions are computed from this size, since SDL measures y from
    // the top and the engine from the bottom.
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;

    void SetUp() override {
        window_ = Window::Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
        ASSERT_NE(window_, nullptr);
        auto backend = std::make_unique<SdlInputBackend>();
        // The plain pointer is taken before ownership moves to InputSystem, because the unique_ptr
        // is empty after the move.
        backend_ = backend.get();
        backend_->Attach(*window_);
        InputSystem::Install(std::move(backend));
        // Opening the window can queue events of its own; they are dropped so that a test sees
        // just what it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The id is found through the current GL context, so it has to be read while this window's
        // context is current.
        windowId_ = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    }
    void TearDown() override {
        // The back end goes before the window; the window's listener then finds it gone.
        InputSystem::UseScripted();
        window_.reset();
    }

    // The event is taken by value because the timestamp is filled in here. SDL_PushEvent returns 1
    // when the event was queued, 0 when a filter dropped it and a negative number on error. A
    // failed ASSERT leaves this helper but does not stop the calling test.
    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // The order matters: polling hands queued events to the back end, and the step then samples
    // it. The other way round, a pushed event would show up one frame late.
    void Frame() {
        window_->PollEvents();
        world.Step();
    }

    // The symbol is what the layout produces and the scancode is the physical position; tests set
    // both because the back end may need either. The event is zeroed first so that unset fields
    // hold no garbage.
    SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scan, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = windowId_;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scan;
        return e;
    }
    // Takes SDL's convention, with y growing downwards, for both the position and the relative
    // motion.
    SDL_Event Motion(int x, int y, int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId_;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        return e;
    }
    // The last argument names the source mouse; passing SDL_TOUCH_MOUSEID marks a click that SDL
    // made from a finger.
    SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = windowId_;
        e.button.which = which;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, measured from the top left, not
    // pixels.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 0.5f;
        return e;
    }

    std::unique_ptr<Window> window_;
    // Not owned: InputSystem holds the back end, so this must not be used after another one is
    // installed.
    SdlInputBackend* backend_ = nullptr;
    Uint32 windowId_ = 0;
};

TEST_F(SdlInput, KeysMapToTheEngineCodesAndPressHoldAndRelease) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scan;
        KeyCode expected;
    };
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, KeyCode::A},
        {SDLK_z, SDL_SCANCODE_Z, KeyCode::Z},
        {SDLK_7, SDL_SCANCODE_7, KeyCode::Alpha7},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, KeyCode::Delete},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDLK_UP, SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, KeyCode::Keypad5},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_F11, SDL_SCANCODE_F11, KeyCode::F11},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, KeyCode::RightControl},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
        // A Cyrillic layout's letter key: its symbol is not ASCII, so its position names it.
        {0x0444, SDL_SCANCODE_A, KeyCode::A},
    };
    // Each key is pressed, held for a second frame and released, so it is up again before the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(KeyCodeName(c.expected));
        Push(Key(SDL_KEYDOWN, c.sym, c.scan));
        Frame();
        EXPECT_TRUE(Input::GetKey(c.expected));
        EXPECT_TRUE(Input::GetKeyDown(c.expected));
        Frame();
        EXPECT_TRUE(Input::GetKey(c.expected));
        EXPECT_FALSE(Input::GetKeyDown(c.expected));
        Push(Key(SDL_KEYUP, c.sym, c.scan));
        Frame();
        EXPECT_FALSE(Input::GetKey(c.expected));
        EXPECT_TRUE(Input::GetKeyUp(c.expected));
    }
}

TEST_F(SdlInput, ATapWithinOneFrameIsSeenAndLosingFocusLetsKeysGo) {
    Push(Key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE));
    // Both events are queued before the frame, so the key is already up when the world samples it.
    Push(Key(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    Push(Key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W));
    Frame();
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
    // No key-up event follows the press of W. A window that loses focus may never receive one, so
    // the focus event alone has to release the key.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = windowId_;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(SdlInput, TypedTextRepeatsAndCompositionReachTextFields) {
    Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE));
    // A held key makes SDL send further key-down events with the repeat flag set. Text fields need
    // them to go on deleting, so they must arrive as text events marked as repeats.
    Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true));
    Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = windowId_;
    // The five bytes and the terminator fit easily in the event's fixed text buffer.
    std::strcpy(text.text.text, "\xE5\x8B\x9D\xD0\x9F");  // 勝П
    Push(text);
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    edit.edit.windowID = windowId_;
    std::strcpy(edit.edit.text, "\xE3\x81\x8B");  // か, still being composed
    Push(edit);
    Frame();

    const auto& events = Input::textEvents();
    // Three Backspace events and one piece of committed text make four; the text still being
    // composed is not among them.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].key, KeyCode::Backspace);
    EXPECT_FALSE(events[0].repeat);
    EXPECT_TRUE(events[1].repeat);
    EXPECT_TRUE(events[2].repeat);
    EXPECT_EQ(events[3].key, KeyCode::None);
    EXPECT_EQ(events[3].text, "\xE5\x8B\x9D\xD0\x9F");
    EXPECT_EQ(Input::inputString(), "\xE5\x8B\x9D\xD0\x9F");
    // Composition has a string of its own, so unfinished text is not taken for typed text.
    EXPECT_EQ(Input::compositionString(), "\xE3\x81\x8B");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));

    Frame();
    EXPECT_TRUE(Input::textEvents().empty());
    EXPECT_TRUE(Input::inputString().empty());
}

TEST_F(SdlInput, TextInputIsSwitchedOnAndOffThroughSdl) {
    Input::SetTextInputActive(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    Input::SetTextInputActive(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlInput, TheMouseReportsPositionFromTheBottomLeftButtonsWheelAndMotion) {
    // SDL's y of 50 in a window 200 high becomes 150. The motion of 10 and -5 is scaled by a tenth
    // and its y is flipped, giving 1.0 and 0.5.
    Push(Motion(30, 50, 10, -5));
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(30.0f, kHeight - 50.0f, 0.0f));
    // Moving up the screen is positive, as the engine's y is.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f) << "the delta is per frame";

    struct Case {
        Uint8 sdlButton;
        int button;
    };
    // SDL numbers the middle button before the right one, while the engine has right as 1 and
    // middle as 2, so a plain subtraction would swap them.
    const Case cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}, {SDL_BUTTON_X1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Push(MouseButton(SDL_MOUSEBUTTONDOWN, c.sdlButton, 100, 20));
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonDown(c.button));
        // No motion event was pushed, so the position has to come from the button event itself.
        EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, kHeight - 20.0f, 0.0f));
        for (int other = 0; other < 4; ++other) {
            if (other != c.button) {
                EXPECT_FALSE(Input::GetMouseButton(other));
            }
        }
        Push(MouseButton(SDL_MOUSEBUTTONUP, c.sdlButton, 100, 20));
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonUp(c.button));
    }

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = windowId_;
    wheel.wheel.y = 2;
    // The wheel event carries a whole-number and a precise amount; both are set to the same value,
    // so the test does not depend on which is read.
    wheel.wheel.preciseY = 2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // natural scrolling: SDL reports it the other way
    Push(wheel);
    Frame();
    // Wheel events within a frame add up, and the flipped one has its sign turned back: 2 + 1 = 3.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 3.0f));
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero);
}

TEST_F(SdlInput, FingersAreTouchesInPixelsAndNeverMouseClicks) {
    // The finger lands at 0.25 * 320 = 80 across and, with y flipped, at 0.75 * 200 = 150 up.
    Push(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    // What SDL would synthesise from a finger is not a mouse click.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 80, 50, SDL_TOUCH_MOUSEID));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0.25f * kWidth, 0.75f * kHeight));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).pressure, 0.5f);
    // The click above carries SDL's touch mouse id and has to be dropped, or one tap would act
    // both as a touch and as a click.
    EXPECT_FALSE(Input::GetMouseButton(0));

    Push(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0.5f * kWidth, 0.5f * kHeight));

    // The finger lifts at a new place: y of 1.0 is the bottom edge for SDL and becomes 0 for the
    // engine. The ended touch has to report this position, not that of the last motion.
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 1.0f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0.5f * kWidth, 0.0f));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // With this hint at 0 SDL itself stops making mouse events from touches, in addition to the
    // filtering checked above.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
}

// A pad made by SDL itself: it goes through SDL's controller mapping and event path like a real one.
struct VirtualPad {
    // SDL calls this through a C function pointer, so it is static and finds its object through
    // userdata. Returning 0 tells SDL that the rumble worked.
    static int SDLCALL OnRumble(void* userdata, Uint16 low, Uint16 high) {
        auto* self = static_cast<VirtualPad*>(userdata);
        self->rumbles.push_back({low, high});
        return 0;
    }

    // Describes a pad with the full set of controller axes and buttons, attaches it and opens it.
    // If attaching fails the index is negative and joystick stays null, which the test checks
    // before going on.
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        desc.userdata = this;
        desc.Rumble = &OnRumble;
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        if (deviceIndex >= 0) joystick = SDL_JoystickOpen(deviceIndex);
    }
    ~VirtualPad() { Detach(); }
    // SDL keeps the object's address for the rumble callback, and the destructor closes the
    // joystick. A copy would close the same joystick again.
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Clearing joystick makes a second call do nothing, so a test may unplug the pad itself and
    // still let the destructor run.
    void Detach() {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        // The device index moves as pads come and go; find this one by its id.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickIsVirtual(i) && SDL_JoystickGetDeviceInstanceID(i) == instance) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }
    // Sets the state of the virtual device; the change becomes an event when SDL next updates its
    // joysticks, which happens as the following frame polls.
    void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
    void Axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick, a, v); }

    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
    // The instance id stays with a pad while it is connected, unlike its device index.
    SDL_JoystickID instance = -1;
    std::vector<std::pair<Uint16, Uint16>> rumbles;
};

TEST_F(SdlInput, AGameControllerIsHotPluggedWithButtonsSticksTriggersAndRumble) {
    VirtualPad pad;
    ASSERT_GE(pad.deviceIndex, 0) << SDL_GetError();
    ASSERT_NE(pad.joystick, nullptr);
    // Detach finds the pad by this id, so it has to be stored before the pad is unplugged.
    pad.instance = SDL_JoystickInstanceID(pad.joystick);
    Frame();
    ASSERT_EQ(Input::gamepadCount(), 1);
    EXPECT_FALSE(Input::GetGamepadName(0).empty());

    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's stick y grows downwards, so the lowest raw value must come out as +1. The raw range is
    // lopsided, and dividing 32768 by 32767 would overshoot 1 by more than the comparison allows.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonDown(0, GamepadButton::South));
    EXPECT_TRUE(Input::GetGamepadButton(0, GamepadButton::DPadLeft));
    EXPECT_FALSE(Input::GetGamepadButton(0, GamepadButton::East));
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, GamepadAxis::LeftX), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, GamepadAxis::LeftY), 1.0f) << "up is positive";
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, GamepadAxis::RightTrigger), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, GamepadAxis::LeftTrigger), 0.0f);
    // South also counts as Submit, so the same press is visible through the named button.
    EXPECT_TRUE(Input::GetButtonDown("Submit"));

    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonUp(0, GamepadButton::South));

    Input::RumbleGamepad(0, 1.0f, 0.5f, 0.25f);
    // The callback has already run without a frame in between, so the request goes straight to the
    // device.
    ASSERT_EQ(pad.rumbles.size(), 1u);
    EXPECT_EQ(pad.rumbles[0].first, 65535);
    // Half of 65535 is 32767.5, which is rounded up and not cut off.
    EXPECT_EQ(pad.rumbles[0].second, 32768);

    // Unplugging in the middle of the test lets the next frame see the removal while the window is
    // still open.
    pad.Detach();
    Frame();
    EXPECT_EQ(Input::gamepadCount(), 0);
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "Game controller disconnected"));
}

TEST_F(SdlInput, TheCursorIsShownHiddenAndLockedThroughSdl) {
    Cursor::SetVisible(false);
    // SDL_QUERY returns the present state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    Cursor::SetVisible(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    Cursor::SetLockState(CursorLockMode::Locked);
    EXPECT_EQ(backend_->cursorLockState(), CursorLockMode::Locked);
    Cursor::SetLockState(CursorLockMode::None);
    EXPECT_EQ(backend_->cursorLockState(), CursorLockMode::None);
    // SDL must have left relative mode once the lock is lifted, or the pointer would stay
    // captured.
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
}

TEST_F(SdlInput, EventsAfterTheBackEndIsReplacedGoNowhere) {
    // This replaces the SDL back end while the window it was attached to stays open.
    InputSystem::UseScripted();
    Push(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));
    Frame();  // the window still has the old listener; it must notice the back end is gone
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
}  // namespace bw
