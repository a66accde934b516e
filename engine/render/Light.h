// A light source in the scene: the sun of a battle map, a lamp in the headquarters.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace bw {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    Light() = default;
    Light(const Light& other) = default;

    // Every enabled light, in the order they were enabled.
    static std::vector<Light*> allLights();

    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot lights
    float spotAngle = 30.0f;  // full cone angle, degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    uint32_t cullingMask = LayerMask::kEverything;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bw
