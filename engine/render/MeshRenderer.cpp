#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace bw {

const Mesh* MeshRenderer::drawnMesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = drawnMesh();
    if (!mesh) return Bounds(transform()->position(), Vector3::zero);
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace bw
