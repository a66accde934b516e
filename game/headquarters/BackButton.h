// The back control of the menu that is showing: while enabled it is the one the Escape key and the
// gamepad's B press, so every menu goes back the way its own button does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {

class Button;

class BackButton : public Component {
public:
    BackButton() = default;
    BackButton(const BackButton&) = default;

    // The registered back button, or null.
    static BackButton* This();
    // Clicks the registered back button unless a loading is under way; false when nothing was clicked.
    static bool OnBackButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bw
