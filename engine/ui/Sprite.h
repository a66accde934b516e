// A picture for an Image: a region of a texture, with the size it has at one pixel per UI unit.
// The texture belongs to the renderer; the UI passes it on to the drawing back end.
#pragma once

#include "engine/math/Rect.h"

#include <memory>
#include <string>

namespace bw {

class Texture2D;

struct Sprite {
    std::string name;
    Rect rect;                           // pixels within the texture
    std::shared_ptr<Texture2D> texture;  // none: a flat colour
    // Slicing borders in pixels, for sliced images.
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;
};

}  // namespace bw
