#include "content/ui/CanvasResource.h"

namespace bw::ui {

void Register() {}
void CreateShellObjects() {}

}  // namespace bw::ui
