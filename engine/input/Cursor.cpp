/*
 * Passes cursor queries and changes straight to the input system from InputSystem::Get(); no
 * cursor state is kept here.
 */
#include "engine/input/Cursor.h"

#include "engine/input/InputSystem.h"

namespace bw {

bool Cursor::visible() { return InputSystem::Get().cursorVisible(); }
void Cursor::SetVisible(bool value) { InputSystem::Get().SetCursorVisible(value); }
CursorLockMode Cursor::lockState() { return InputSystem::Get().cursorLockState(); }
void Cursor::SetLockState(CursorLockMode mode) { InputSystem::Get().SetCursorLockState(mode); }

}  // namespace bw
