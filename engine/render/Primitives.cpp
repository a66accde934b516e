/*
 * Builds the unit meshes in code and wraps them in game objects. Create names an object, gives it
 * a mesh filter and renderer, and takes the mesh from Shared, which fills a per-type cache slot
 * through Build on first use. Build picks a shape function, which feeds vertices and triangles to
 * a local Builder and ends with Finish. The shape functions list corners without regard to
 * winding, because Builder::Triangle turns each triangle to match its normals.
 */
#include "engine/render/Primitives.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bw {

namespace {

// Must equal the number of PrimitiveType enumerators, since Shared uses the enum value as an index
// into the cache. A new shape also needs a case in NameOf and in Build.
constexpr int kTypeCount = 7;

// A function-local static is constructed on the first call, so the cache is usable whatever order
// the program's globals are initialised in.
std::array<std::shared_ptr<Mesh>, kTypeCount>& Cache() {
    static std::array<std::shared_ptr<Mesh>, kTypeCount> cache;
    return cache;
}
// The callback drops the cache's references. A mesh somebody still holds by shared_ptr stays
// alive, and the next Shared call builds a fresh one.
const bool g_reset = StaticReset::Register("Primitives", [] { Cache() = {}; });

// Collects vertices and triangles; every triangle is wound so its face normal agrees with the
// vertices' normals, which keeps the clockwise-from-outside rule without per-shape bookkeeping.
class Builder {
public:
    // The three arrays grow together, so the returned index is valid in all of them. Triangles are
    // made from these indices.
    int Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        mesh_.vertices.push_back(position);
        mesh_.normals.push_back(normal);
        mesh_.uv.push_back(uv);
        return mesh_.vertexCount() - 1;
    }
    // Orients the triangle by the sign of its cross product against the sum of the three vertex
    // normals, so callers must add vertices with outward normals first.
    void Triangle(int a, int b, int c) {
        const auto& v = mesh_.vertices;
        const Vector3 face = Vector3::Cross(v[Idx(b)] - v[Idx(a)], v[Idx(c)] - v[Idx(a)]);
        // This compares the square of twice the triangle's area. An exact zero test would not do,
        // because the sine of a float pi is slightly off zero and leaves the bottom pole's
        // vertices a hair apart.
        if (face.sqrMagnitude() < 1e-12f) return;  // collapsed at a pole
        const auto& n = mesh_.normals;
        if (Vector3::Dot(face, n[Idx(a)] + n[Idx(b)] + n[Idx(c)]) < 0.0f) std::swap(b, c);
        triangles_.insert(triangles_.end(), {a, b, c});
    }
    // The corners must run around the perimeter, as a-c is the shared diagonal. Each half is
    // tested separately, so a quad with one edge collapsed at a pole still yields its other
    // triangle.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the mesh and the triangle list out, so call it once, after the last vertex and
    // triangle; the builder is spent afterwards.
    std::shared_ptr<Mesh> Finish(const char* name) {
        mesh_.name = name;
        mesh_.SetTriangles(std::move(triangles_));
        mesh_.RecalculateBounds();
        return std::make_shared<Mesh>(std::move(mesh_));
    }

private:
    static size_t Idx(int i) { return static_cast<size_t>(i); }
    Mesh mesh_;
    std::vector<int> triangles_;
};

// `u` and `v` are unit directions in the face, scaled by halfU and halfV. Both step counts must be
// at least 1 because they are divisors.
void AddFace(Builder& b, Vector3 normal, Vector3 u, Vector3 v, float halfU, float halfV, int stepsU = 1,
             int stepsV = 1) {
    // A grid of (stepsU x stepsV) quads centred at normal * distance; `normal` carries the offset.
    const Vector3 centre = normal;
    // A zero offset has no direction to normalise, hence the fallback to up.
    const Vector3 n = normal.sqrMagnitude() > 0.0f ? normal.normalized() : Vector3::up;
    std::vector<int> index;
    for (int j = 0; j <= stepsV; ++j) {
        for (int i = 0; i <= stepsU; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(stepsU);
            const float t = static_cast<float>(j) / static_cast<float>(stepsV);
            // Maps s and t from 0..1 to -half..+half. For the plane, i = 3 of 10 gives s = 0.3 and
            // an offset of (0.6 - 1) * 5 = -2 along u.
            const Vector3 p = centre + u * ((s * 2.0f - 1.0f) * halfU) + v * ((t * 2.0f - 1.0f) * halfV);
            index.push_back(b.Vertex(p, n, {s, t}));
        }
    }
    // A row has one more vertex than it has quads. With 10 steps a row is 11, so the quad at j =
    // 1, i = 2 starts at k = 13 and uses vertices 13, 14, 25 and 24.
    const auto row = static_cast<size_t>(stepsU) + 1;
    for (size_t j = 0; j < static_cast<size_t>(stepsV); ++j) {
        for (size_t i = 0; i + 1 < row; ++i) {
            const size_t k = j * row + i;
            b.Quad(index[k], index[k + 1], index[k + row + 1], index[k + row]);
        }
    }
}

// Six separate faces give 24 vertices rather than 8, because a corner needs a different normal on
// each of the three faces it touches.
std::shared_ptr<Mesh> BuildBox() {
    Builder b;
    AddFace(b, Vector3(0.5f, 0, 0), Vector3::forward, Vector3::up, 0.5f, 0.5f);
    AddFace(b, Vector3(-0.5f, 0, 0), Vector3::back, Vector3::up, 0.5f, 0.5f);
    AddFace(b, Vector3(0, 0.5f, 0), Vector3::right, Vector3::forward, 0.5f, 0.5f);
    AddFace(b, Vector3(0, -0.5f, 0), Vector3::right, Vector3::back, 0.5f, 0.5f);
    AddFace(b, Vector3(0, 0, 0.5f), Vector3::left, Vector3::up, 0.5f, 0.5f);
    AddFace(b, Vector3(0, 0, -0.5f), Vector3::right, Vector3::up, 0.5f, 0.5f);
    return b.Finish("Box");
}

// Rings of a sphere of `radius` from the top pole down; `offsetFor(ring)` lifts a ring (capsule halves).
template <class Offset>
void AddRoundBody(Builder& b, float radius, int segments, int rings, Offset offsetFor) {
    // Indices of the ring above. It is empty on the first pass, so stitching starts with the
    // second ring.
    std::vector<int> previous;
    for (int r = 0; r <= rings; ++r) {
        const float theta = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        std::vector<int> current;
        // Runs to `segments` inclusive: the last vertex sits where the first does but has u = 1
        // instead of 0. Sharing one vertex would squeeze the whole texture backwards into the last
        // strip.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            const Vector3 p = n * radius + Vector3(0, offsetFor(r), 0);
            current.push_back(b.Vertex(p, n,
                                       {static_cast<float>(s) / static_cast<float>(segments),
                                        1.0f - static_cast<float>(r) / static_cast<float>(rings)}));
        }
        if (!previous.empty()) {
            for (size_t s = 0; s + 1 < current.size(); ++s) {
                b.Quad(previous[s], previous[s + 1], current[s + 1], current[s]);
            }
        }
        previous = std::move(current);
    }
}

// Half as many rings as segments keeps the steps equal in angle, 15 degrees at 24 segments. The
// minimum of 2 matters for 3 segments: a single ring step would join pole to pole and every
// triangle would collapse.
std::shared_ptr<Mesh> BuildSphere(int segments) {
    Builder b;
    AddRoundBody(b, 0.5f, segments, std::max(segments / 2, 2), [](int) { return 0.0f; });
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> BuildCapsule(int segments) {
    // Two hemispheres 1 apart; the equator ring appears twice so the band between them is the tube.
    Builder b;
    // Ring steps per hemisphere. Three segments would give 0 and a division by zero in theta,
    // hence the minimum of 1.
    const int half = std::max(segments / 4, 1);
    std::vector<int> previous;
    for (int k = 0; k <= 2 * half + 1; ++k) {
        const bool top = k <= half;
        // Repeats the equator. At 24 segments half is 6, so k = 6 and k = 7 both give r = 6,
        // lifted to y = 0.5 and y = -0.5.
        const int r = top ? k : k - 1;
        const float theta = Mathf::PI * 0.5f * static_cast<float>(r) / static_cast<float>(half);
        const float lift = top ? 0.5f : -0.5f;
        std::vector<int> current;
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            const Vector3 p = n * 0.5f + Vector3(0, lift, 0);
            // The v coordinate follows height rather than ring number: y from -1 to 1 becomes 0 to
            // 1, so the tube between y = -0.5 and 0.5 takes v from 0.25 to 0.75.
            current.push_back(
                b.Vertex(p, n, {static_cast<float>(s) / static_cast<float>(segments), (p.y + 1.0f) * 0.5f}));
        }
        if (!previous.empty()) {
            for (size_t s = 0; s + 1 < current.size(); ++s)
                b.Quad(previous[s], previous[s + 1], current[s + 1], current[s]);
        }
        previous = std::move(current);
    }
    return b.Finish("Capsule");
}

// A fan around a centre vertex. The disc adds its own rim vertices instead of reusing the side's,
// so the cap is shaded flat and the edge stays sharp.
void AddDisc(Builder& b, float y, float radius, Vector3 normal, int segments) {
    const int centre = b.Vertex(Vector3(0, y, 0), normal, {0.5f, 0.5f});
    // No rim vertex yet; the first pass has nothing to join to.
    int last = -1;
    for (int s = 0; s <= segments; ++s) {
        const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(phi);
        const float sn = std::sin(phi);
        const int v = b.Vertex(Vector3(c * radius, y, sn * radius), normal, {0.5f + c * 0.5f, 0.5f + sn * 0.5f});
        if (last >= 0) b.Triangle(centre, last, v);
        last = v;
    }
}

std::shared_ptr<Mesh> BuildCylinder(int segments) {
    Builder b;
    std::vector<int> bottom;
    std::vector<int> top;
    // Bottom and top get a vertex at the same angle in each pass, so equal positions in the two
    // lists lie one above the other and can be joined into quads.
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        const float phi = 2.0f * Mathf::PI * u;
        const Vector3 n(std::cos(phi), 0, std::sin(phi));
        bottom.push_back(b.Vertex(n * 0.5f + Vector3(0, -1, 0), n, {u, 0}));
        top.push_back(b.Vertex(n * 0.5f + Vector3(0, 1, 0), n, {u, 1}));
    }
    for (size_t s = 0; s + 1 < top.size(); ++s) b.Quad(bottom[s], bottom[s + 1], top[s + 1], top[s]);
    AddDisc(b, 1.0f, 0.5f, Vector3::up, segments);
    AddDisc(b, -1.0f, 0.5f, Vector3::down, segments);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> BuildCone(int segments) {
    Builder b;
    // The side normal leans up by the slope: radius 0.5 over height 1.
    const float slope = 0.5f;
    for (int s = 0; s < segments; ++s) {
        const float u0 = static_cast<float>(s) / static_cast<float>(segments);
        const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
        const float um = (u0 + u1) * 0.5f;
        auto normalAt = [&](float u) {
            const float phi = 2.0f * Mathf::PI * u;
            // Perpendicular to the side: going from the rim to the apex moves 0.5 inwards and 1
            // up, and -0.5 * 1 + 1 * 0.5 = 0.
            return Vector3(std::cos(phi), slope, std::sin(phi)).normalized();
        };
        auto rim = [&](float u) {
            const float phi = 2.0f * Mathf::PI * u;
            return Vector3(std::cos(phi) * 0.5f, -0.5f, std::sin(phi) * 0.5f);
        };
        const int a = b.Vertex(rim(u0), normalAt(u0), {u0, 0});
        const int c = b.Vertex(rim(u1), normalAt(u1), {u1, 0});
        // Each segment has its own apex vertex with the normal of its middle angle, because one
        // shared tip could hold just one normal for all directions.
        const int apex = b.Vertex(Vector3(0, 0.5f, 0), normalAt(um), {um, 1});
        b.Triangle(a, c, apex);
    }
    AddDisc(b, -0.5f, 0.5f, Vector3::down, segments);
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> BuildPlane() {
    Builder b;
    AddFace(b, Vector3::zero, Vector3::right, Vector3::forward, 5.0f, 5.0f, 10, 10);
    return b.Finish("Plane");  // a face through the origin gets the up normal
}

// Shows the winding rule at work: v0, v1, v2 give a cross product along +Z while the normal is -Z,
// so Builder stores v0, v2, v1.
std::shared_ptr<Mesh> BuildQuad() {
    Builder b;
    const Vector3 n = Vector3::back;
    const int v0 = b.Vertex(Vector3(-0.5f, -0.5f, 0), n, {0, 0});
    const int v1 = b.Vertex(Vector3(0.5f, -0.5f, 0), n, {1, 0});
    const int v2 = b.Vertex(Vector3(0.5f, 0.5f, 0), n, {1, 1});
    const int v3 = b.Vertex(Vector3(-0.5f, 0.5f, 0), n, {0, 1});
    b.Quad(v0, v1, v2, v3);
    return b.Finish("Quad");
}

}  // namespace

// The final return covers values that match no enumerator.
const char* Primitives::NameOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return "Box";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cone:
            return "Cone";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Mesh";
}

std::shared_ptr<Mesh> Primitives::Build(PrimitiveType type, int segments) {
    // Fewer than 3 steps enclose no area. The upper limit also fits the cut-off in
    // Builder::Triangle: a sphere's polar triangles measure about 1.4e-11 at 256 segments, but at
    // 512 they would fall to about 2e-13 and be dropped.
    segments = std::clamp(segments, 3, 256);
    switch (type) {
        case PrimitiveType::Box:
            return BuildBox();
        case PrimitiveType::Sphere:
            return BuildSphere(segments);
        case PrimitiveType::Capsule:
            return BuildCapsule(segments);
        case PrimitiveType::Cylinder:
            return BuildCylinder(segments);
        case PrimitiveType::Cone:
            return BuildCone(segments);
        case PrimitiveType::Plane:
            return BuildPlane();
        case PrimitiveType::Quad:
            return BuildQuad();
    }
    return BuildBox();
}

std::shared_ptr<Mesh> Primitives::Shared(PrimitiveType type) {
    (void)g_reset;
    auto& slot = Cache()[static_cast<size_t>(type)];
    // Built with Build's default segment count. Later calls return the same mesh until the cache
    // is reset.
    if (!slot) slot = Build(type);
    return slot;
}

GameObject* Primitives::Create(PrimitiveType type, std::string name, Transform* parent) {
    // Under a template the part must be a template object too.
    std::string objectName = name.empty() ? NameOf(type) : std::move(name);
    GameObject* object = parent && parent->gameObject()->isTemplate()
                             ? GameObject::CreateTemplate(std::move(objectName))
                             : GameObject::Create(std::move(objectName));
    if (parent) object->transform()->SetParent(parent, false);
    object->AddComponent<MeshFilter>()->sharedMesh = Shared(type);
    object->AddComponent<MeshRenderer>();
    return object;
}

}  // namespace bw
