// Turns a view's renderers into instanced batches: everything that shares a mesh, a sub-mesh and the
// same shading state (texture, lit or not, faceted, culling) is one draw call, whatever the colours,
// so hundreds of units in team colours cost a handful of calls. Transparent draws are sorted back
// to front instead; outlined renderers and shadow casters get batches of their own.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace bw {

class GlMeshCache;
class GlTextureCache;
class Mesh;
struct GlMesh;
struct RenderItem;

// One drawn copy of a sub-mesh, as the vertex shader reads it (locations 3 to 12).
struct GlInstance {
    float model[16];
    float normal[9];  // inverse transpose of the model's 3 x 3, by columns
    float color[4];
    float emission[4];  // rgb, a: smoothness
    float params[4];    // metallic, receives shadows, outline colour index, unused
};

enum GlBatchFlag : uint32_t {
    kGlUnlit = 1u << 0,
    kGlDoubleSided = 1u << 1,
    kGlFlat = 1u << 2,
    kGlMirrored = 1u << 3,  // negative scale: the winding turns inside out
};

struct GlBatchKey {
    const GlMesh* mesh = nullptr;
    int subMesh = 0;
    unsigned texture = 0;
    float uvTransform[4] = {1.0f, 1.0f, 0.0f, 0.0f};  // scale, offset
    uint32_t flags = 0;

    bool operator==(const GlBatchKey& other) const;
};

struct GlBatch {
    GlBatchKey key;
    int firstInstance = 0;
    int instanceCount = 0;
};

// A renderer that may throw a shadow, as the shadow pass sees it.
struct GlCaster {
    const Mesh* mesh = nullptr;
    Matrix4x4 localToWorld;
    const Renderer::MaterialList* materials = nullptr;
};

class GlDrawList {
public:
    void Clear();
    // The view's opaque, transparent and outlined draws.
    void AddView(const std::vector<RenderItem>& items, Vector3 cameraPosition, Vector3 cameraForward,
                 GlMeshCache& meshes, GlTextureCache& textures, uint64_t frame);
    void AddCasters(const std::vector<GlCaster>& casters, GlMeshCache& meshes, uint64_t frame);

    // All instances of all batches, one after the other; uploaded once per view.
    const std::vector<GlInstance>& instances() const { return instances_; }
    const std::vector<GlBatch>& opaque() const { return opaque_; }
    const std::vector<GlBatch>& transparent() const { return transparent_; }
    const std::vector<GlBatch>& outlined() const { return outlined_; }
    const std::vector<GlBatch>& casters() const { return casters_; }

private:
    struct KeyHash {
        size_t operator()(const GlBatchKey& key) const;
    };
    // Instances gathered per key; the lists keep their capacity from frame to frame.
    class Grouper {
    public:
        void Clear();
        std::vector<GlInstance>& For(const GlBatchKey& key);
        void Flush(std::vector<GlInstance>& out, std::vector<GlBatch>& batches);

    private:
        std::unordered_map<GlBatchKey, size_t, KeyHash> index_;
        std::vector<GlBatchKey> keys_;
        std::vector<std::vector<GlInstance>> lists_;
        size_t used_ = 0;
    };
    struct Sorted {
        GlBatchKey key;
        float depth;
        GlInstance instance;
    };

    std::vector<GlInstance> instances_;
    std::vector<GlBatch> opaque_;
    std::vector<GlBatch> transparent_;
    std::vector<GlBatch> outlined_;
    std::vector<GlBatch> casters_;
    Grouper opaqueGroups_;
    Grouper outlineGroups_;
    Grouper casterGroups_;
    std::vector<Sorted> sorted_;
};

}  // namespace bw
