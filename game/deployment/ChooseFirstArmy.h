// The first-army chooser's component: made once for a player who owns no animal, it grants the
// starter army and closes the chooser at once, so a first run needs no input.
#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/MaterialType.h"

namespace bw {

class ChooseFirstArmy : public Component {
public:
    ChooseFirstArmy() = default;
    ChooseFirstArmy(const ChooseFirstArmy&) = default;

    MaterialType selectedArmy = MaterialType::none;  // authored; no choice depends on it yet

    // The chooser's buttons: the army is already granted.
    void PressButton() {}

protected:
    void Awake() override;
};

}  // namespace bw
