#include "content/controls/ControlsContent.h"

namespace bw::controls {

void ConfigureController(CTools&) {}
GameObject* BuildMobilePhoneUI(Transform*) { return nullptr; }

}  // namespace bw::controls
