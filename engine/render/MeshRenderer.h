// Draws the mesh of the MeshFilter on the same object with the renderer's material slots.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace bw {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

    Bounds bounds() const override;
    const Mesh* drawnMesh() const override;

private:
    // The filter found last time, kept while it lasts: every frame asks for the mesh, and an object's
    // first filter stays its first until it goes. A copy finds its own.
    const MeshFilter* Filter() const;
    mutable Ref<MeshFilter> filter_;
};

}  // namespace bw
