/*
 * Tells this object's own copy from a shared mesh by address, so assigning another mesh leads to a
 * new copy.
 */
#include "engine/render/MeshFilter.h"

namespace bw {

Mesh* MeshFilter::mesh() {
    if (!sharedMesh) return nullptr;
    if (sharedMesh.get() != owned_) {
        sharedMesh = std::make_shared<Mesh>(*sharedMesh);
        sharedMesh->name += " (Instance)";
        owned_ = sharedMesh.get();
    }
    return sharedMesh.get();
}

}  // namespace bw
