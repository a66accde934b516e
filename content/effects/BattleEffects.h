// The session controller's authored battle configuration: the element spawn effects, the
// fallen-unit removal effect, the hit spark and the battle scene names.
#pragma once

namespace bw {
class CTools;
}

namespace bw::effects {

void ConfigureController(CTools& controller);

}  // namespace bw::effects
