// Draws the mesh of the MeshFilter on the same object with the renderer's material slots.
#pragma once

#include "engine/render/Renderer.h"

namespace bw {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    Bounds bounds() const override;
    const Mesh* drawnMesh() const override;
};

}  // namespace bw
