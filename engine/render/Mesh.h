// Triangles to draw: vertices with normals and texture coordinates, and one triangle list per
// sub-mesh (sub-mesh i is drawn with the renderer's material slot i). Front faces wind clockwise
// seen from outside, so Cross(b - a, c - a) points out of the surface.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

#include <string>
#include <vector>

namespace bw {

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Indices into `vertices`, three per triangle. An index out of range is logged and the list refused.
    bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
    const std::vector<int>& GetTriangles(int subMesh = 0) const;
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;
    int triangleCount() const;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalized sum of its faces' normals.
    void RecalculateNormals();
    void Clear();

private:
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
};

}  // namespace bw
