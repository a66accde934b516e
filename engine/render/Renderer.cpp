/*
 * Gives a renderer its own material copies on demand, casts rays against the mesh it draws, and
 * mirrors its visible flag into a count on the transform hierarchy. All slot writes end in
 * SetMaterials, apart from the copying inside materials(), so instances_ names just the copies
 * some slot still holds. Enabling puts the renderer in the RenderSystem's list; disabling first
 * withdraws its visible count, then leaves the list.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bw {

Renderer::Renderer() : materials_{Material::Default()} {}

// A copy draws with the same materials but owns none of the original's copies.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      materials_(other.materials_) {}

Renderer::~Renderer() = default;

// Slots {A, A} end up with two separate copies of A, since each slot is copied by itself. A second
// call finds both addresses in instances_ and copies nothing.
Renderer::MaterialList Renderer::materials() {
    for (auto& slot : materials_) {
        if (!slot || std::find(instances_.begin(), instances_.end(), slot.get()) != instances_.end()) continue;
        auto copy = std::make_shared<Material>(*slot);
        copy->name += " (Instance)";
        // The raw pointer is noted before the move below, which leaves `copy` empty.
        instances_.push_back(copy.get());
        slot = std::move(copy);
    }
    return materials_;
}

void Renderer::SetMaterials(MaterialList list) {
    materials_ = std::move(list);
    // Forget copies no slot holds any more, so a new material at a reused address is not taken for one.
    std::erase_if(instances_, [this](const Material* m) {
        return std::none_of(materials_.begin(), materials_.end(), [m](const auto& slot) { return slot.get() == m; });
    });
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    // This copies the shared materials of all slots, not just slot 0.
    return materials().front();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    // Works on a copy of the list so that SetMaterials also drops the replaced material from
    // instances_.
    MaterialList list = materials_;
    if (list.empty()) list.emplace_back();
    list.front() = std::move(m);
    SetMaterials(std::move(list));
}

namespace {

// Entry and exit of the line origin + t * direction through the box, t within [lo, hi].
bool CrossesBox(const Bounds& box, Vector3 origin, Vector3 direction, float lo, float hi) {
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const Vector3 mn = box.min();
    const Vector3 mx = box.max();
    const float a[3] = {mn.x, mn.y, mn.z};
    const float b[3] = {mx.x, mx.y, mx.z};
    for (int i = 0; i < 3; ++i) {
        // A line parallel to this pair of faces has no crossing to divide for: it misses when it
        // starts outside them, otherwise this axis sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < a[i] || o[i] > b[i]) return false;
            continue;
        }
        float t0 = (a[i] - o[i]) / d[i];
        float t1 = (b[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        // [lo, hi] shrinks to the stretch inside all slabs so far. With x giving 2 to 5 and y
        // giving 6 to 8, lo becomes 6 and hi stays 5, so the line misses.
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
}

// Moller-Trumbore, both faces: the line parameter of the hit, or a negative value for none.
float HitTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Vector3::Cross(direction, ac);
    const float det = Vector3::Dot(ab, p);
    // A determinant near zero means the line runs parallel to the triangle or the triangle has no
    // area. Its sign is not tested, which is what lets both faces count.
    if (std::abs(det) < 1e-12f) return -1.0f;
    const float inv = 1.0f / det;
    const Vector3 s = origin - a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return -1.0f;
    const Vector3 q = Vector3::Cross(s, ab);
    const float v = Vector3::Dot(direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return -1.0f;
    // For a (0,0,0), b (1,0,0), c (0,1,0), a line from (0.25,0.25,-2) along +z has det -1, u and v
    // 0.25, and returns 2. A triangle behind the origin also gives a negative value, so callers
    // need only test the sign.
    return Vector3::Dot(ac, q) * inv;
}

}  // namespace

// `distance` is written on a hit alone; on false it keeps the caller's value.
bool Renderer::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    if (!enabled() || !gameObject()->activeInHierarchy()) return false;
    const Mesh* mesh = drawnMesh();
    // Written as a negated comparison so that a NaN limit is refused too.
    if (!mesh || mesh->vertices.empty() || !(maxDistance > 0.0f)) return false;
    if (!CrossesBox(bounds(), ray.origin, ray.direction, 0.0f, maxDistance)) return false;
    // In the mesh's own space the line keeps its parameter, so t stays a world distance.
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    // The direction must not be normalised here. Under a scale of 2, a hit 6 units away is 3 away
    // in mesh space, but the direction has shrunk to half as well, so t is still 6.
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    const std::vector<Vector3>& v = mesh->vertices;
    const std::vector<int> triangles = mesh->triangles();
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const float t = HitTriangle(origin, direction, v[static_cast<size_t>(triangles[i])],
                                    v[static_cast<size_t>(triangles[i + 1])], v[static_cast<size_t>(triangles[i + 2])]);
        if (t >= 0.0f && t <= maxDistance && t < best) best = t;
    }
    if (!std::isfinite(best)) return false;
    distance = best;
    return true;
}

bool Renderer::AnyVisibleIn(const GameObject& root) {
    if (root.IsDestroying()) return false;
    // An inactive root counts as unseen unless it is a template.
    if (!root.activeInHierarchy() && !root.isTemplate()) return false;
    return root.transform()->countBelow() > 0;
}

void Renderer::SetVisible(bool value) {
    // Returning early on an unchanged flag keeps the count exact: each flip adds or takes away
    // one, never two.
    if (visible_ == value) return;
    visible_ = value;
    if (Transform* t = transform()) t->AddToCountBelow(value ? 1 : -1);
}

void Renderer::OnEnable() { RenderSystem::Instance().Add(this); }

void Renderer::OnDisable() {
    SetVisible(false);
    if (auto* system = RenderSystem::Find()) system->Remove(this);
}

}  // namespace bw
