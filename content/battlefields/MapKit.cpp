/*
 * Assembles a battle map from primitives, colliders, lights and sky settings, and derives the area
 * its fight may spread over. Floor and CatchFloor pass their slabs to NoteGround, which remembers
 * one of them, while GroundArea fills a separate list. Armies reads both when it builds the
 * playground, so ground added after that call is not part of it. Materials and meshes are cached
 * by key for the life of the kit, and Range draws from one running state seeded in the
 * constructor.
 */
#include "content/battlefields/MapKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/battle/BattlefieldManager.h"
#include "game/deployment/AnimalPlacer.h"

#include <algorithm>
#include <cmath>

namespace bw::battlefields {

// The + 1 keeps seed 0 from giving state 0, which the xorshift in Range could never leave: every
// call would then return low.
MapKit::MapKit(const std::string& mapName, uint32_t seed) : state_(seed * 2654435761u + 1u) {
    root_ = GameObject::Create(mapName)->transform();
}

// The first call for a name fixes its look. Later calls return the same material and ignore their
// color and smoothness.
std::shared_ptr<Material> MapKit::Paint(const std::string& name, Color color, float smoothness) {
    auto& slot = materials_[name];
    if (!slot) {
        slot = std::make_shared<Material>(name, color);
        slot->smoothness = smoothness;
    }
    return slot;
}

std::shared_ptr<Material> MapKit::Glow(const std::string& name, Color color, Color emission) {
    auto material = Paint(name, color, 0.4f);
    // Written on each call, unlike the color, so the latest emission shows on every prop sharing
    // this name, including those that got it through Paint.
    material->emissionColor = emission;
    return material;
}

void MapKit::SetSides(GameObject* prop, PrimitiveType type, int sides) {
    auto& mesh = meshes_[{type, sides}];
    if (!mesh) mesh = Primitives::Build(type, sides);
    // Swaps the mesh of this prop alone; others made from the same primitive keep theirs.
    if (auto* filter = prop->GetComponent<MeshFilter>()) filter->sharedMesh = mesh;
}

GameObject* MapKit::Prop(PrimitiveType type, Vector3 position, Vector3 scale,
                         const std::shared_ptr<Material>& material, Vector3 euler, Transform* parent) {
    // Position, rotation and scale below are local to the parent, so a prop placed under a scaled
    // parent is stretched with it.
    GameObject* object = Primitives::Create(type, {}, parent ? parent : root_);
    Transform* t = object->transform();
    t->SetLocalPosition(position);
    t->SetLocalRotation(Quaternion::Euler(euler));
    t->SetLocalScale(scale);
    if (auto* renderer = object->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material);
    return object;
}

GameObject* MapKit::Block(Vector3 position, Vector3 scale, const std::shared_ptr<Material>& material, Vector3 euler) {
    GameObject* object = Prop(PrimitiveType::Box, position, scale, material, euler);
    object->AddComponent<BoxCollider>();
    return object;
}

GameObject* MapKit::Floor(Vector3 top, Vector2 size, const std::shared_ptr<Material>& material, float depth) {
    // The box is placed by its middle, so it sinks by half its depth: top.y 0 and depth 1 put the
    // middle at -0.5 and the upper face at 0.
    GameObject* floor = Block(top - Vector3(0.0f, depth * 0.5f, 0.0f), Vector3(size.x, depth, size.y), material);
    floor->SetName("Ground");
    NoteGround(top, size);
    // The ground only receives shadows; a slab under the field would shadow nothing but itself.
    if (auto* renderer = floor->GetComponent<MeshRenderer>()) renderer->castShadows = false;
    return floor;
}

void MapKit::CatchFloor(Vector3 top, Vector2 size) {
    GameObject* floor = GameObject::Create("CatchFloor");
    floor->transform()->SetParent(root_, false);
    floor->transform()->SetLocalPosition(top - Vector3(0.0f, 1.0f, 0.0f));
    // The collider is 2 high and its object sits 1 below `top`, which brings the upper face
    // exactly to `top`.
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(size.x, 2.0f, size.y));
    NoteGround(top, size);
}

void MapKit::GroundArea(Vector3 top, Vector2 size) { groundAreas_.emplace_back(top, size); }

// Keeps the highest slab that has the field's middle (x 0, z 0) strictly inside it. A slab 40 wide
// centred at x = 30 is ignored, as 30 is not below 20. At equal height the first one stays, so the
// order of calls matters only for ties.
void MapKit::NoteGround(Vector3 top, Vector2 size) {
    const bool underField = std::fabs(top.x) < size.x * 0.5f && std::fabs(top.z) < size.y * 0.5f;
    if (!underField || (hasGround_ && top.y <= groundTop_.y)) return;
    hasGround_ = true;
    groundTop_ = top;
    groundSize_ = size;
}

Light& MapKit::Sun(Vector3 euler, Color color, float intensity) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetParent(root_, false);
    sun->transform()->SetLocalRotation(Quaternion::Euler(euler));
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->color = color;
    light->intensity = intensity;
    light->shadows = LightShadows::Soft;
    light->shadowStrength = 0.8f;
    return *light;
}

Light& MapKit::Lamp(Vector3 position, Color color, float intensity, float range) {
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetParent(root_, false);
    lamp->transform()->SetLocalPosition(position);
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return *light;
}

// The ambient and fog colors are worked out once from the arguments; changing the sky colors on
// the returned settings leaves them as they are.
RenderSettings& MapKit::Sky(Color top, Color horizon, Color bottom) {
    GameObject* object = GameObject::Create("RenderSettings");
    object->transform()->SetParent(root_, false);
    auto* settings = object->AddComponent<RenderSettings>();
    settings->skyTopColor = top;
    settings->skyHorizonColor = horizon;
    settings->skyBottomColor = bottom;
    // Ambient follows the sky unless the map says otherwise.
    settings->ambientSkyColor = Color::Lerp(top, horizon, 0.5f) * 0.75f;
    settings->ambientEquatorColor = horizon * 0.55f;
    settings->ambientGroundColor = bottom * 0.45f;
    settings->fogColor = horizon;
    return *settings;
}

BattlefieldManager& MapKit::Armies(float height) {
    GameObject* object = GameObject::Create("BattlefieldManager");
    auto* manager = object->AddComponent<BattlefieldManager>();
    GameObject* first = GameObject::Create("armyPos1");
    first->transform()->SetParent(object->transform(), false);
    first->transform()->SetLocalPosition(Vector3(0.0f, height, -kArmyGap));
    GameObject* second = GameObject::Create("armyPos2");
    second->transform()->SetParent(object->transform(), false);
    second->transform()->SetLocalPosition(Vector3(0.0f, height, kArmyGap));
    second->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    manager->armyPos1 = first->transform();
    manager->armyPos2 = second->transform();
    // A copy, so the fallback to the noted ground below does not end up in groundAreas_. With
    // neither named areas nor noted ground the loop adds nothing to the playground.
    std::vector<std::pair<Vector3, Vector2>> areas = groundAreas_;
    if (areas.empty() && hasGround_) areas.emplace_back(groundTop_, groundSize_);
    for (const auto& [top, size] : areas) {
        // A unit's middle keeps a step inside the ground's edge, so no foot hangs over it.
        constexpr float kInset = 1.0f;
        // The same bounds as BattleArea with kPlaygroundMargin as its margin; change the two
        // together.
        const float areaX = 2.0f * static_cast<float>(AnimalPlacer::placeLimitsX) + kPlaygroundMargin;
        const float areaZ = kArmyGap + static_cast<float>(AnimalPlacer::placeLimitsY) + kPlaygroundMargin;
        const float left = std::max(top.x - size.x * 0.5f + kInset, -areaX);
        const float right = std::min(top.x + size.x * 0.5f - kInset, areaX);
        const float back = std::max(top.z - size.y * 0.5f + kInset, -areaZ);
        const float front = std::min(top.z + size.y * 0.5f - kInset, areaZ);
        // The inset takes 1 from each side, so an area 2 wide or less has nothing left, and one
        // wholly outside the bounds ends up reversed. Both are skipped rather than added with a
        // zero or negative size.
        if (right <= left || front <= back) continue;
        // Passed as middle and half extents, with z in the Vector2's y: left -19 and right 19 give
        // middle 0 and half width 19. The y is the anchors' height, not the area's own top.
        manager->playground.Add(Vector3((left + right) * 0.5f, height, (back + front) * 0.5f),
                                Vector2((right - left) * 0.5f, (front - back) * 0.5f));
    }
    return *manager;
}

// Height is ignored and a point exactly on the border counts as outside.
bool MapKit::BattleArea(Vector3 point, float margin) {
    // Row formations of a big wave spread out to about twice the box's width.
    const float halfWidth = 2.0f * static_cast<float>(AnimalPlacer::placeLimitsX) + margin;
    const float halfLength = kArmyGap + static_cast<float>(AnimalPlacer::placeLimitsY) + margin;
    return std::fabs(point.x) < halfWidth && std::fabs(point.z) < halfLength;
}

// Each call moves the shared state on, so adding, removing or reordering calls changes every later
// number of the map. Two calls among the arguments of one function may run in either order,
// depending on the compiler.
float MapKit::Range(float low, float high) {
    // xorshift32: small, and the same sequence on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dropping the low 8 bits leaves 24, which a float holds exactly. Dividing by 2^24 gives 0 up
    // to just under 1, so a state of 0x80000000 yields 0.5, midway between low and high.
    const float unit = static_cast<float>(state_ >> 8) / 16777216.0f;
    return low + (high - low) * unit;
}

}  // namespace bw::battlefields
