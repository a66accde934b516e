/*
 * Keeps one set of GL buffers per mesh address and uploads again when a hash of the mesh's
 * contents changes. Get does the hashing and returns null for a mesh that cannot be drawn; Evict
 * drops entries unused for too long and Release drops them all. Uploading and freeing work on the
 * current OpenGL context, but without one Free merely forgets the handles.
 */
#include "engine/render/gl/GlMeshCache.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlDebug.h"

#include <epoxy/gl.h>

#include <cstring>

namespace bw {

namespace {

// Meshes carry no change counter, so a cheap hash of what is uploaded tells whether the game edited
// one. It runs once per mesh per frame, however many renderers share the mesh.
uint64_t Mix(uint64_t h, uint64_t word) {
    h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

// Reads 8 bytes at a time through memcpy, which needs no alignment. 12 bytes make one full word
// and a 4-byte tail padded with zeros.
uint64_t HashBytes(uint64_t h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        h = Mix(h, word);
    }
    uint64_t tail = 0;
    if (i < size) std::memcpy(&tail, bytes + i, size - i);
    // Mixing in the size tells a padded tail from data that really ends in zeros, and marks where
    // one array stops and the next begins.
    return Mix(Mix(h, tail), size);
}

// Covers what Upload reads into the buffers; anything newly uploaded must be hashed here too, or
// edits to it would go unnoticed.
uint64_t Signature(const Mesh& mesh) {
    uint64_t h = 0x51ED270B27F1D5A3ull;
    h = HashBytes(h, mesh.vertices.data(), mesh.vertices.size() * sizeof(Vector3));
    h = HashBytes(h, mesh.normals.data(), mesh.normals.size() * sizeof(Vector3));
    h = HashBytes(h, mesh.uv.data(), mesh.uv.size() * sizeof(Vector2));
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& triangles = mesh.GetTriangles(s);
        h = HashBytes(h, triangles.data(), triangles.size() * sizeof(int));
    }
    return h;
}

// 32 bytes per vertex: three floats of position, three of normal, two of uv.
constexpr GLsizei kVertexStride = 8 * sizeof(float);

}  // namespace

GlMeshCache::~GlMeshCache() { Release(); }

void GlMeshCache::Release() {
    for (auto& [mesh, entry] : entries_) Free(entry.gpu);
    entries_.clear();
}

void GlMeshCache::Free(GlMesh& gpu) {
    if (GlDebug::ContextCurrent()) {
        if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
        if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
        if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
    }
    // Zeroed handles make a second Free harmless and tell Upload to generate new ones.
    gpu = GlMesh{};
}

const GlMesh* GlMeshCache::Get(const Mesh& mesh, uint64_t frame) {
    auto [it, added] = entries_.try_emplace(&mesh);
    Entry& entry = it->second;
    entry.usedFrame = frame;
    // The first request in a frame pays for the hash. An edit made after it, within the same frame
    // number, is picked up in the next frame.
    if (added || entry.checkedFrame != frame) {
        entry.checkedFrame = frame;
        const uint64_t signature = Signature(mesh);
        if (added || signature != entry.signature) {
            // Stored even if the upload then fails, so a broken mesh is tried and logged once per
            // change rather than every frame.
            entry.signature = signature;
            entry.drawable = Upload(mesh, entry);
        }
    }
    return entry.drawable ? &entry.gpu : nullptr;
}

bool GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    const size_t vertexCount = mesh.vertices.size();
    std::vector<int> indices;
    std::vector<GlMesh::Range> ranges;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& triangles = mesh.GetTriangles(s);
        GlMesh::Range range;
        range.byteOffset = static_cast<int64_t>(indices.size() * sizeof(int));
        // Drops an incomplete last triangle: 7 indices give 7 / 3 * 3 = 6.
        range.count = static_cast<int>(triangles.size() / 3 * 3);
        for (int i = 0; i < range.count; ++i) {
            const int index = triangles[static_cast<size_t>(i)];
            // The lists were checked when set, but the vertices may have shrunk since.
            if (index < 0 || static_cast<size_t>(index) >= vertexCount) {
                Debug::LogErrorf("Mesh '{}' is not drawn: sub-mesh {} points at vertex {} of {}", mesh.name, s, index,
                                 vertexCount);
                // Frees the buffers of an earlier good upload too, since they no longer match the
                // mesh.
                Free(entry.gpu);
                return false;
            }
        }
        // All sub-meshes share one index buffer. After a first one of 6 indices, the next starts
        // at byte 24.
        indices.insert(indices.end(), triangles.begin(), triangles.begin() + range.count);
        ranges.push_back(range);
    }
    if (vertexCount == 0 || indices.empty()) {
        Free(entry.gpu);
        return false;
    }

    // Normals and uvs count only when there is one per vertex; otherwise zeros fill their place,
    // so the vertex layout is the same for all meshes.
    const bool hasNormals = mesh.normals.size() == vertexCount;
    const bool hasUv = mesh.uv.size() == vertexCount;
    std::vector<float> vertices;
    vertices.reserve(vertexCount * 8);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vector3 p = mesh.vertices[i];
        const Vector3 n = hasNormals ? mesh.normals[i] : Vector3::zero;
        const Vector2 t = hasUv ? mesh.uv[i] : Vector2::zero;
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
    }

    GlMesh& gpu = entry.gpu;
    // A changed mesh keeps its names and just gets new contents.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    // Bound first, because the vertex array records the attribute setup and the index buffer
    // binding that follow.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The pointer calls capture the buffer bound to GL_ARRAY_BUFFER at that moment, so it must
    // already be the vertex buffer.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kVertexStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kVertexStride, GlBufferOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kVertexStride, GlBufferOffset(6 * sizeof(float)));
    // The per-instance attributes point into the batch stream at draw time.
    for (GLuint location = 3; location <= 12; ++location) {
        glEnableVertexAttribArray(location);
        // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int)), indices.data(),
                 GL_STATIC_DRAW);
    // Unbound before anything else, so that a later index buffer binding does not land in this
    // vertex array.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    gpu.subMeshes = std::move(ranges);
    gpu.hasNormals = hasNormals;
    ++uploads_;
    GlDebug::Check("a mesh upload");
    return true;
}

void GlMeshCache::Evict(uint64_t frame, uint64_t maxAge) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With maxAge 60, a mesh last used in frame 40 stays in frame 100 and goes in frame 101.
        // The difference is unsigned, so `frame` must not be lower than a frame already given to
        // Get.
        if (frame - it->second.usedFrame > maxAge) {
            Free(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw
