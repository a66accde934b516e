// The building blocks the battle maps are made of: shared materials, visual props, solid ground,
// the sun, the sky and the two army anchors. Every map keeps its fight on the same footprint (see
// kArmyGap and BattleArea) so the placement boxes and the field between them are always on ground.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bw {

class BattlefieldManager;
class GameObject;
class Material;
class Mesh;
class RenderSettings;
class Transform;

namespace battlefields {

// Each anchor stands this far from the middle of the field, facing the other one.
inline constexpr float kArmyGap = 15.0f;

class MapKit {
public:
    // Starts a map: a root object named after it that every prop goes under.
    explicit MapKit(const std::string& mapName, uint32_t seed = 1);

    Transform* root() const { return root_; }

    // One material per name, shared by every prop that uses it so identical props draw in one batch.
    std::shared_ptr<Material> Paint(const std::string& name, Color color, float smoothness = 0.1f);
    std::shared_ptr<Material> Glow(const std::string& name, Color color, Color emission);
    // Gives a prop a shape with fewer sides than the shared primitive (an octagonal plate, a
    // hexagonal crystal); one mesh per shape and side count, so such props still batch.
    void SetSides(GameObject* prop, PrimitiveType type, int sides);

    // A visual prop: no collider, no body.
    GameObject* Prop(PrimitiveType type, Vector3 position, Vector3 scale, const std::shared_ptr<Material>& material,
                     Vector3 euler = Vector3::zero, Transform* parent = nullptr);
    // A box that units and the fallen collide with.
    GameObject* Block(Vector3 position, Vector3 scale, const std::shared_ptr<Material>& material,
                      Vector3 euler = Vector3::zero);
    // Solid ground: a slab whose top face is at `top`, `size` wide along x and z. The highest slab under
    // the middle of the field is the ground the units keep to.
    GameObject* Floor(Vector3 top, Vector2 size, const std::shared_ptr<Material>& material, float depth = 1.0f);
    // Part of the ground the fight may spread over, for a field made of blocks rather than one floor;
    // once a map names any, they are its playground instead of the highest floor.
    void GroundArea(Vector3 top, Vector2 size);
    // An invisible collider: a slab with its top at `top`, to stop the fallen far below the fight (or to
    // hold up a floor made of props, when it is the highest slab under the field).
    void CatchFloor(Vector3 top, Vector2 size);

    Light& Sun(Vector3 euler, Color color, float intensity = 1.0f);
    Light& Lamp(Vector3 position, Color color, float intensity, float range);
    RenderSettings& Sky(Color top, Color horizon, Color bottom);

    // The object named "BattlefieldManager" with its playground (the ground under the field, no further
    // than kPlaygroundMargin beyond the battle area) and armyPos1 at -kArmyGap and armyPos2 at +kArmyGap on z,
    // both at `height`, facing each other.
    BattlefieldManager& Armies(float height = 0.0f);

    // Whether a point lies where the armies stand and fight, grown by `margin`: the two placement
    // boxes, the field between them, and out to the sides as far as the widest formations reach.
    static bool BattleArea(Vector3 point, float margin = 0.0f);
    // How far beyond the battle area a fight may spread before the edge stops it, where the ground
    // reaches so far: the dressed part of the map, still in view of the camera.
    static constexpr float kPlaygroundMargin = 10.0f;

    // Same numbers on every build of the map, so it always looks alike.
    float Range(float low, float high);

private:
    Transform* root_ = nullptr;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::pair<PrimitiveType, int>, std::shared_ptr<Mesh>> meshes_;
    uint32_t state_;
    void NoteGround(Vector3 top, Vector2 size);
    bool hasGround_ = false;
    Vector3 groundTop_ = Vector3::zero;
    Vector2 groundSize_ = Vector2::zero;
    std::vector<std::pair<Vector3, Vector2>> groundAreas_;  // top middle and size of each
};

}  // namespace battlefields
}  // namespace bw
