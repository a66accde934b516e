// Brings the overlay into a scene: the "Canvas" resource is copied in, and the scene's own root
// object `Main` comes to life one frame later, once everything it looks up under "Canvas" exists.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace bw {

class GameObject;

class LoadController : public Component {
public:
    LoadController() = default;
    LoadController(const LoadController&) = default;

    // --- authored in the scene
    Ref<GameObject> Main;  // optional; kept inactive until the overlay exists

    // The resource path of the overlay.
    static constexpr const char* kCanvasResource = "Canvas";

protected:
    void Start() override;

private:
    Routine LoadCanvas();
};

}  // namespace bw
