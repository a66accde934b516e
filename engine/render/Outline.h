// Marks the renderer on the same object to be outlined; the camera's OutlineEffect picks the line
// colour by `colorIndex`. Units add and remove these to show the selection.
#pragma once

#include "engine/core/Component.h"

namespace bw {

class Renderer;

class Outline : public Component {
public:
    Outline() = default;
    Outline(const Outline& other) = default;

    int colorIndex = 0;

    // The renderer it outlines (on the same object), or null.
    Renderer* renderer() const;
};

}  // namespace bw
