/*
 * Builds a small battle scene in code and runs fights in it without end. Register ties the scene
 * name to BuildScene, which adds the PreviewSkirmish component last; its Start launches the Rounds
 * coroutine, which spawns, waits, fights and clears in a loop. Update and OnGUI run beside that
 * loop, for the camera and the score. They all meet in the static state of CTools: aliveAnimals is
 * the list that is counted and cleared, and fightStarted marks the fighting phase.
 */
#include "content/preview/PreviewSkirmish.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/animalName.h"
#include "game/core/EventManager.h"
#include "game/localization/Language.h"

#include <cmath>

namespace bw::preview {

namespace {

// Counts afresh from the shared list on each call and skips null entries. The score line and the
// end-of-round test both use it, so they agree on who is still standing.
int AliveOn(factionType side) {
    int n = 0;
    for (const auto& unit : CTools::aliveAnimals)
        if (unit && unit->faction == side && unit->isAlive()) ++n;
    return n;
}

void BuildScene(Scene&) {
    GameObject::Create("CTools")->AddComponent<CTools>();
    GameObject::Create("EventManager")->AddComponent<EventManager>();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>()->fieldOfView = 50.0f;

    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Soft;
    light->intensity = 1.1f;
    sun->transform()->SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));

    // A meadow with a solid floor, so the fallen land on it.
    GameObject* ground = Primitives::Create(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale({4.0f, 1.0f, 4.0f});
    if (auto* renderer = ground->GetComponent<MeshRenderer>())
        renderer->SetSharedMaterial(std::make_shared<Material>("Meadow", Color(0.45f, 0.62f, 0.36f)));
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->SetSize({10.0f, 0.2f, 10.0f});
    // Half of the 0.2 thickness is 0.1, so a centre at -0.1 puts the top face at height 0, where
    // the units are placed.
    floor->SetCenter({0.0f, -0.1f, 0.0f});

    GameObject::Create("Skirmish")->AddComponent<PreviewSkirmish>();
}

}  // namespace

void PreviewSkirmish::Register() { SceneManager::RegisterScene("preview", BuildScene); }

void PreviewSkirmish::Start() { StartCoroutine(Rounds()); }

// At 6 degrees a second a full turn takes 60 seconds. The camera keeps 17 units from the centre
// line and 8.5 up; at angle 0 it stands at z = -17, on the allies' side.
void PreviewSkirmish::Update() {
    // A slow turn around the field keeps the fight in view from every side.
    orbit_ += Time::deltaTime() * 6.0f;
    if (Camera* camera = Camera::main()) {
        const float a = orbit_ * Mathf::Deg2Rad;
        camera->transform()->SetPosition({std::sin(a) * 17.0f, 8.5f, -std::cos(a) * 17.0f});
        camera->transform()->LookAt(Vector3(0.0f, 0.8f, 0.0f));
    }
}

void PreviewSkirmish::OnGUI() {
    GUIStyle style;
    style.fontSize = 26;
    style.normal.textColor = Color::white;
    style.alignment = TextAnchor::UpperLeft;
    const float w = static_cast<float>(Screen::width());
    GUI::Label(Rect(20.0f, 16.0f, w - 40.0f, 40.0f), Language::GetText("brawlwoodclub").value_or(""), style);
    style.fontSize = 20;
    GUI::Label(Rect(20.0f, 52.0f, w - 40.0f, 30.0f),
               fmt::format("{} {}   {} : {}", Language::wave(), round, AliveOn(factionType::ally),
                           AliveOn(factionType::enemy)),
               style);
}

void PreviewSkirmish::SpawnArmies() {
    ++round;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < unitsPerSide; ++i) {
            const int body = Random::Range(0, animalNameCount);
            const int head = Random::Range(0, animalNameCount);
            AnimalBody* unit = CTools::MegerAnimal(body, head);
            if (!unit) continue;
            // Centres the row on x = 0 with 2.2 between neighbours. With 6 units, i = 0 gives (0 -
            // 2.5) * 2.2 = -5.5 and i = 5 gives 5.5. A unit that could not be made leaves its slot
            // empty.
            const float x = (static_cast<float>(i) - static_cast<float>(unitsPerSide - 1) * 0.5f) * 2.2f;
            // The sides start 12 apart, and the half turn below sets the enemies the opposite way
            // round from the allies.
            unit->transform()->SetPosition({x, 0.0f, side == 0 ? -6.0f : 6.0f});
            unit->transform()->SetRotation(Quaternion::Euler(0.0f, side == 0 ? 0.0f : 180.0f, 0.0f));
            unit->posy = 0.0f;
            unit->Setfaction(side == 0 ? factionType::ally : factionType::enemy);
            unit->gameObject()->AddComponent<AIAnimalController>();
        }
    }
}

void PreviewSkirmish::ClearField() {
    // Lowered before the units go, so the next round's armies are spawned with the flag down until
    // Rounds raises it.
    CTools::fightStarted = false;
    for (const auto& unit : CTools::aliveAnimals)
        if (unit) Object::Destroy(unit->gameObject());
}

Routine PreviewSkirmish::Rounds() {
    while (true) {
        SpawnArmies();
        co_await WaitForSeconds(1.5f);
        CTools::fightStarted = true;
        // Read after the 1.5 second wait, so the 90 second limit covers the fight alone and not
        // the line-up.
        const float start = Time::time();
        // Ends as soon as either side has nobody left, or after 90 seconds if both still stand. A
        // side that spawned no units ends the round on the first check.
        co_await WaitUntil([start] {
            return AliveOn(factionType::ally) == 0 || AliveOn(factionType::enemy) == 0 || Time::time() - start > 90.0f;
        });
        // The result stays on the field for 4 seconds, with fightStarted still true.
        co_await WaitForSeconds(4.0f);
        ClearField();
        // Keeps a frame between destroying the old armies and spawning the new ones.
        co_await NextFrame();
    }
}

}  // namespace bw::preview
