/*
 * Finds the mesh to draw through the object's MeshFilter, and places that mesh's bounds in the
 * world with the object's matrix.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace bw {

const MeshFilter* MeshRenderer::Filter() const {
    const MeshFilter* kept = filter_.get();
    // A filter already being destroyed counts as gone, so the search runs again.
    if (kept && !kept->IsDestroying()) return kept;
    MeshFilter* found = GetComponent<MeshFilter>();
    filter_ = found;
    return found;
}

const Mesh* MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = Filter();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = drawnMesh();
    if (!mesh) return Bounds(transform()->position(), Vector3::zero);
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace bw
