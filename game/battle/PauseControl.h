// What the session controller asks of the pause menu above it: opening and closing it, and its
// settings. The shell provides it.
#pragma once

#include <string_view>

namespace bw {

class Dropdown;
class GameObject;
class Toggle;

class PauseControl {
public:
    static constexpr std::string_view kServiceName = "pause menu";
    virtual ~PauseControl() = default;
    // The pause panel under the overlay root, active or not; null when the overlay has none.
    virtual GameObject* PausePanel() = 0;
    virtual void SetPaused(bool pause) = 0;
    virtual void UpdateAudioSettings() = 0;
    virtual void SetShowGUI(const Toggle* toggle) = 0;
    virtual void SetAnimationsEnabled(const Toggle* toggle) = 0;
    virtual void EnableController(const Toggle* toggle) = 0;
    virtual void ChangeLanguage(const Dropdown* dropdown) = 0;
    virtual void SetCurrentLanguage() = 0;
    virtual void SyncControllerToggle() = 0;
};

}  // namespace bw
