// The pause menu under the overlay root: opening it freezes the clock (not in multiplayer), shows the
// cursor and puts the saved volumes on its sliders; closing it applies and keeps the volumes, saving
// the settings at most every few seconds. Its switches set the overlay, animation and gamepad
// settings and its list the language.
#pragma once

#include "game/battle/PauseControl.h"

namespace bw {

class PauseMenu final : public PauseControl {
public:
    GameObject* PausePanel() override;
    // An open request during a loading closes it instead.
    void SetPaused(bool pause) override;
    // Master volume from its slider; the music channel from the music slider times the limiter.
    void UpdateAudioSettings() override;
    void SetShowGUI(const Toggle* toggle) override;
    void SetAnimationsEnabled(const Toggle* toggle) override;
    // Texts showing control hints follow the gamepad switch.
    void EnableController(const Toggle* toggle) override;
    void ChangeLanguage(const Dropdown* dropdown) override;
    // Brings "SETTINGS/Language" to the current language without raising its change.
    void SetCurrentLanguage() override;
    // The gamepad switch starts off (this is no console build).
    void SyncControllerToggle() override;
};

}  // namespace bw
