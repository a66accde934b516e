// How SDL names keys, mouse buttons and controller buttons, in the engine's codes.
#pragma once

#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"

#include <optional>

namespace bw {

// The key an SDL key event means. The layout's key code decides where it names a known key; keys
// whose layout symbol is outside ASCII (a Cyrillic layout's letters) are read by their position.
KeyCode KeyCodeFromSdl(int sdlKeycode, int sdlScancode);
// SDL's mouse buttons (1 left, 2 middle, 3 right, 4 and 5 the side ones) as the engine's 0 left,
// 1 right, 2 middle, 3 and 4 the side ones; -1 for a button the engine has no number for.
int MouseButtonFromSdl(int sdlButton);
std::optional<GamepadButton> GamepadButtonFromSdl(int sdlControllerButton);
std::optional<GamepadAxis> GamepadAxisFromSdl(int sdlControllerAxis);

}  // namespace bw
