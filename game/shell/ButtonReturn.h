// The battle overlay's way back: the button on the same object loads the headquarters through the
// loading routine.
#pragma once

#include "engine/core/Component.h"

namespace bw {

class ButtonReturn : public Component {
public:
    ButtonReturn() = default;
    ButtonReturn(const ButtonReturn&) = default;

    // Loads "menu"; further presses on this overlay do nothing (the first one's loading is under way).
    void OnClick();

protected:
    void Awake() override;

private:
    bool pressed_ = false;
};

}  // namespace bw
