/*
 * Sorts a view's sub-meshes into groups that can share a draw call, then lays all their instances
 * end to end in instances_, where each batch names its range by first index and count. Clear has
 * to come before the next AddView or AddCasters round, because flushing leaves the groups filled
 * and they would be emitted again. Batch keys point at entries of the mesh cache, so they hold
 * only as long as those entries do.
 */
#include "engine/render/gl/GlDrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlTextureCache.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace bw {

namespace {

// The model matrix and its normal matrix (the cofactors of the 3 x 3 part, which is the inverse
// transpose up to the determinant's size; the shader normalises).
struct Placement {
    float normal[9];
    bool mirrored;
};

// A scale of (2, 1, 1) gives cofactors (1, 2, 2) on the diagonal, the same direction as the true
// inverse transpose (0.5, 1, 1). Nothing is divided, so a flattened model with determinant 0 needs
// no special case.
Placement Place(const Matrix4x4& m) {
    const float a = m(0, 0), b = m(0, 1), c = m(0, 2);
    const float d = m(1, 0), e = m(1, 1), f = m(1, 2);
    const float g = m(2, 0), h = m(2, 1), i = m(2, 2);
    const float c00 = e * i - f * h, c01 = -(d * i - f * g), c02 = d * h - e * g;
    const float c10 = -(b * i - c * h), c11 = a * i - c * g, c12 = -(a * h - b * g);
    const float c20 = b * f - c * e, c21 = -(a * f - c * d), c22 = a * e - b * d;
    const float det = a * c00 + b * c01 + c * c02;
    // A mirroring matrix turns the cofactors' sign, which would point normals inward. Scaling x by
    // -1 gives (1, -1, -1) and determinant -1; the sign makes it (-1, 1, 1).
    const float s = det < 0.0f ? -1.0f : 1.0f;
    // Cofactor (r, c) is the normal matrix's (r, c); stored by columns.
    return {{s * c00, s * c10, s * c20, s * c01, s * c11, s * c21, s * c02, s * c12, s * c22}, det < 0.0f};
}

GlInstance MakeInstance(const Matrix4x4& model, const Placement& placement, const Material& material,
                        bool receiveShadows, int outlineIndex) {
    GlInstance out;
    std::memcpy(out.model, model.data(), sizeof(out.model));
    std::memcpy(out.normal, placement.normal, sizeof(out.normal));
    const Color c = material.color;
    const Color e = material.emissionColor;
    out.color[0] = c.r;
    out.color[1] = c.g;
    out.color[2] = c.b;
    out.color[3] = c.a;
    out.emission[0] = e.r;
    out.emission[1] = e.g;
    out.emission[2] = e.b;
    // Smoothness travels in the fourth emission float, which the colour itself does not need.
    out.emission[3] = std::clamp(material.smoothness, 0.0f, 1.0f);
    out.params[0] = std::clamp(material.metallic, 0.0f, 1.0f);
    out.params[1] = receiveShadows ? 1.0f : 0.0f;
    // An index of -1, no outline, is stored as 0; whether an outline is drawn depends on being in
    // an outline batch, not on this value.
    out.params[2] = static_cast<float>(std::clamp(outlineIndex, 0, OutlineEffect::kColorCount - 1));
    out.params[3] = 0.0f;
    return out;
}

// The fallback covers a null list, a list shorter than the mesh's sub-meshes and an empty slot.
// The result is a reference, so the caller keeps the fallback alive while using it.
const Material& SlotMaterial(const Renderer::MaterialList* materials, size_t slot, const Material& fallback) {
    if (materials && slot < materials->size() && (*materials)[slot]) return *(*materials)[slot];
    return fallback;
}

}  // namespace

// Comparing floats by value would break the map: 0.0 and -0.0 would be equal yet hash apart, and a
// NaN would never match itself, starting a new group for each draw.
bool GlBatchKey::operator==(const GlBatchKey& other) const {
    // Bit for bit, as the hash sees them.
    for (size_t i = 0; i < 4; ++i) {
        if (std::bit_cast<uint32_t>(uvTransform[i]) != std::bit_cast<uint32_t>(other.uvTransform[i])) return false;
    }
    return mesh == other.mesh && subMesh == other.subMesh && texture == other.texture && flags == other.flags;
}

// A field added to GlBatchKey must enter the comparison, or draws with different state would
// merge; hashing it as well keeps such keys from colliding.
size_t GlDrawList::KeyHash::operator()(const GlBatchKey& key) const {
    size_t h = std::hash<const void*>{}(key.mesh);
    auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(key.subMesh));
    mix(key.texture);
    mix(key.flags);
    for (float f : key.uvTransform) mix(std::bit_cast<uint32_t>(f));
    return h;
}

void GlDrawList::Grouper::Clear() {
    index_.clear();
    keys_.clear();
    // Lists are emptied rather than destroyed, which keeps their memory; those past used_ are
    // already empty.
    for (size_t i = 0; i < used_; ++i) lists_[i].clear();
    used_ = 0;
}

// The returned reference is good until the next call, which may grow lists_ and move its elements.
std::vector<GlInstance>& GlDrawList::Grouper::For(const GlBatchKey& key) {
    // A new key takes the next free list, a known one keeps its own: keys A, B, A give lists 0, 1,
    // 0.
    auto [it, added] = index_.try_emplace(key, used_);
    if (added) {
        keys_.push_back(key);
        if (lists_.size() <= used_) lists_.emplace_back();
        ++used_;
    }
    return lists_[it->second];
}

// Walks keys_ rather than the hash map, so batches come out in the order their keys were first
// met.
void GlDrawList::Grouper::Flush(std::vector<GlInstance>& out, std::vector<GlBatch>& batches) {
    for (size_t i = 0; i < used_; ++i) {
        GlBatch batch;
        batch.key = keys_[i];
        // Taken before the append below. With 5 instances already in `out`, groups of 3 and 2
        // start at 5 and 8.
        batch.firstInstance = static_cast<int>(out.size());
        batch.instanceCount = static_cast<int>(lists_[i].size());
        out.insert(out.end(), lists_[i].begin(), lists_[i].end());
        batches.push_back(batch);
    }
}

void GlDrawList::Clear() {
    instances_.clear();
    opaque_.clear();
    transparent_.clear();
    outlined_.clear();
    casters_.clear();
    opaqueGroups_.Clear();
    outlineGroups_.Clear();
    casterGroups_.Clear();
    sorted_.clear();
}

void GlDrawList::AddView(const std::vector<RenderItem>& items, Vector3 cameraPosition, Vector3 cameraForward,
                         GlMeshCache& meshes, GlTextureCache& textures, uint64_t frame) {
    // Held for the whole loop because SlotMaterial returns references into it.
    const std::shared_ptr<Material> fallback = Material::Default();
    for (const RenderItem& item : items) {
        if (!item.mesh) continue;
        const GlMesh* gpu = meshes.Get(*item.mesh, frame);
        if (!gpu) continue;
        const Placement placement = Place(item.localToWorld);
        const bool receive = item.renderer ? item.renderer->receiveShadows : true;
        // Measured along the view direction from the object's position, once for all its
        // sub-meshes, so they tie and keep their order when sorted.
        const float depth = Vector3::Dot(item.localToWorld.GetPosition() - cameraPosition, cameraForward);
        for (size_t s = 0; s < gpu->subMeshes.size(); ++s) {
            if (gpu->subMeshes[s].count == 0) continue;
            const Material& material = SlotMaterial(item.materials, s, *fallback);
            GlBatchKey key;
            key.mesh = gpu;
            key.subMesh = static_cast<int>(s);
            key.texture = textures.Get(material.mainTexture, frame);
            key.uvTransform[0] = material.mainTextureScale.x;
            key.uvTransform[1] = material.mainTextureScale.y;
            key.uvTransform[2] = material.mainTextureOffset.x;
            key.uvTransform[3] = material.mainTextureOffset.y;
            if (material.unlit) key.flags |= kGlUnlit;
            if (material.doubleSided) key.flags |= kGlDoubleSided;
            // A mesh without usable normals was uploaded with zeros in their place, so it must be
            // shaded flat whatever the material says.
            if (material.flatShading || !gpu->hasNormals) key.flags |= kGlFlat;
            // Winding is set for a whole draw call, so mirrored and unmirrored copies of a mesh
            // cannot share a batch.
            if (placement.mirrored) key.flags |= kGlMirrored;
            const GlInstance instance =
                MakeInstance(item.localToWorld, placement, material, receive, std::max(item.outlineColorIndex, 0));
            if (material.transparent) {
                // Transparent draws wait here ungrouped, as grouping by key would lose their depth
                // order.
                sorted_.push_back({key, depth, instance});
            } else {
                opaqueGroups_.For(key).push_back(instance);
            }
            if (item.outlineColorIndex >= 0) {
                // Texture and flags keep their defaults, so outlined copies of a sub-mesh share
                // one batch even when their materials differ.
                GlBatchKey silhouette;
                silhouette.mesh = gpu;
                silhouette.subMesh = static_cast<int>(s);
                outlineGroups_.For(silhouette).push_back(instance);
            }
        }
    }
    opaqueGroups_.Flush(instances_, opaque_);
    // Far to near; equal depths keep the order they came in.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    for (const Sorted& s : sorted_) {
        // Only neighbours in depth order may merge: keys A, A, B, A make three batches of 2, 1 and
        // 1. Joining the last A to the first would draw it before B.
        if (!transparent_.empty() && transparent_.back().key == s.key) {
            ++transparent_.back().instanceCount;
        } else {
            transparent_.push_back({s.key, static_cast<int>(instances_.size()), 1});
        }
        instances_.push_back(s.instance);
    }
    outlineGroups_.Flush(instances_, outlined_);
}

void GlDrawList::AddCasters(const std::vector<GlCaster>& casters, GlMeshCache& meshes, uint64_t frame) {
    const std::shared_ptr<Material> fallback = Material::Default();
    for (const GlCaster& caster : casters) {
        if (!caster.mesh) continue;
        const GlMesh* gpu = meshes.Get(*caster.mesh, frame);
        if (!gpu) continue;
        const Placement placement = Place(caster.localToWorld);
        for (size_t s = 0; s < gpu->subMeshes.size(); ++s) {
            if (gpu->subMeshes[s].count == 0) continue;
            const Material& material = SlotMaterial(caster.materials, s, *fallback);
            // Transparent sub-meshes cast no shadow.
            if (material.transparent) continue;
            // Texture, offsets and the lighting flags are left out of the key, so casters that
            // differ only in those are drawn together.
            GlBatchKey key;
            key.mesh = gpu;
            key.subMesh = static_cast<int>(s);
            if (material.doubleSided) key.flags |= kGlDoubleSided;
            if (placement.mirrored) key.flags |= kGlMirrored;
            casterGroups_.For(key).push_back(MakeInstance(caster.localToWorld, placement, material, false, 0));
        }
    }
    casterGroups_.Flush(instances_, casters_);
}

}  // namespace bw
