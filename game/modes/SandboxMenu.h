// The sandbox menu's operations a level entry calls. The headquarters provides it while its sandbox
// menu is built; elsewhere a level entry has no menu to drive.
#pragma once

#include <string_view>

namespace bw {

class SandboxMenu {
public:
    static constexpr std::string_view kServiceName = "sandbox menu";
    virtual ~SandboxMenu() = default;
    // "play", "edit" and "delete" made non-interactive.
    virtual void DisableSandboxLevelButtons() = 0;
    // "play" and "delete" made interactive, "edit" only when the selected level may be edited.
    virtual void EnableSandboxLevelButtons(bool editable) = 0;
    virtual bool IsLevelEditorOpen() = 0;
    virtual void CloseLevelEditorPanel() = 0;
    // Closes the delete question; it also clears the selection.
    virtual void CloseDeleteSBLevelWindow() = 0;
};

}  // namespace bw
