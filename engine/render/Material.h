// How a surface looks: a colour, an optional texture and a few shading switches. Renderers hold
// materials in slots; the game swaps a slot to give a foreign head the body's skin.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace bw {

class Material {
public:
    explicit Material(std::string materialName = "Material", Color baseColor = Color::white)
        : name(std::move(materialName)), color(baseColor) {}

    // The plain white lit material new renderers start with; shared by all of them.
    static std::shared_ptr<Material> Default();

    std::string name;
    Color color;
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureScale = Vector2::one;
    Vector2 mainTextureOffset = Vector2::zero;
    Color emissionColor = Color::black;
    float smoothness = 0.3f;
    float metallic = 0.0f;

    // Shading switches.
    bool unlit = false;        // ignores lights: flat colour (effects, markers)
    bool transparent = false;  // blended by colour alpha, drawn after the opaque objects
    bool doubleSided = false;  // no back-face culling (planes, leaves)
    bool flatShading = false;  // one normal per face: the faceted low-poly look
};

}  // namespace bw
