/*
 * Moves the headquarters camera towards the pose of its current state and handles the pointer over
 * the deployed army. Each frame reads the pointer, then in the garage turns the orbit pivot and
 * shifts camPos, and last eases the camera towards the pose TargetPose reports. The orbit must
 * therefore be updated before the pose is read. Pointer shares the selected unit with the Player
 * base, and what a click does depends on whether the army is being edited.
 */
#include "game/headquarters/MainMenuCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/control/ControllersManager.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/headquarters/MenuGui.h"

namespace bw {

namespace {

constexpr float kShortClick = 0.2f;
constexpr float kDragDistance = 1000.0f;
constexpr float kPursuit = 10.0f;      // the camera's chase of its target pose
constexpr float kOrbitFollow = 15.0f;  // the pivot's and the orbit point's chase of the angles
constexpr float kIdleSpin = 5.0f;      // degrees of yaw per second while nobody edits the army
constexpr float kIdleElevation = 10.0f;

struct LiveMenuCamera {
    Ref<MainMenuCamera> current;
};
Ref<MainMenuCamera>& Live() { return World::Current().State<LiveMenuCamera>().current; }

// A rotation's angle as the inspector shows it, in (-180, 180].
float Signed(float degrees) { return Mathf::DeltaAngle(0.0f, degrees); }

}  // namespace

// Asks TryCurrent first, so a call made while no World exists gives null.
MainMenuCamera* MainMenuCamera::instance() { return World::TryCurrent() ? Live().get() : nullptr; }

void MainMenuCamera::Awake() {
    Player::Awake();
    Live() = this;
    if (camPos && camPos->parent()) {
        const Vector3 pivot = camPos->parent()->eulerAngles();
        // The orbit starts from the authored pivot, so the view does not swing at the start. The
        // signed form matters for the clamp in Orbit: an elevation stored as 357 becomes -3 and is
        // kept, where 357 itself would be cut to 50.
        camAngleZ = Signed(pivot.z);
        camAngleY = Signed(pivot.y);
    }
    CTools::SetsavedGraphicSetting();
}

void MainMenuCamera::OnEnable() {
    Cursor::SetVisible(true);
    Cursor::SetLockState(CursorLockMode::None);
}

void MainMenuCamera::OnDestroy() {
    Player::OnDestroy();
    // Clears the entry only if it is still this camera's, so a newer camera that has already
    // registered stays live.
    if (World::TryCurrent() && Live().get() == this) Live() = nullptr;
}

void MainMenuCamera::Update() {
    Player::Update();
    if (CTools::isPaused) return;
    const float dt = Time::deltaTime();
    if (!CTools::loadingState) Pointer();
    if (state == AnimalBuyMixStateType::garage) Orbit(dt);

    Vector3 position;
    Quaternion rotation;
    TargetPose(position, rotation);
    Transform* self = transform();
    // Covers a share of the remaining way each frame, 20 % at dt 0.02, so the camera slows as it
    // arrives and state changes become flights instead of cuts.
    self->SetPosition(Vector3::Lerp(self->position(), position, kPursuit * dt));
    self->SetRotation(Quaternion::Slerp(self->rotation(), rotation, kPursuit * dt));

    // At the screen's edges the pointer is over the menus, not the garage: the zoom holds still.
    if (Camera* camera = ViewCamera()) {
        const float x = Input::mousePosition().x;
        const float width = static_cast<float>(Screen::width());
        // On a screen 1000 wide the zoom moves only while the pointer is between 200 and 800.
        if (x > width * 0.2f && x < width * 0.8f)
            camera->fieldOfView = Mathf::Lerp(camera->fieldOfView, targetFieldOfView, 5.0f * dt);
    }
}

// ---------------------------------------------------------------- the pointer

void MainMenuCamera::Pointer() {
    const float now = Time::time();
    pressedThisFrame_ = false;
    if (Input::GetMouseButtonDown(0)) {
        time = now;
        pressFrame_ = Time::frameCount();
        // Remembered apart from the selection, since the unit under the pointer may be another one
        // by the time of the release.
        pressedUnit_ = currentPlayerAnimalBody;
        UpdateSelectedAnimalBody(currentPlayerAnimalBody.get());
        pressedThisFrame_ = true;
    }
    if (Input::GetMouseButtonUp(0)) {
        // A release seen in the press's frame or the next one is the shortest click the loop can
        // tell, however long a slow frame took. The click is the unit it went down on: between press
        // and release the pointer, the camera or the unit may have moved a little.
        const bool shortClick = now - time < kShortClick || Time::frameCount() - pressFrame_ <= 1;
        if (shortClick && MenuGui::editingArmy()) {
            // A short click on empty floor while editing offers nothing and leaves an open box
            // alone; a longer press, or a click outside editing, drops the selection and closes
            // the box.
            if (pressedUnit_) OfferForRemoval(pressedUnit_.get());
        } else {
            UpdateSelectedAnimalBody(nullptr);
            HideRemoveBox();
        }
    }
    const bool q = ControllersManager::IsDodgeLeftPressed();
    const bool e = ControllersManager::IsDodgeRightPressed();
    if (q || e) {
        // Q wins when both are pressed in the same frame.
        AnimalBody* unit = CycleDeployed(q ? 1 : -1);
        // Offering a unit for removal belongs to army editing; elsewhere Q and E only point at it.
        if (unit && MenuGui::editingArmy()) OfferForRemoval(unit);
    }
    // Comes after the press handling, so the frame of the press already drags the newly selected
    // unit and can record its grab point.
    if (Input::GetMouseButton(0) && animalSelected) Drag(animalSelected.get());
}

AnimalBody* MainMenuCamera::CycleDeployed(int step) {
    const auto count = static_cast<int32_t>(CTools::deployedAnimals.size());
    if (!animalSelected || count == 0) {
        selectedDeployedIndex = 0;
    } else if (step > 0) {
        selectedDeployedIndex = selectedDeployedIndex + 1 >= count ? 0 : selectedDeployedIndex + 1;
    } else {
        // With three units, going back from 0 leads to 2. The min covers an army that has shrunk:
        // index 5 with three units left becomes 2, not 4.
        selectedDeployedIndex = selectedDeployedIndex <= 0 ? count - 1 : std::min(selectedDeployedIndex - 1, count - 1);
    }
    if (count == 0) return nullptr;
    AnimalBody* unit = CTools::deployedAnimals[static_cast<size_t>(selectedDeployedIndex)]._deployedAnimal.get();
    UpdateSelectedAnimalBody(unit);
    return unit;
}

void MainMenuCamera::Drag(AnimalBody* unit) {
    const Camera* camera = ViewCamera();
    if (!camera) return;
    const int floor = LayerMask::NameToLayer("airport");
    // A layer that does not exist gives a negative number, which must not reach the shift below.
    if (floor < 0) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit, kDragDistance, 1u << floor)) return;
    Transform* body = unit->transform();
    if (pressedThisFrame_) {
        // The first frame only records where the unit was grabbed. With the hit at x 10 and the
        // unit at x 9 the offset is 1, so a later hit at x 13 puts it at 12 and it does not jump
        // to the pointer.
        dragOffset = hit.point - body->position();
        return;
    }
    const Vector3 wanted = hit.point - dragOffset;
    AnimalPlacerGarage* garage = AnimalPlacerGarage::instance();
    // The garage has the last word on where the unit may stand; without one it follows the pointer
    // directly.
    body->SetPosition(garage ? garage->CaculateDeployedAnimalPos(wanted) : wanted);
}

void MainMenuCamera::OfferForRemoval(AnimalBody* unit) {
    if (menu) menu->OpenRemoveFromArmyBox(unit);
}

void MainMenuCamera::HideRemoveBox() {
    if (menu) menu->CloseUndeployWindow();
}

// ---------------------------------------------------------------- the orbit

void MainMenuCamera::Orbit(float dt) {
    Transform* self = transform();
    // With the default speed this is 10 units per second. It shifts the camera itself and not
    // camPos, so the chase in Update keeps pulling it back.
    const float nudge = speedKey / 5.0f * dt;
    if (ControllersManager::isSkip()) self->SetPosition(self->position() + self->up() * nudge);
    if (Input::GetKey(KeyCode::LeftShift)) self->SetPosition(self->position() - self->up() * nudge);

    if (MenuGui::editingArmy()) {
        const Camera* camera = ViewCamera();
        const float fov = camera ? camera->fieldOfView : targetFieldOfView;
        if (Input::GetMouseButton(1)) {
            // Scaled by the field of view so that a zoomed-in view turns more slowly: at 25
            // degrees the same movement turns half as far as at 50.
            camAngleY += dt * ControllersManager::GetMouseMoveX() * speedMouse * fov / 50.0f;
            camAngleZ += dt * ControllersManager::GetMouseMoveY() * speedMouse * fov / -50.0f;
        } else {
            camAngleY += dt * ControllersManager::GetPadAxisX() * speedMouse * fov / -50.0f;
            camAngleZ += dt * ControllersManager::GetPadAxisY() * speedMouse * fov / 50.0f;
        }
        zoom += Input::GetAxis("Mouse ScrollWheel") * -5.0f;
    } else {
        // Five degrees per second make a full turn in 72 s, while elevation and zoom drift back to
        // 10 and 1 from wherever editing left them.
        camAngleY -= kIdleSpin * dt;
        camAngleZ = Mathf::Lerp(camAngleZ, kIdleElevation, 0.6f * dt);
        zoom = Mathf::Lerp(zoom, 1.0f, 0.2f * dt);
    }
    // Applied after both branches, so input and idle drift obey the same limits. The yaw is left
    // free to run on, as rotations repeat after 360 degrees.
    camAngleZ = Mathf::Clamp(camAngleZ, -5.0f, 50.0f);
    zoom = Mathf::Clamp(zoom, 0.0f, 2.0f);
    targetFieldOfView = Mathf::Clamp(targetFieldOfView, 20.0f, 75.0f);

    if (!camPos) return;
    const float follow = kOrbitFollow * dt;
    if (Transform* pivot = camPos->parent())
        pivot->SetRotation(Quaternion::Slerp(pivot->rotation(), Quaternion::Euler(0.0f, camAngleY, camAngleZ), follow));
    const Vector3 at = camPos->localPosition();
    // The zoom becomes a distance from the pivot along its x axis: 4 at zoom 0, 14 at 1 and 24 at
    // 2.
    camPos->SetLocalPosition(Vector3::Lerp(at, Vector3(zoom * 10.0f + 4.0f, at.y, at.z), follow));
    // The downward tilt grows with the elevation to keep the army in view: about 4 degrees at -5,
    // 16 at 10 and 46 at 50. The authored yaw is kept and roll is forced to 0.
    const Vector3 look(camAngleZ / 1.3f - 17.0f + 25.0f, camPos->localEulerAngles().y, 0.0f);
    camPos->SetLocalRotation(Quaternion::Slerp(camPos->localRotation(), Quaternion::Euler(look), follow));
}

void MainMenuCamera::TargetPose(Vector3& position, Quaternion& rotation) const {
    const Transform* target = nullptr;
    switch (state) {
        case AnimalBuyMixStateType::garage:
            target = camPos.get();
            break;
        case AnimalBuyMixStateType::mixMachine1:
            target = mixMachineCamPos1.get();
            break;
        case AnimalBuyMixStateType::mixMachine2:
            target = mixMachineCamPos2.get();
            break;
        case AnimalBuyMixStateType::mixMachineOutput:
            target = mixMachineCamPosFinal.get();
            break;
        case AnimalBuyMixStateType::buyAnimalCutscene:
            target = animalBoxCameraPos.get();
            break;
    }
    // A viewpoint that was not assigned sends the camera to the world's origin without rotation.
    position = target ? target->position() : Vector3::zero;
    rotation = target ? target->rotation() : Quaternion::identity;
}

}  // namespace bw
