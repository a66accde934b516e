// Where the headquarters camera looks: the garage, the Mix Machine's three stages, or the delivery
// box's cut-scene.
#pragma once

#include <cstdint>

namespace bw {

enum class AnimalBuyMixStateType : int32_t {
    garage = 0,
    mixMachine1 = 1,
    mixMachine2 = 2,
    mixMachineOutput = 3,
    buyAnimalCutscene = 4,
};

}  // namespace bw
