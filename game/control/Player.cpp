#include "game/control/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUIStyle.h"
#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/control/ControllersManager.h"

namespace bw {

namespace {

const bool g_reset = StaticReset::Register("Player", [] { Player::instance = nullptr; });

constexpr float kPickDistance = 100.0f;
constexpr float kPickSlack = 0.8f;  // a click just beside a small unit still finds it

AnimalBody* UnitAtRoot(const Transform* transform) {
    return transform ? transform->root()->gameObject()->GetComponent<AnimalBody>() : nullptr;
}

// The unit whose drawn shape the ray meets first within `maxDistance`. Colliders are simpler than
// what is drawn (a folded wing, an ear, a thick coat have none), and a click goes where the eye does.
AnimalBody* DrawnUnitAlong(const Ray& ray, float maxDistance) {
    AnimalBody* nearest = nullptr;
    float best = maxDistance;
    for (AnimalBody* unit : FindObjectsOfType<AnimalBody>()) {
        if (UnitAtRoot(unit->transform()) != unit) continue;
        for (const Renderer* part : unit->GetComponentsInChildren<Renderer>()) {
            float distance = 0.0f;
            if (part->Raycast(ray, best, distance) && distance < best) {
                best = distance;
                nearest = unit;
            }
        }
    }
    return nearest;
}

}  // namespace

AnimalBody* Player::GetAnimalSelected() { return instance ? instance->animalSelected.get() : nullptr; }

AnimalBody* Player::GetCurrentPlayerAnimalBody() const { return animalSelected.get(); }

bool Player::UpdateSelectedAnimalBody(AnimalBody* body) {
    if (animalSelected.get() == body) return false;
    if (animalSelected) animalSelected->SetOutlineState(false);
    if (body) body->SetOutlineState(true);
    animalSelected = body;
    return true;
}

void Player::Awake() {
    (void)g_reset;
    instance = this;
    // The kill shot's blur is authored here and stays off until a quality level asks for it.
    if (Camera* camera = ViewCamera()) {
        DepthOfFieldSettings& dof = camera->postProcessing.depthOfField;
        dof.focalLength = 45.0f;
        dof.focusDistance = 0.1f;
        dof.aperture = 0.9f;
        camera->postProcessing.SetEnabled(PostEffect::DepthOfField, false);
    }
}

void Player::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

Camera* Player::ViewCamera() const {
    if (Camera* own = GetComponent<Camera>()) return own;
    return Camera::main();
}

bool Player::InMenu() { return CTools::isPaused || CTools::loadingState; }

void Player::Update() {
    if (InMenu()) {
        // An event system that navigates submits the selection on Return itself; a second press
        // here would flip a toggle straight back or close the list it just opened.
        const EventSystem* events = EventSystem::current();
        if (!events || !events->sendNavigationEvents()) ControllersManager::SubmitSelection();
        return;
    }
    PickPointedUnit();
}

void Player::PickPointedUnit() {
    currentPlayerAnimalBody = nullptr;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    const bool struck = Physics::Raycast(ray, hit, kPickDistance);
    AnimalBody* unit = struck ? UnitAtRoot(hit.collider ? hit.collider->transform() : nullptr) : nullptr;
    // Only a press looks further: hovering stays one ray a frame.
    if (!unit && Input::GetMouseButtonDown(0)) {
        unit = DrawnUnitAlong(ray, struck ? hit.distance : kPickDistance);
        if (!unit && struck) {
            for (Collider* near : Physics::OverlapSphere(hit.point, kPickSlack)) {
                unit = UnitAtRoot(near->transform());
                if (unit) break;
            }
        }
    }
    currentPlayerAnimalBody = unit;
}

void Player::OnGUI() {
    if (CTools::isPaused || !CTools::guiEnabled()) return;
    DrawSelectedUnit();
}

void Player::DrawSelectedUnit() {
    AnimalBody* unit = animalSelected.get();
    const Camera* camera = ViewCamera();
    if (!unit || !camera || !unit->headPosition) return;
    const Vector3 at = unit->headPosition->position() + camera->transform()->right() * 0.4f;
    const Vector3 screen = camera->WorldToScreenPoint(at);
    if (screen.z <= 0.0f) return;
    const float x = screen.x;
    const float y = static_cast<float>(Screen::height()) - screen.y;
    GUIStyle& style = CTools::labelStyle();
    style.fontSize = 22;
    style.alignment = TextAnchor::MiddleLeft;
    style.normal.textColor = Color::white;
    CTools::DrawOutline(Rect(x + 2.0f, y - 30.0f, 300.0f, 30.0f), unit->GetAnimalName(), style, 1.0f);
    unit->DrawAnimalLifeBar(Rect(x + 2.0f, y - 5.0f, 150.0f, 21.0f));
}

}  // namespace bw
