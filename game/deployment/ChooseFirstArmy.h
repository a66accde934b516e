// The first-army chooser's component: made once for a player who owns no animal, it waits on the
// chooser until the player presses one of its army buttons, then grants the starter army and
// closes the chooser (the garage deploys and saves the army once the chooser is gone).
#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/MaterialType.h"

#include <array>

namespace bw {

class ChooseFirstArmy : public Component {
public:
    ChooseFirstArmy() = default;
    ChooseFirstArmy(const ChooseFirstArmy&) = default;

    // The army types the chooser's buttons offer, in the order of the buttons (children 1 to 4 of
    // the chooser's first child).
    static constexpr std::array<MaterialType, 4> kArmyTypes = {MaterialType::fire, MaterialType::water, MaterialType::air,
                                                               MaterialType::rock};

    MaterialType selectedArmy = MaterialType::none;  // the pressed button's type; every type gets the same army

    // A button's press: the first one grants the army and closes the chooser; later ones (the same
    // frame, say) change nothing.
    void PressButton(MaterialType army);

protected:
    void Awake() override;
};

}  // namespace bw
