/*
 * Translates SDL's numbers for keys, mouse buttons, controller buttons and axes into the engine's
 * codes. A key goes first through FromKeycode, which reads the symbol the layout gives it, and
 * only if that names nothing through FromScancode, which reads its place on the keyboard. The
 * functions keep no state, and input without a counterpart comes back as KeyCode::None, -1 or an
 * empty optional, which the caller has to test.
 */
#include "engine/input/sdl/SdlKeyMap.h"

#include <SDL2/SDL.h>

namespace bw {

namespace {

// Handles two ranges: ASCII codes are cast straight across, and everything else goes through the
// table below. None means that the layout's symbol is of no use here, and KeyCodeFromSdl then
// tries the position.
KeyCode FromKeycode(SDL_Keycode k) {
    // SDL's printable keys are their ASCII codes, and so are the engine's.
    if (k >= 8 && k <= 127) {
        // Of the control characters only these few are keys. The others, such as 10, end at the
        // None below.
        switch (k) {
            case SDLK_BACKSPACE:
            case SDLK_TAB:
            case SDLK_RETURN:
            case SDLK_ESCAPE:
            case SDLK_DELETE:
                return static_cast<KeyCode>(k);
            default:
                break;
        }
        // SDL names letter keys by their lower-case codes, so 'a' (97) passes while 'A' to 'Z' are
        // turned away.
        if (k >= 32 && k < 127 && !(k >= 'A' && k <= 'Z')) {
            const KeyCode code = static_cast<KeyCode>(k);
            // A printable code counts only if the engine has a name for it, which keeps the cast
            // from producing a KeyCode value that is not defined.
            if (!KeyCodeName(code).empty()) return code;
        }
        return KeyCode::None;
    }
    // SDL builds the codes of keys without a character from the scancode plus a high bit, far
    // outside ASCII, so they cannot be cast and need this table. Letters outside ASCII also get
    // here and end at the default.
    switch (k) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_1:
            return KeyCode::Keypad1;
        case SDLK_KP_2:
            return KeyCode::Keypad2;
        case SDLK_KP_3:
            return KeyCode::Keypad3;
        case SDLK_KP_4:
            return KeyCode::Keypad4;
        case SDLK_KP_5:
            return KeyCode::Keypad5;
        case SDLK_KP_6:
            return KeyCode::Keypad6;
        case SDLK_KP_7:
            return KeyCode::Keypad7;
        case SDLK_KP_8:
            return KeyCode::Keypad8;
        case SDLK_KP_9:
            return KeyCode::Keypad9;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F4:
            return KeyCode::F4;
        case SDLK_F5:
            return KeyCode::F5;
        case SDLK_F6:
            return KeyCode::F6;
        case SDLK_F7:
            return KeyCode::F7;
        case SDLK_F8:
            return KeyCode::F8;
        case SDLK_F9:
            return KeyCode::F9;
        case SDLK_F10:
            return KeyCode::F10;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_F13:
            return KeyCode::F13;
        case SDLK_F14:
            return KeyCode::F14;
        case SDLK_F15:
            return KeyCode::F15;
        // One SDL code for two keys: Num Lock on a PC keyboard, Clear on a Mac one. Both become
        // Numlock; SDLK_CLEAR below is a separate code.
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_LGUI:
            return KeyCode::LeftWindows;
        case SDLK_RGUI:
            return KeyCode::RightWindows;
        // Only SDL's mode key becomes AltGr. A right Alt key reported as SDLK_RALT stays RightAlt.
        case SDLK_MODE:
            return KeyCode::AltGr;
        case SDLK_HELP:
            return KeyCode::Help;
        case SDLK_PRINTSCREEN:
            return KeyCode::Print;
        case SDLK_SYSREQ:
            return KeyCode::SysReq;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        // Two SDL codes share one engine key, so the engine cannot tell them apart.
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_CLEAR:
            return KeyCode::Clear;
        default:
            return KeyCode::None;
    }
}

// Names a key by what a US keyboard has in that place. It covers only letters, digits and
// punctuation, the keys whose symbol depends on the layout; the others are already known by their
// key code.
KeyCode FromScancode(SDL_Scancode s) {
    // Both sides number the letters in one unbroken run, so the offset carries over: the scancode
    // of D is 3 after A and gives KeyCode::A + 3, which is D. A gap in KeyCode's letters would
    // break this.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(ToIndex(KeyCode::A) + (s - SDL_SCANCODE_A));
    }
    // The same for the digits: the scancode of 5 is 4 after that of 1 and gives Alpha1 + 4, which
    // is Alpha5.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(ToIndex(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    }
    // SDL places 0 after 9, while in ASCII order it comes before 1, so it cannot join the run
    // above.
    if (s == SDL_SCANCODE_0) return KeyCode::Alpha0;
    switch (s) {
        case SDL_SCANCODE_MINUS:
            return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS:
            return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON:
            return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE:
            return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA:
            return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD:
            return KeyCode::Period;
        case SDL_SCANCODE_SLASH:
            return KeyCode::Slash;
        default:
            return KeyCode::None;
    }
}

}  // namespace

// Layout first, so that a key means what is printed on it: on a French keyboard the key in the US
// Q position sends 'a' and gives A. A Russian keyboard's key in the A position sends a code
// outside ASCII, FromKeycode returns None, and the scancode gives A.
KeyCode KeyCodeFromSdl(int sdlKeycode, int sdlScancode) {
    const KeyCode byLayout = FromKeycode(sdlKeycode);
    if (byLayout != KeyCode::None) return byLayout;
    return FromScancode(static_cast<SDL_Scancode>(sdlScancode));
}

// Right and middle trade places: SDL counts left, middle, right, the engine left, right, middle.
int MouseButtonFromSdl(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            // Further buttons keep their order, one lower than SDL's number, up to the engine's
            // last. With a kMouseButtonCount of 7, button 6 gives 5, 7 gives 6, and 8 gives -1.
            return sdlButton >= 6 && sdlButton < 6 + (kMouseButtonCount - 5) ? sdlButton - 1 : -1;
    }
}

// The face buttons are named by their place on an Xbox pad: A is south, B east, X west and Y
// north.
std::optional<GamepadButton> GamepadButtonFromSdl(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        default:
            // Covers buttons without an engine code, such as paddles; HandleEvent ignores them.
            return std::nullopt;
    }
}

// Names the axis only. Turning the sticks' y around and limiting the triggers to 0..1 is left to
// HandleEvent.
std::optional<GamepadAxis> GamepadAxisFromSdl(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace bw
