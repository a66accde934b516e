#include "game/shell/LoadController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"

namespace bw {

void LoadController::Start() { StartCoroutine(LoadCanvas()); }

Routine LoadController::LoadCanvas() {
    // Resources::Load logs a missing resource; the scene then runs without an overlay.
    if (const GameObject* overlay = Resources::Load(kCanvasResource)) {
        if (GameObject* copy = Instantiate(overlay)) copy->SetName(kCanvasResource);  // looked up by name
    }
    co_await NextFrame();
    if (Main) Main->SetActive(true);
}

}  // namespace bw
