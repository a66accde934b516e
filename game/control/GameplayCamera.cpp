#include "game/control/GameplayCamera.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalController.h"
#include "game/battle/CTools.h"
#include "game/control/ControllersManager.h"
#include "game/control/MobilePhoneUI.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/localization/Language.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

constexpr float kFollowEase = 5.0f;
constexpr float kFollowBack = 3.5f;
constexpr float kFollowUp = 1.85f;
constexpr int32_t kHeavyUnitMass = 200;  // from here on the camera stands twice as far back
constexpr float kFollowPitch = 6.0f;
constexpr float kLookPitchLimit = 25.0f;
constexpr float kFreePitchLimit = 80.0f;
constexpr float kFollowFieldOfView = 55.0f;
// The wheel zooms the free camera; kept to a sane lens.
constexpr float kMinFieldOfView = 10.0f;
constexpr float kMaxFieldOfView = 120.0f;
constexpr float kAutoPickPeriod = 0.5f;
constexpr float kShotDuration = 3.3f;
constexpr float kShotSlowMotion = 1.6f;
constexpr float kShotTimeScale = 0.3f;
// Half of the 0.1 a wheel notch gives: one notch switches, a trackpad's slightest brush does not.
constexpr float kWheelStep = 0.05f;
constexpr float kMoveDeadZone = 0.2f;
constexpr float kNearbyNames = 6.0f;
// A right click that moves the pointer less than this many pixels turns nothing and locks.
constexpr float kClickSlack = 6.0f;
// Locked on: the heading settles once the two units stand this far apart (closer, it wanders as they
// circle each other), turns at most this fast, and the view tilts down at most this much.
constexpr float kLockSteadyDistance = 4.0f;
constexpr float kLockTurnRate = 90.0f;
constexpr float kLockPitchMax = 14.0f;
constexpr float kLockAimHeight = 0.5f;  // above the ground between the two units
// The view stands this far clear of walls: the near plane's corners stay out of them.
constexpr float kViewRadius = 0.35f;
constexpr float kThinRadius = 0.05f;  // from a unit pressed against a wall
constexpr float kClearEaseOut = 2.0f;
constexpr float kClearOutSpeed = 0.5f;  // metres a second at least, so easing out ends
constexpr float kRiseShare = 0.3f;      // of the distance lost to a wall, gained in height
constexpr float kRisePitchMax = 60.0f;  // the most the view then tilts down to keep the unit in sight
constexpr float kRiseFraming = 12.0f;   // the unit then sits this many degrees below the middle
// Names sit centred over the unit, the locked enemy's just above its life bar; the rectangle is wide
// enough for the longest composite name.
constexpr float kNameWidth = 675.0f;
constexpr float kBarWidth = 150.0f;

float SignedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v.normalized();
}

bool Animated(const AnimalBody* unit) { return unit && unit->LifeState == AnimalBody::LifeStateType::animated; }

Vector3 HeadOf(const AnimalBody* unit) {
    return unit->headPosition ? unit->headPosition->position() : unit->transform()->position() + Vector3::up;
}

const bool g_reset = StaticReset::Register("GameplayCamera", [] { GameplayCamera::autoplay = false; });

// The share of the screen height within which the pointer counts as on an enemy it does not quite
// touch: small units are hard to hit exactly.
constexpr float kPointSlack = 0.06f;

// A click on the phone buttons is theirs, not a lock as well.
bool PointerOnInterface() {
    const EventSystem* events = EventSystem::current();
    return events && Input::GetMouseButton(0) && events->IsPointerOverGameObject();
}

bool IsObstacle(const Collider* collider) {
    if (!collider) return false;
    // Animals walk in and out of the view; only the ground, walls and props hold the camera off.
    return !collider->transform()->root()->gameObject()->GetComponent<AnimalBody>();
}

// How far from `pivot` towards `wanted` a sphere of the view's size gets before an obstacle.
float ClearDistance(Vector3 pivot, Vector3 wanted) {
    const Vector3 reach = wanted - pivot;
    const float full = reach.magnitude();
    if (full < 1e-4f) return full;
    float radius = kViewRadius;
    const std::vector<Collider*> around = Physics::OverlapSphere(pivot, radius);
    if (std::any_of(around.begin(), around.end(), IsObstacle)) radius = kThinRadius;
    for (const RaycastHit& hit : Physics::SphereCastAll(pivot, radius, reach, full)) {
        if (IsObstacle(hit.collider)) return hit.distance;
    }
    return full;
}

// Where the camera's reach is measured from: the unit's middle at the height of its head, a point
// its own body keeps out of walls.
Vector3 PivotOf(const AnimalBody* unit) {
    Vector3 pivot = unit->transform()->position();
    pivot.y = HeadOf(unit).y;
    return pivot;
}

void SetDriverEnabled(AnimalBody* unit, bool on) {
    for (AnimalController* driver : unit->gameObject()->GetComponents<AnimalController>()) driver->SetEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------- lookups

GameplayCamera* GameplayCamera::current() { return dynamic_cast<GameplayCamera*>(Player::instance.get()); }

AnimalBody* GameplayCamera::Possessed() {
    const GameplayCamera* camera = current();
    return camera ? camera->animalSelected.get() : nullptr;
}

AnimalBody* GameplayCamera::NextOfFaction(factionType faction, const AnimalBody* reference, bool backwards) {
    const auto& units = CTools::aliveAnimals;
    AnimalBody* first = nullptr;
    bool passed = false;
    const size_t n = units.size();
    for (size_t k = 0; k < n; ++k) {
        AnimalBody* unit = units[backwards ? n - 1 - k : k].get();
        if (!unit || unit->faction != faction || !unit->isAlive()) continue;
        if (passed) return unit;
        if (!first) first = unit;
        if (unit == reference) passed = true;
    }
    return first;
}

// ---------------------------------------------------------------- lifecycle

void GameplayCamera::Awake() {
    (void)g_reset;
    Player::Awake();
    // Before the placer spawns anyone: the new battle starts from an empty registry.
    CTools::SetsavedGraphicSetting();
}

void GameplayCamera::Start() {
    const Vector3 angles = transform()->eulerAngles();
    pitch = SignedAngle(angles.x);
    freeYaw = angles.y;
    Cursor::SetVisible(true);
    Cursor::SetLockState(CursorLockMode::None);
}

void GameplayCamera::OnDestroy() {
    if (animalSelected) SetDriverEnabled(animalSelected.get(), true);
    Player::OnDestroy();
}

Camera* GameplayCamera::OwnCamera() const { return ViewCamera(); }

// ---------------------------------------------------------------- every frame

void GameplayCamera::Update() {
    Player::Update();
    if (InMenu()) return;
    // The right button turns the view while held; a click with it, turning nothing, locks.
    const Vector3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(1)) {
        turnFrom_ = pointer;
        turnMoved_ = false;
    }
    if (ControllersManager::IsTurnHeld() && Vector3::Distance(pointer, turnFrom_) > kClickSlack) turnMoved_ = true;
    const bool rightClick = Input::GetMouseButtonUp(1) && !turnMoved_;
    presses_.lock |= ControllersManager::IsLockKeyPressed() || rightClick ||
                     (ControllersManager::IsLockClicked() && !PointerOnInterface());
    presses_.change |= Input::GetKeyDown(KeyCode::Tab);
    presses_.previousEnemy |= Input::GetKeyDown(KeyCode::Alpha1);
    presses_.nextEnemy |= Input::GetKeyDown(KeyCode::Alpha2);
    presses_.dodgeLeft |= ControllersManager::IsDodgeLeftPressed();
    presses_.dodgeRight |= ControllersManager::IsDodgeRightPressed();
    presses_.wheel += Input::GetAxis("Mouse ScrollWheel");
}

// ---------------------------------------------------------------- every fixed step

void GameplayCamera::FixedUpdate() {
    if (CTools::isPaused) {
        presses_ = Presses{};
        return;
    }
    if (!KillShotStep()) {
        if (inKillShot) {
            inKillShot = false;
            transform()->SetPositionAndRotation(savedPosition, savedRotation);
        }
        if (AnimalBody* unit = animalSelected.get()) {
            if (!Animated(unit)) {
                LookSmashed(unit);
            } else {
                FollowStep(unit);
            }
        } else {
            FreeFlightStep();
        }
        if (Camera* camera = OwnCamera())
            camera->fieldOfView = Mathf::Lerp(camera->fieldOfView, targetFieldOfView, Time::deltaTime() * kFollowEase);
    }
    presses_ = Presses{};
}

bool GameplayCamera::KillShotStep() {
    const bool down = !Animated(animalSelected.get());
    if (!shotTaken_ || !down || !(AnimalPlacer::gameEnded || Time::time() <= shotEndTime)) return false;
    if (AnimalBody* unit = animalSelected.get()) PossessedUnitInput(unit);

    Transform* self = transform();
    self->SetPosition(shotPosition);
    Quaternion view = shotLook_;
    if (const AnimalBody* unit = animalSelected.get()) {
        const Vector3 look = HeadOf(unit) - shotPosition;
        if (look.sqrMagnitude() > 0.0f) view = Quaternion::LookRotation(look);
    }
    // A slow sway over the shot's own view, so it breathes without drifting away.
    const float t = Time::time();
    view = Quaternion::AngleAxis(std::sin(0.5f * t) * 4.0f, Vector3::up) * view;
    view = view * Quaternion::AngleAxis(std::sin(t / 3.0f) * 4.0f, Vector3::right);
    view = view * Quaternion::AngleAxis(static_cast<float>(shotRoll), Vector3::forward);
    self->SetRotation(view);
    return true;
}

void GameplayCamera::FollowStep(AnimalBody* unit) {
    PossessedUnitInput(unit);
    unit = animalSelected.get();
    if (!unit) return;
    Transform* self = transform();
    const float dt = Time::deltaTime();
    const float c = unit->GetUnitMass() < kHeavyUnitMass ? 1.0f : 2.0f;
    const Vector3 target = unit->transform()->position();
    Vector3 back = Flat(self->forward());
    if (back.sqrMagnitude() == 0.0f) back = Flat(unit->transform()->forward());
    const Vector3 goal = target - back * kFollowBack * c + Vector3::up * kFollowUp * c;
    self->SetPosition(Vector3::Lerp(self->position(), goal, dt * kFollowEase));

    if (const AnimalBody* enemy = currentAnimalBody.get()) {
        FaceLocked(unit, enemy, dt);
    } else {
        const float turn = Turning() ? 1.0f : 0.0f;
        pitch = Mathf::Lerp(pitch, FollowPitch(unit), dt * kFollowEase);
        lookPitchOffset =
            Mathf::Clamp(lookPitchOffset + ControllersManager::GetMouseMoveY() * turn * speedMouse * dt * -0.6f,
                         -kLookPitchLimit, kLookPitchLimit);
        const Vector3 angles = self->localEulerAngles();
        const Quaternion wanted = Quaternion::Euler(pitch + lookPitchOffset, angles.y, angles.z);
        self->SetLocalRotation(Quaternion::Slerp(self->localRotation(), wanted, dt * 8.0f));
        // Orbit about the unit with the mouse.
        const Quaternion orbit =
            Quaternion::AngleAxis(ControllersManager::GetMouseMoveX() * turn * speedMouse * dt, Vector3::up);
        self->SetPositionAndRotation(target + orbit * (self->position() - target), orbit * self->rotation());
    }
    self->SetPosition(KeepClear(unit, self->position()));
    targetFieldOfView = kFollowFieldOfView;
}

void GameplayCamera::FaceLocked(const AnimalBody* unit, const AnimalBody* enemy, float dt) {
    Transform* self = transform();
    const Vector3 from = unit->transform()->position();
    const Vector3 to = enemy->transform()->position();
    const Vector3 angles = self->eulerAngles();
    // The heading runs from the unit to the enemy, not from the camera: aimed from the camera it
    // would chase its own turn whenever the enemy came close.
    Vector3 across = to - from;
    across.y = 0.0f;
    const float apart = across.magnitude();
    float turn = 0.0f;
    if (apart > 1e-3f) {
        const float heading = Mathf::Rad2Deg * std::atan2(across.x, across.z);
        const float settle = Mathf::Clamp01(apart / kLockSteadyDistance);
        turn = Mathf::DeltaAngle(angles.y, heading) * Mathf::Clamp01(dt * kFollowEase * settle);
        turn = Mathf::Clamp(turn, -kLockTurnRate * dt, kLockTurnRate * dt);
    }
    // A gentle tilt down to the ground between them, never steep, never rolled.
    Vector3 aim = (from + to) * 0.5f + Vector3::up * kLockAimHeight;
    Vector3 run = aim - self->position();
    const float drop = -run.y;
    run.y = 0.0f;
    const float tilt =
        Mathf::Clamp(Mathf::Rad2Deg * std::atan2(drop, std::max(run.magnitude(), 0.5f)), 0.0f, kLockPitchMax);
    pitch = Mathf::Lerp(SignedAngle(angles.x), tilt, Mathf::Clamp01(dt * kFollowEase));
    self->SetRotation(Quaternion::Euler(pitch, angles.y + turn, 0.0f));
}

Vector3 GameplayCamera::KeepClear(const AnimalBody* unit, Vector3 wanted) {
    const Vector3 pivot = PivotOf(unit);
    const Vector3 reach = wanted - pivot;
    const float full = reach.magnitude();
    if (full < 1e-4f) return wanted;
    const float clear = ClearDistance(pivot, wanted);
    // In at once (anything slower would show the inside of the wall), out again gently.
    if (clearDistance_ < 0.0f || clear <= clearDistance_) {
        clearDistance_ = clear;
    } else {
        const float dt = Time::deltaTime();
        clearDistance_ = std::min(
            clear, clearDistance_ + std::max(kClearOutSpeed * dt, (clear - clearDistance_) * dt * kClearEaseOut));
    }
    if (clearDistance_ >= full) {
        rise_ = 0.0f;
        return wanted;
    }
    // Brought in close, the view rises to look over the unit instead of into its back, as far as
    // a ceiling allows.
    const Vector3 at = pivot + reach * (clearDistance_ / full);
    const Vector3 above = at + Vector3::up * ((full - clearDistance_) * kRiseShare);
    const float rise = Vector3::Distance(at, above);
    rise_ = rise > 0.0f ? ClearDistance(at, above) : 0.0f;
    return at + Vector3::up * rise_;
}

float GameplayCamera::FollowPitch(const AnimalBody* unit) const {
    if (rise_ <= 0.0f) return kFollowPitch;
    // Risen over the unit: tilt down enough to keep it in the lower part of the view.
    const Vector3 toUnit = PivotOf(unit) - transform()->position();
    const float flat = std::max(std::hypot(toUnit.x, toUnit.z), 0.3f);
    const float down = Mathf::Rad2Deg * std::atan2(-toUnit.y, flat) - kRiseFraming;
    return Mathf::Clamp(down, kFollowPitch, kRisePitchMax);
}

bool GameplayCamera::Turning() {
    if (ControllersManager::IsTurnHeld()) return true;
    return MobilePhoneUI::phoneMode && Input::GetMouseButton(0) && !PointerOnInterface();
}

void GameplayCamera::FreeFlightStep() {
    const float now = Time::time();
    if (now >= nextAutoPickTime) {
        nextAutoPickTime = now + kAutoPickPeriod;
        Possess(NextOfFaction(factionType::ally, nullptr, false));
    }
    Transform* self = transform();
    const float dt = Time::deltaTime();
    Vector3 position = self->position();
    position += Flat(self->forward()) * (dt * ControllersManager::GetMouseMove() * speedKey);
    position += self->right() * (dt * ControllersManager::GetMouseMoveH() * speedKey);
    if (ControllersManager::isSkip()) position += self->up() * (dt * speedKey / 5.0f);
    if (Input::GetKey(KeyCode::LeftShift)) position -= self->up() * (dt * speedKey / 5.0f);
    self->SetPosition(position);

    const Camera* camera = OwnCamera();
    const float fov = camera ? camera->fieldOfView : targetFieldOfView;
    if (Input::GetMouseButton(1)) {
        freeYaw += dt * ControllersManager::GetMouseMoveX() * speedMouse * (fov / 50.0f);
        pitch = Mathf::Clamp(pitch + dt * ControllersManager::GetMouseMoveY() * speedMouse * (fov / -50.0f),
                             -kFreePitchLimit, kFreePitchLimit);
    }
    self->SetRotation(Quaternion::Slerp(self->rotation(), Quaternion::Euler(pitch, freeYaw, 0.0f), dt * 15.0f));
    targetFieldOfView = Mathf::Clamp(targetFieldOfView + presses_.wheel * -30.0f, kMinFieldOfView, kMaxFieldOfView);
}

// ---------------------------------------------------------------- the possessed unit

void GameplayCamera::PossessedUnitInput(AnimalBody* unit) {
    if (currentAnimalBody && !currentAnimalBody->isAlive()) SetCurrentAnimalBody(nullptr);
    HandlePress(unit);
    scrolledLastStep = presses_.wheel != 0.0f;
    if (AnimalBody* possessed = animalSelected.get()) SteerUnit(possessed);
}

void GameplayCamera::HandlePress(AnimalBody* unit) {
    const float wheel = presses_.wheel;
    if (presses_.lock) {
        SetCurrentAnimalBody(PointedUnit());
    } else if ((wheel > kWheelStep && !scrolledLastStep) || presses_.change) {
        Possess(NextOfFaction(factionType::ally, unit, false));
    } else if (wheel < -kWheelStep && !scrolledLastStep) {
        Possess(NextOfFaction(factionType::ally, unit, true));
    } else if (presses_.previousEnemy) {
        SetCurrentAnimalBody(NextOfFaction(factionType::enemy, currentAnimalBody.get(), true));
    } else if (presses_.nextEnemy) {
        SetCurrentAnimalBody(NextOfFaction(factionType::enemy, currentAnimalBody.get(), false));
    } else if (CTools::fightStarted && Animated(unit)) {
        if (presses_.dodgeLeft) {
            unit->DodgeLeft();
        } else if (presses_.dodgeRight) {
            unit->DodgeRight();
        } else if (ControllersManager::IsAttackHeld()) {
            unit->Attack();
        }
    }
}

AnimalBody* GameplayCamera::PointedUnit() const {
    if (AnimalBody* hit = currentPlayerAnimalBody.get()) return hit;
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vector3 pointer = Input::mousePosition();
    const float slack = static_cast<float>(Screen::height()) * kPointSlack;
    AnimalBody* nearest = nullptr;
    float best = slack * slack;
    for (const Ref<AnimalBody>& unit : CTools::aliveAnimals) {
        if (!unit || unit->faction != factionType::enemy || !unit->isAlive()) continue;
        for (const Vector3 at : {unit->transform()->position(), HeadOf(unit.get())}) {
            const Vector3 screen = camera->WorldToScreenPoint(at);
            if (screen.z <= 0.0f) continue;
            const float dx = screen.x - pointer.x;
            const float dy = screen.y - pointer.y;
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                nearest = unit.get();
            }
        }
    }
    return nearest;
}

bool GameplayCamera::PlayerDrives() {
    const bool walking = std::abs(ControllersManager::GetMouseMoveH()) > kMoveDeadZone ||
                         std::abs(ControllersManager::GetMouseMove()) > kMoveDeadZone;
    if (walking || ControllersManager::IsAttackHeld() || presses_.dodgeLeft || presses_.dodgeRight)
        lastDrivenTime_ = Time::time();
    return Time::time() - lastDrivenTime_ < kAutoplayIdle;
}

void GameplayCamera::SteerUnit(AnimalBody* unit) {
    if (autoplay && !PlayerDrives()) {
        // Left alone, the unit fights on its own.
        SetDriverEnabled(unit, true);
        return;
    }
    Transform* body = unit->transform();
    const Vector3 here = body->position();
    Vector3 target = here + body->forward();
    float speed = 0.0f;
    const float h = ControllersManager::GetMouseMoveH();
    const float v = ControllersManager::GetMouseMove();
    if (Animated(unit) && CTools::fightStarted && (std::abs(h) > kMoveDeadZone || std::abs(v) > kMoveDeadZone)) {
        target = here + transform()->forward() * v + transform()->right() * h;
        target.y = here.y;
        speed = 1.0f;
    }
    SetDriverEnabled(unit, false);
    const Vector3 heading = target - here;
    unit->MoveStep(speed, heading.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(heading) : body->rotation());
}

void GameplayCamera::Possess(AnimalBody* body) {
    if (!body) return;
    AnimalBody* previous = animalSelected.get();
    if (previous && previous != body) {
        previous->StopMoving();
        SetDriverEnabled(previous, true);
    }
    body->StopMoving();
    if (UpdateSelectedAnimalBody(body)) clearDistance_ = -1.0f;
}

void GameplayCamera::ChangeRole() { Possess(NextOfFaction(factionType::ally, animalSelected.get(), false)); }

void GameplayCamera::Attack() {
    lastDrivenTime_ = Time::time();  // the phone's attack button is the player's input too
    if (AnimalBody* unit = animalSelected.get()) unit->Attack();
}

// ---------------------------------------------------------------- locking and kill shots

bool GameplayCamera::SetCurrentAnimalBody(AnimalBody* _currentAnimalBody) {
    AnimalBody* candidate = _currentAnimalBody;
    if (candidate && (candidate->faction != factionType::enemy || !candidate->isAlive())) candidate = nullptr;
    if (AnimalBody* locked = currentAnimalBody.get()) {
        locked->SetOutlineState(false);
        if (candidate == locked) {
            currentAnimalBody = nullptr;
            return false;
        }
    }
    currentAnimalBody = candidate;
    if (candidate) candidate->SetOutlineState(true);
    return true;
}

void GameplayCamera::LockOnHitTarget(AnimalBody* victim, AnimalBody* attacker) {
    if (!attacker || attacker != animalSelected.get() || victim == currentAnimalBody.get()) return;
    SetCurrentAnimalBody(victim);
}

void GameplayCamera::LookSmashed(AnimalBody* smashedLooked) {
    if (!smashedLooked) return;
    Transform* self = transform();
    if (!inKillShot) {
        savedPosition = self->position();
        savedRotation = self->rotation();
    }
    if (CTools* tools = CTools::instance()) tools->StartCoroutine(tools->SetTimeScale(kShotSlowMotion, kShotTimeScale));
    inKillShot = true;
    shotTaken_ = true;
    shotEndTime = Time::time() + kShotDuration;

    // Drawn one by one, height, ahead, aside, so a seeded battle replays the same shots.
    const Transform* unit = smashedLooked->transform();
    const float up = Random::Range(1.5f, 5.5f);
    const int ahead = Random::Range(-10, 11);
    const int aside = Random::Range(-8, 9);
    shotPosition = unit->position() + Vector3::up * up + unit->forward() * static_cast<float>(ahead) +
                   unit->right() * static_cast<float>(aside);
    // A spot behind a wall would show the wall: come in to the unit's side of it.
    const Vector3 pivot = PivotOf(smashedLooked);
    const float reach = Vector3::Distance(pivot, shotPosition);
    if (reach > 1e-4f) shotPosition = pivot + (shotPosition - pivot) * (ClearDistance(pivot, shotPosition) / reach);
    if (Camera* camera = OwnCamera()) camera->fieldOfView = static_cast<float>(Random::Range(40, 50));
    shotRoll = Random::Range(-15, 16);
    const Vector3 look = HeadOf(smashedLooked) - shotPosition;
    shotLook_ = look.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(look) : self->rotation();

    const CTools* tools = CTools::instance();
    if (tools && tools->smashedCutsceneSound) {
        if (AudioSource* music = CTools::audioSource()) music->PlayOneShot(tools->smashedCutsceneSound);
    }
}

// ---------------------------------------------------------------- overlay

void GameplayCamera::OnGUI() {
    if (!CTools::guiEnabled() || CTools::isPaused) return;
    // The result panel is up: names, bars and hints would be drawn over it.
    if (AnimalPlacer::gameEnded) return;
    DrawUnitOverlay();
    Player::OnGUI();
    DrawShotHint();
}

void GameplayCamera::DrawUnitOverlay() {
    const Camera* camera = OwnCamera();
    if (!camera) return;
    const AnimalBody* possessed = animalSelected.get();
    const CTools* tools = CTools::instance();
    const std::shared_ptr<Texture2D> enemyIcon = tools ? tools->enemyIcon : nullptr;
    const float screenHeight = static_cast<float>(Screen::height());
    GUIStyle& style = CTools::labelStyle();
    // Copied, so the loop stands even if the registry changes while the overlay draws.
    const std::vector<Ref<AnimalBody>> units = CTools::aliveAnimals;
    for (const Ref<AnimalBody>& ref : units) {
        AnimalBody* unit = ref.get();
        if (!unit || !unit->isAlive()) continue;
        const Vector3 screen = camera->WorldToScreenPoint(unit->NamePlatePoint());
        if (screen.z <= 0.0f) continue;
        const float x = screen.x;
        const float y = screenHeight - screen.y;
        if (unit == currentAnimalBody.get()) {
            style.alignment = TextAnchor::UpperCenter;
            style.fontSize = 22;
            style.normal.textColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
            CTools::DrawOutline(Rect(x - kNameWidth / 2.0f, y - 45.0f, kNameWidth, 67.5f), unit->GetAnimalName(), style,
                                1.0f);
            unit->DrawAnimalLifeBar(Rect(x - kBarWidth / 2.0f, y - 25.0f, kBarWidth, 21.0f));
            continue;
        }
        if (unit->faction == factionType::enemy && enemyIcon)
            GUI::DrawTexture(Rect(x - 6.0f, y - 15.0f, 12.0f, 12.0f), enemyIcon);
        if (possessed && unit != possessed &&
            Vector3::Distance(unit->transform()->position(), possessed->transform()->position()) < kNearbyNames) {
            style.alignment = TextAnchor::UpperCenter;
            style.fontSize = 16;
            style.normal.textColor =
                unit->faction == factionType::enemy ? Color(0.8f, 0.0f, 0.0f, 0.7f) : Color(0.0f, 0.8f, 0.0f, 0.7f);
            CTools::DrawOutline(Rect(x - kNameWidth / 2.0f, y - 40.0f, kNameWidth, 67.5f), unit->GetAnimalName(), style,
                                0.7f);
        }
    }
}

void GameplayCamera::DrawShotHint() {
    if (!inKillShot || !showShotHint) return;
    // Only while Tab has a living ally to switch to; with the army gone the hint would mislead.
    const AnimalBody* next = NextOfFaction(factionType::ally, animalSelected.get(), false);
    if (!next || next == animalSelected.get()) return;
    GUIStyle& style = CTools::labelStyle();
    style.alignment = TextAnchor::MiddleCenter;
    style.fontSize = 16;
    style.normal.textColor = Color::white;
    const float width = static_cast<float>(Screen::width());
    GUI::Label(Rect(width / 2.0f - 250.0f, 125.0f, 500.0f, 50.0f), Language::SwitchUnitHint(), style);
}

}  // namespace bw
