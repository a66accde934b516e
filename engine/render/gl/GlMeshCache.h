// The device copies of meshes. A mesh is uploaded the first time it is drawn and again only when its
// contents change; copies of meshes nobody drew for a while are freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace bw {

class Mesh;

struct GlMesh {
    struct Range {
        int64_t byteOffset = 0;  // into the index buffer
        int count = 0;           // indices
    };
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<Range> subMeshes;
    bool hasNormals = true;  // without them the mesh is drawn with face normals
};

// GL takes offsets into the bound buffer as pointers.
inline const void* GlBufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the API's own convention
}

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The device copy of `mesh` for this frame; null (logged once) for a mesh that cannot be drawn.
    const GlMesh* Get(const Mesh& mesh, uint64_t frame);
    // Frees copies last used more than `maxAge` frames before `frame`.
    void Evict(uint64_t frame, uint64_t maxAge);
    void Release();

    int uploads() const { return uploads_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        GlMesh gpu;
        uint64_t signature = 0;
        uint64_t checkedFrame = 0;
        uint64_t usedFrame = 0;
        bool drawable = false;
    };
    bool Upload(const Mesh& mesh, Entry& entry);
    static void Free(GlMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
    int uploads_ = 0;
};

}  // namespace bw
