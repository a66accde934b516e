/*
 * Stores triangle lists per sub-mesh and derives bounds and normals from them and the vertices.
 * Set the vertices first, then the sub-mesh count, then the triangles, since SetTriangles checks
 * against both. Bounds and normals are not refreshed by SetTriangles; call the Recalculate methods
 * after changing geometry.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace bw {

// At least one sub-mesh remains; growing adds empty lists, shrinking drops the last ones.
void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(static_cast<size_t>(std::max(count, 1))); }

// Checks everything before storing, so a rejected list leaves the sub-mesh's old triangles in
// place.
bool Mesh::SetTriangles(std::vector<int> list, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogErrorf("Mesh '{}': no sub-mesh {} (it has {})", name, subMesh, subMeshCount());
        return false;
    }
    if (list.size() % 3 != 0) {
        Debug::LogErrorf("Mesh '{}': {} indices is not a whole number of triangles", name, list.size());
        return false;
    }
    const int count = vertexCount();
    for (int index : list) {
        if (index < 0 || index >= count) {
            Debug::LogErrorf("Mesh '{}': triangle index {} is out of range (vertex count {})", name, index, count);
            return false;
        }
    }
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(list);
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // A static empty list gives the returned reference something that outlives the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

int Mesh::triangleCount() const {
    size_t n = 0;
    for (const auto& list : subMeshes_) n += list.size() / 3;
    return static_cast<int>(n);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices.front();
    Vector3 hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::MinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero);
    for (const auto& list : subMeshes_) {
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const auto a = static_cast<size_t>(list[i]);
            const auto b = static_cast<size_t>(list[i + 1]);
            const auto c = static_cast<size_t>(list[i + 2]);
            // Left unnormalized on purpose: its length is twice the triangle's area, so larger
            // faces weigh more in the shared vertex normals. Swapping two indices flips its
            // direction.
            const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& n : normals) n = n.normalized();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    // Leaves one empty sub-mesh, so SetTriangles works on index 0 straight away.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
}

}  // namespace bw
