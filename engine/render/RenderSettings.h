// The sky, ambient light and fog of the scene it is in. Put one on any object of a scene; the
// renderer uses the most recently enabled one, and its own defaults while there is none, so a
// scene's look leaves with the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace bw {

class RenderSettings : public Component {
public:
    RenderSettings() = default;
    RenderSettings(const RenderSettings& other) = default;

    // The settings in force: the last enabled ones, or null.
    static RenderSettings* active();

    // The gradient drawn behind everything for cameras that clear to the sky.
    Color skyTopColor{0.28f, 0.47f, 0.78f};
    Color skyHorizonColor{0.72f, 0.80f, 0.90f};
    Color skyBottomColor{0.42f, 0.41f, 0.39f};  // below the horizon
    // Light from everywhere: from above, from the side and from below.
    Color ambientSkyColor{0.50f, 0.55f, 0.62f};
    Color ambientEquatorColor{0.40f, 0.42f, 0.44f};
    Color ambientGroundColor{0.27f, 0.25f, 0.23f};
    // Linear distance fog over lit and unlit surfaces (not the sky, which should fade to the same colour).
    bool fog = false;
    Color fogColor{0.72f, 0.80f, 0.90f};
    float fogStartDistance = 40.0f;
    float fogEndDistance = 250.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bw
