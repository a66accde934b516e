#include "content/field/FieldScene.h"

#include "content/scenes/SessionObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/battle/BattlefieldManager.h"

#include <memory>
#include <string>

namespace bw::field {

namespace {
// The plane primitive is 10 m square; twelve times that leaves far more room than the armies and
// their ragdolls need, so nothing falls off the edge.
constexpr float kGroundScale = 12.0f;
}  // namespace

void BuildField(Scene&) {
    scenes::CreateSessionObjects();

    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Soft;
    light->intensity = 1.1f;
    sun->transform()->SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));

    GameObject* ground = Primitives::Create(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale({kGroundScale, 1.0f, kGroundScale});
    if (auto* renderer = ground->GetComponent<MeshRenderer>())
        renderer->SetSharedMaterial(std::make_shared<Material>("Field", Color(0.47f, 0.63f, 0.35f)));
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->SetSize({10.0f, 0.2f, 10.0f});
    floor->SetCenter({0.0f, -0.1f, 0.0f});

    // Built inactive so that the anchors are in place before the manager wakes and the game mode's
    // controller is attached to it.
    GameObject* managerObject = GameObject::Create("BattlefieldManager");
    managerObject->SetActive(false);
    const float half = kAnchorDistance * 0.5f;
    GameObject* pos1 = GameObject::Create("armyPos1");
    pos1->transform()->SetParent(managerObject->transform(), false);
    pos1->transform()->SetLocalPosition({0.0f, 0.0f, -half});  // faces +z, towards armyPos2
    GameObject* pos2 = GameObject::Create("armyPos2");
    pos2->transform()->SetParent(managerObject->transform(), false);
    pos2->transform()->SetLocalPosition({0.0f, 0.0f, half});
    pos2->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    auto* manager = managerObject->AddComponent<BattlefieldManager>();
    manager->armyPos1 = pos1->transform();
    manager->armyPos2 = pos2->transform();
    managerObject->SetActive(true);
}

void Register() { SceneManager::RegisterScene(std::string(kFieldSceneName), BuildField); }

}  // namespace bw::field
