// The mouse cursor: shown or hidden, free or locked to the window centre.
#pragma once

namespace bw {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    static bool visible();
    static void SetVisible(bool value);
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
};

}  // namespace bw
