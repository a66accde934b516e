/*
 * Builds the parts that species templates are assembled from: empty joints, flat-shaded primitive
 * shapes and colliders. Constructing a kit creates eight materials for one species, and Shape puts
 * whichever one the caller passes onto a new child object. Meshes are not per kit: LowPolyMesh
 * builds each primitive type on first use and keeps it in a cache shared by all kits, so shapes
 * differ only in transform and material.
 */
#include "content/species/ShapeKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace bw::species {

namespace {

// Length of the mesh cache, which is indexed by the enum's numeric value: a PrimitiveType passed
// to Shape must be below 7, so a longer enum needs a larger number here.
constexpr int kShapeTypes = 7;

// Few segments on purpose: the animals are meant to read as faceted low-poly figures.
int SegmentsOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return 10;
        case PrimitiveType::Capsule:
            return 10;
        case PrimitiveType::Cylinder:
            return 8;
        case PrimitiveType::Cone:
            return 8;
        default:
            return 4;
    }
}

// A function-local static is constructed on the first call, so the cache is ready even if another
// file's static initialiser asks for a mesh.
std::array<std::shared_ptr<Mesh>, kShapeTypes>& MeshCache() {
    static std::array<std::shared_ptr<Mesh>, kShapeTypes> cache;
    return cache;
}
// Resetting empties the slots, and the next LowPolyMesh call for a type builds its mesh afresh.
const bool g_reset = StaticReset::Register("ShapeKit", [] { MeshCache() = {}; });

std::shared_ptr<Mesh> LowPolyMesh(PrimitiveType type) {
    (void)g_reset;
    auto& slot = MeshCache()[static_cast<size_t>(type)];
    if (!slot) slot = Primitives::Build(type, SegmentsOf(type));
    return slot;
}

std::shared_ptr<Material> Faceted(std::string name, Color color) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->flatShading = true;
    m->smoothness = 0.15f;
    return m;
}

// The mesh's own size for a unit scale: box, sphere and cone are 1 x 1 x 1, capsule and cylinder 1 x 2 x 1.
Vector3 ScaleFor(PrimitiveType type, Vector3 size) {
    // These two meshes are already 2 units tall, so Y is halved to make `size` the real bounding
    // box: a 0.4 x 1.2 x 0.4 capsule gets scale 0.4, 0.6, 0.4 and stands 0.6 * 2 = 1.2 high.
    if (type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder) return {size.x, size.y * 0.5f, size.z};
    return size;
}

}  // namespace

// Green and blue are cut a little more than red for the hoof, which keeps the dark tone warm: skin
// 0.8, 0.6, 0.4 gives 0.4, 0.27, 0.168.
ShapeKit::ShapeKit(const std::string& label, const Palette& colours)
    : skin(Faceted(label + " skin", colours.skin)),
      accent(Faceted(label + " accent", colours.accent)),
      feature(Faceted(label + " feature", colours.feature)),
      eye(Faceted(label + " eye", colours.eye)),
      hoof(Faceted(label + " hoof", Color{colours.skin.r * 0.5f, colours.skin.g * 0.45f, colours.skin.b * 0.42f})),
      glow(Faceted(label + " glow", Color{1.0f, 0.78f, 0.2f})),
      tooth(Faceted(label + " tooth", Color{0.96f, 0.94f, 0.88f})),
      comb(Faceted(label + " comb", Color{0.85f, 0.1f, 0.1f})) {
    glow->emissionColor = Color{1.0f, 0.55f, 0.1f};
    // Replaces the dull 0.15 set by Faceted, so eyes catch the light.
    eye->smoothness = 0.8f;
}

GameObject* ShapeKit::Root(const std::string& name) { return GameObject::CreateTemplate(name); }

Transform* ShapeKit::Joint(Transform* parent, const std::string& name, Vector3 localPosition,
                           Quaternion localRotation) {
    GameObject* joint = GameObject::CreateTemplate(name);
    Transform* t = joint->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(localRotation);
    return t;
}

// The scale sits on the shape's own object, so anything parented to it would be stretched too;
// hang further parts from a joint instead. The renderer is returned so that callers can collect
// it, as head rigs do for skinned parts.
MeshRenderer* ShapeKit::Shape(Transform* parent, PrimitiveType type, Vector3 centre, Vector3 size,
                              const std::shared_ptr<Material>& material, Quaternion rotation,
                              const std::string& name) const {
    GameObject* part = GameObject::CreateTemplate(name.empty() ? Primitives::NameOf(type) : name);
    Transform* t = part->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(centre);
    t->SetLocalRotation(rotation);
    t->SetLocalScale(ScaleFor(type, size));
    part->AddComponent<MeshFilter>()->sharedMesh = LowPolyMesh(type);
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Height goes in whole, unlike a capsule shape's Y size, which ScaleFor halves.
void ShapeKit::Capsule(Transform* joint, Vector3 centre, float radius, float height, int direction) {
    auto* c = joint->gameObject()->AddComponent<CapsuleCollider>();
    c->SetCenter(centre);
    c->SetRadius(radius);
    c->SetHeight(height);
    c->SetDirection(direction);
}

void ShapeKit::Box(Transform* joint, Vector3 centre, Vector3 size) {
    auto* c = joint->gameObject()->AddComponent<BoxCollider>();
    c->SetCenter(centre);
    c->SetSize(size);
}

void ShapeKit::Sphere(Transform* joint, Vector3 centre, float radius) {
    auto* c = joint->gameObject()->AddComponent<SphereCollider>();
    c->SetCenter(centre);
    c->SetRadius(radius);
}

}  // namespace bw::species
