// The sandbox menu's operations a level entry calls. The menu sets them when it is built; each is
// skipped while unset (IsLevelEditorOpen then answers false).
#pragma once

#include <functional>

namespace bw {

struct SandboxMenuHooks {
    // "play", "edit" and "delete" made non-interactive.
    static inline std::function<void()> DisableSandboxLevelButtons;
    // "play" and "delete" made interactive, "edit" only when the selected level may be edited.
    static inline std::function<void(bool editable)> EnableSandboxLevelButtons;
    static inline std::function<bool()> IsLevelEditorOpen;
    static inline std::function<void()> CloseLevelEditorPanel;
    // Closes the delete question; it also clears the selection.
    static inline std::function<void()> CloseDeleteSBLevelWindow;

    static void Reset();
};

}  // namespace bw
