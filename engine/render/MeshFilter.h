// Holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace bw {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}

    // The mesh as assigned, possibly shared with other objects (the primitives are).
    std::shared_ptr<Mesh> sharedMesh;
    // This object's own mesh, copied from the shared one on first use so editing it touches nothing else.
    Mesh* mesh();

private:
    const Mesh* owned_ = nullptr;
};

}  // namespace bw
