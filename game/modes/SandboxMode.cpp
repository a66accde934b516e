/*
 * Makes a custom battle pay nothing, whether won or lost.
 */
#include "game/modes/SandboxMode.h"

#include "engine/core/Debug.h"

namespace bw {

int32_t SandboxMode::GetPrize(bool) {
    Debug::Log("Calcolalo dall'esercito sconfitto!");
    return 0;
}

}  // namespace bw
