/*
 * Runs one battle unit through three states: animated, ragdolled and blending back. Awake gathers
 * the colliders with their rest pose and lists the unit in CTools::aliveAnimals; Meger puts on a
 * head and redoes colliders and life. EnableAnimationAndPlayIdle swaps the movement body for
 * hinged limb bodies, and LateUpdate times the way back through StartBlendBack, StepBlendBack and
 * RecoverFromRagdoll. A killed unit goes limp the same way but ends in SettleFallen. The collider
 * list and the pose lists are matched by index, so they must be rebuilt together.
 */
#include "game/battle/AnimalBody.h"

#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "game/battle/CTools.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

constexpr const char* kLanguageUpdated = "LanguageUpdated";
constexpr float kRagdollSpeedLimit = 15.0f;
// Least game time between two pose updates of the blend, in seconds.
constexpr float kBlendStep = 0.01f;
constexpr float kDeathForce = 12.0f;
// A limb slower than this (m/s, rad/s) lies still; the fallen settle after lying still this long (s).
constexpr float kStillSpeed = 0.3f;
constexpr float kStillTurn = 0.6f;
constexpr float kSettleTime = 1.0f;

// The life bar's boxes are one white pixel recoloured only when the colour asked for changes.
struct FillTexture {
    std::shared_ptr<Texture2D> texture;
    Color color = Color::clear;
};
FillTexture& Fill() {
    static FillTexture fill;
    return fill;
}
// The constant exists for the side effect of its initialiser. The reset drops the shared texture,
// and FillRect makes a new one on its next call.
const bool kResetRegistered = StaticReset::Register("AnimalBody", [] { Fill() = {}; });

void FillRect(const Rect& rect, Color color) {
    (void)kResetRegistered;
    FillTexture& fill = Fill();
    if (!fill.texture) {
        fill.texture = Texture2D::Solid(Color::white);
        // Recording the starting colour spares a pixel upload when the first box asked for is
        // white.
        fill.color = Color::white;
    }
    if (fill.color != color) {
        fill.texture->SetPixel(0, 0, color);
        fill.texture->Apply();
        fill.color = color;
    }
    GUI::DrawTexture(rect, fill.texture);
}

// The root's own switch is tested too, before the loop stops there, so a switched-off unit yields
// no colliders. If root is not an ancestor, the climb runs to the top of the tree.
bool SwitchedOnUpTo(const Transform* from, const Transform* root) {
    for (const Transform* t = from; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (t == root) return true;
    }
    return true;
}

// The integer range leaves out its upper end, so the roll is 0 or 1 with even odds.
float RandomSign() { return Random::Range(0, 2) == 0 ? -1.0f : 1.0f; }

}  // namespace

// ---------------------------------------------------------------- creation

void AnimalBody::Awake() {
    SetUpPart();
    if (AlreadyEnable) EnableMovementBody();
    SetCollider();
    // Life depends on the head as well as the body; Meger works it out again when a head is put on
    // later.
    currentpartlife = CTools::GetPartLife(this, selected_head.get());

    for (const auto& clip : {anim_walk, anim_idle, anim_attack, anim_jink}) {
        if (clip) animationManager->AddAnimationClip(clip);
    }
    if (anim_walk) {
        // The garage parades its animals at their natural pace; battles hurry them a little.
        const Scene* scene = gameObject()->scene();
        const bool headquarters = scene && scene->name() == "menu";
        if (AnimationState* walk = animationManager->anim()->GetState(anim_walk->name()))
            walk->SetSpeed(headquarters ? 1.0f : 1.3f);
    }

    CTools::aliveAnimals.emplace_back(this);
    // The first roll gives 3 to 9 and sets the range of the second: with 4, randomb falls in 4 to
    // 39.
    randoma = Random::Range(3, 10);
    randomb = Random::Range(randoma, 10 * randoma);
    // The height at creation is the one HoldHeight pulls the unit back to.
    posy = transform()->position().y;

    callbackAction = MakeEventListener([self = Ref<AnimalBody>(this)] {
        if (self) self->GetName();
    });
    // The same handle must be kept in callbackAction, because OnDestroy unsubscribes with it.
    EventManager::addEvent(kLanguageUpdated, callbackAction);
}

void AnimalBody::Start() {
    if (animationManager) animationManager->PlayAnimation(anim_idle);
}

void AnimalBody::OnDestroy() {
    auto& alive = CTools::aliveAnimals;
    // The sweep also clears out entries whose unit is already gone.
    alive.erase(std::remove_if(alive.begin(), alive.end(),
                               [this](const Ref<AnimalBody>& unit) { return !unit || unit.get() == this; }),
                alive.end());
    if (callbackAction) EventManager::removeEventByName(kLanguageUpdated, callbackAction);
    callbackAction.reset();
}

// ---------------------------------------------------------------- queries

int32_t AnimalBody::lifePerc() const {
    const int32_t full = CTools::GetPartLife(this, selected_head.get());
    // Guards the division below when the templates give no life.
    if (full <= 0) return 0;
    // The fraction is cut off, not rounded: 45 of 60 gives 75, but 1 of 300 gives 0, so a living
    // unit can report 0.
    return static_cast<int32_t>(static_cast<float>(currentpartlife) / static_cast<float>(full) * 100.0f);
}

// A ragdolled or blending unit is not ready until RecoverFromRagdoll sets the state back to
// animated, and a body without a head is not ready at all.
bool AnimalBody::readyToFight() const {
    // The unit's own fields first: the head is one pointer further away.
    return faction != factionType::none && isAlive() && LifeState == LifeStateType::animated && IsSelectHead();
}

int32_t AnimalBody::GetUnitMass() const { return CTools::GetMass(this, selected_head.get()); }

// Checks this unit's readiness but not the other's. The other may be dead or limp, and one with no
// faction still counts as a different side.
bool AnimalBody::IsReadyFight(const AnimalBody* other) const {
    if (!other) return false;
    return faction != factionType::none && faction != other->faction && readyToFight();
}

// ---------------------------------------------------------------- faction and outline

void AnimalBody::Setfaction(factionType type) {
    faction = type;
    UpdateSelectRole();
}

void AnimalBody::UpdateSelectRole() {
    // The faction's enum number is used directly as the colour index, so reordering the enum
    // changes the outline colours. Switched-off parts are included, so they have the right colour
    // once shown.
    for (Outline* outline : GetComponentsInChildren<Outline>(true)) outline->colorIndex = static_cast<int>(faction);
}

void AnimalBody::SetOutlineState(bool isShow) {
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) {
        GameObject* object = renderer->gameObject();
        if (isShow) {
            // The test keeps a repeated call from stacking a second outline on the same object.
            if (!object->GetComponent<Outline>()) object->AddComponent<Outline>();
        } else {
            for (Outline* outline : object->GetComponents<Outline>()) Object::Destroy(outline);
        }
    }
    // Runs after the loop because newly added outlines do not have the faction's colour yet.
    UpdateSelectRole();
}

// ---------------------------------------------------------------- colours

Color AnimalBody::GetColorByMaterialType(MaterialType type) {
    switch (type) {
        case MaterialType::fire:
            return Color::FromRGBA8(173, 58, 58);
        case MaterialType::water:
            return Color::FromRGBA8(58, 141, 173);
        case MaterialType::rock:
            return Color::FromRGBA8(94, 59, 59);
        default:
            return Color::FromRGBA8(126, 126, 126);
    }
}

Color AnimalBody::GetColorByFactionType() const {
    switch (faction) {
        case factionType::enemy:
            return Color::red;
        case factionType::ally:
            return Color::green;
        default:
            return Color::cyan;
    }
}

// Swaps red and green against the main faction colour. AddNoticeText uses it, so the notice over a
// fallen enemy is green and over a fallen ally red.
Color AnimalBody::GetSubColorByFactionType() const {
    switch (faction) {
        case factionType::enemy:
            return Color::green;
        case factionType::ally:
            return Color::red;
        default:
            return Color::cyan;
    }
}

// ---------------------------------------------------------------- naming

const std::string& AnimalBody::GetAnimalName() {
    // An empty name means it has not been worked out yet. A head gives a name made from both
    // species.
    if (AnimalName.empty()) {
        AnimalName =
            selected_head ? CTools::GetNewName(animal, selected_head->animal) : Language::GetAnimalName(animal);
    }
    return AnimalName;
}

void AnimalBody::GetName() {
    // Clearing the cache makes the next line build the name again, which is what a change of
    // language needs.
    AnimalName.clear();
    GetAnimalName();
}

// ---------------------------------------------------------------- composition

void AnimalBody::Meger(AnimalHead* head) {
    if (!head) {
        Debug::LogWarningf("'{}' was given no head to wear", gameObject()->name());
        return;
    }
    selected_head = head;
    AnimalName.clear();  // a name cached before the head came is the plain species name

    Transform* mount = headPosition ? headPosition.get() : transform();
    if (!headPosition)
        Debug::LogWarningf("'{}' has no headPosition; the head sits on the body's origin", gameObject()->name());
    Transform* h = head->transform();
    h->SetParent(mount, false);
    h->SetLocalPosition(Vector3::zero);
    h->SetLocalRotation(Quaternion::identity);
    // Equal scales give 1. A body of scale 1.2 with a head of 0.9 gives 1.2 + 1 - 0.9 = 1.3, so a
    // small head is enlarged to suit a large body.
    const float size = scale + 1.0f - head->scale();
    h->SetLocalScale({size, size, size});

    // A head that Equal matches to this body keeps its own materials; another one has the chosen
    // slots covered with the body's skin.
    if (mainBodyMaterial && !head->Equal(this)) {
        for (MeshInehriteMaterial& slot : head->inehritedMaterial) {
            if (!slot.mesh) continue;
            Renderer::MaterialList list = slot.mesh->sharedMaterials();
            // The old list is saved before the index is checked, so oldmats is filled even for a
            // slot that is then skipped.
            slot.oldmats = list;
            if (slot.mat_index < 0 || slot.mat_index >= static_cast<int32_t>(list.size())) {
                Debug::LogWarningf("'{}' has no material slot {} for the body's skin", slot.mesh->name(),
                                   slot.mat_index);
                continue;
            }
            list[static_cast<size_t>(slot.mat_index)] = mainBodyMaterial;
            // The slot was changed in a local list, so the whole list has to be handed back for
            // the mesh to show it.
            slot.mesh->SetMaterials(std::move(list));
        }
    }

    // The head's colliders are now below this unit, so the list and rest pose are gathered again.
    // The line after it sets life to the full value for the new pair, discarding earlier damage.
    SetCollider();
    currentpartlife = CTools::GetPartLife(this, head);
}

void AnimalBody::SetCollider() {
    // These three lists share one index per collider and are cleared and filled together.
    currentColliders.clear();
    positionAndEuler[0].clear();
    positionAndEuler[1].clear();
    // During creation the children are not yet marked active, so activity is read from the objects'
    // own switches: a collider counts when nothing between it and the unit is switched off.
    for (Collider* collider : GetComponentsInChildren<Collider>(true)) {
        if (!SwitchedOnUpTo(collider->transform(), transform())) continue;
        currentColliders.emplace_back(collider);
        // This local pose is what the blend back from a ragdoll aims at, so SetCollider should run
        // while the limbs are in their normal pose.
        positionAndEuler[0].push_back(collider->transform()->localPosition());
        positionAndEuler[1].push_back(collider->transform()->localEulerAngles());
    }
}

// ---------------------------------------------------------------- physics

void AnimalBody::EnableMovementBody() {
    if (!AlreadyEnable) return;
    // A body already being destroyed does not count, so a fresh one can be added in the same
    // frame.
    if (movementBody && !movementBody->IsDestroying()) return;
    auto* body = gameObject()->AddComponent<Rigidbody>();
    body->SetMass(static_cast<float>(mass));
    // Neither gravity nor collisions may change the height or tip the unit over; HoldHeight looks
    // after the height instead.
    body->SetUseGravity(false);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->SetDrag(3.0f);
    // The layer number becomes a bit mask, so the living walk through the fallen that
    // LieWithTheFallen moved to that layer.
    body->SetExcludeLayers(1u << kFallenLayer);
    movementBody = body;
}

void AnimalBody::DestroyMovementBody() {
    if (movementBody) Object::Destroy(movementBody.get());
    // The pointer is cleared at once, so EnableMovementBody can add a new body without waiting for
    // the old one to disappear.
    movementBody = nullptr;
}

void AnimalBody::Init() {
    // With the flag down, later calls of EnableMovementBody, including the one after a ragdoll, do
    // nothing.
    AlreadyEnable = false;
    DestroyMovementBody();
}

// ---------------------------------------------------------------- life states

Collider* AnimalBody::ColliderAbove(const Collider* collider) const {
    // Only within this unit: whatever the unit stands on is not part of its skeleton.
    for (Transform* t = collider->transform(); t != transform();) {
        // The climb includes the unit's own object and ends there. A collider on that object never
        // enters the loop and gets null, which marks it as the root of the skeleton.
        t = t->parent();
        if (!t) break;
        if (auto* above = t->gameObject()->GetComponent<Collider>()) return above;
    }
    return nullptr;
}

// True makes the unit go limp and false ends the limp phase, so the flag means the opposite of
// what the name suggests.
void AnimalBody::EnableAnimationAndPlayIdle(bool flag) {
    if (!flag) {
        ragdolTime = Time::time();  // a living ragdoll starts blending back at the next late update
        return;
    }
    animalBody = nullptr;
    // A further hit on a limp unit just moves this deadline and returns on the next line. A hit
    // during the blend goes on below, where the limb bodies still present are used again.
    ragdolTime = Time::time() + ragdollDuration;
    if (LifeState == LifeStateType::ragdolled) return;

    EnableanimationManager(false);
    if (selected_head) selected_head->EnableAnimationAndPlayIdle(true);
    LifeState = LifeStateType::ragdolled;
    // The movement body goes first, so a collider on the unit's own object gets a limb body of its own.
    DestroyMovementBody();

    std::vector<Collider*> colliders;
    for (const auto& c : currentColliders) {
        if (c) colliders.push_back(c.get());
    }
    // Without colliders there is nothing to simulate, and the division below would be by zero.
    if (colliders.empty()) return;
    // Whole-number division drops the rest: a mass of 50 over 8 colliders gives 6 each.
    const int32_t share = mass / static_cast<int32_t>(colliders.size());
    for (Collider* c : colliders) {
        // Two colliders on one object share one body, and bodies left from an interrupted blend
        // are kept.
        if (c->GetComponent<Rigidbody>()) continue;
        c->gameObject()->AddComponent<Rigidbody>()->SetMass(static_cast<float>(share));
    }
    // A second pass, because a hinge needs the body of the collider above it, which may come later
    // in the list.
    for (Collider* c : colliders) {
        Rigidbody* body = c->GetComponent<Rigidbody>();
        body->SetIsKinematic(false);
        Collider* above = ColliderAbove(c);
        Rigidbody* aboveBody = above ? above->GetComponent<Rigidbody>() : nullptr;
        if (!aboveBody) {
            // A limb with no body above it is the root, and DoFlyAfterGetKilled pushes the ragdoll
            // there. With several such limbs the last one is kept.
            ragdollRB = body;
        } else if (!c->GetComponent<Joint>()) {
            auto* hinge = c->gameObject()->AddComponent<HingeJoint>();
            hinge->SetLimits({0.0f, 50.0f});
            hinge->SetUseLimits(true);
            hinge->SetConnectedBody(aboveBody);
        }
    }
}

void AnimalBody::LateUpdate() {
    // The settled fallen have nothing left to do; they are most of a late battle's units, so they
    // return before the session's state is looked up.
    if (fallenSettled_ && !isAlive()) return;
    // Stopped time freezes the ragdoll and blend steps along with the rest of the battle.
    if (CTools::timeStopped()) return;
    if (!isAlive()) {
        SettleFallen();
        return;
    }
    const float now = Time::time();
    // Two fields with nearly the same name are in play: ragdolTime ends the limp phase,
    // ragdollTime ends the blend that follows it.
    switch (LifeState) {
        case LifeStateType::blendToAnim:
            if (now <= ragdollTime)
                StepBlendBack(now);
            else
                RecoverFromRagdoll();
            break;
        case LifeStateType::ragdolled:
            if (now > ragdolTime)
                StartBlendBack();
            else
                LimitRagdollSpeed();
            break;
        case LifeStateType::animated:
            break;
    }
}

void AnimalBody::StartBlendBack() {
    LifeState = LifeStateType::blendToAnim;
    ragdollTime = Time::time() + ragdollSmoothDuration;
    positionAndEulerArray0[0].clear();
    positionAndEulerArray0[1].clear();
    // An entry is stored even for a collider that has gone, so that the index still matches the
    // rest pose.
    for (const auto& c : currentColliders) {
        const Transform* t = c ? c->transform() : nullptr;
        positionAndEulerArray0[0].push_back(t ? t->localPosition() : Vector3::zero);
        positionAndEulerArray0[1].push_back(t ? t->localEulerAngles() : Vector3::zero);
        if (!c) continue;
        // Kinematic bodies stop answering to forces, which would otherwise fight the pose written
        // by StepBlendBack.
        if (Rigidbody* body = c->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    }
    // Zero lets the first blend step run without waiting.
    lastUpdateTime = 0.0f;
    // The limbs flew while the unit's own origin stayed behind. The blend therefore moves the
    // origin from where it was to just under where the head mount lies now, so the animal gets up
    // where it fell.
    const Vector3 head = headPosition ? headPosition->position() : transform()->position();
    offsetHeadPosition = head - Vector3::up * 0.02f;
    offsetFromPosition = transform()->position();
}

void AnimalBody::StepBlendBack(float now) {
    if (!(now > lastUpdateTime)) return;
    lastUpdateTime = now + kBlendStep;
    // Runs from 0 to 1 over the blend. With an end at 10.0, a duration of 0.5 and a time of 9.9,
    // it is 1 - 0.1 / 0.5 = 0.8.
    const float b = 1.0f - (ragdollTime - now) / ragdollSmoothDuration;
    for (size_t i = 0; i < currentColliders.size(); ++i) {
        // The collider list can be rebuilt by a new head during the blend, so the index is checked
        // against both stored poses.
        if (!currentColliders[i] || i >= positionAndEulerArray0[0].size() || i >= positionAndEuler[0].size()) continue;
        Transform* t = currentColliders[i]->transform();
        t->SetLocalPosition(Vector3::Lerp(positionAndEulerArray0[0][i], positionAndEuler[0][i], b));
        // Angles are turned into quaternions before blending, because plain numbers go wrong
        // across the wrap: halfway between 350 and 10 degrees would come out as 180.
        t->SetLocalRotation(Quaternion::Lerp(Quaternion::Euler(positionAndEulerArray0[1][i]),
                                             Quaternion::Euler(positionAndEuler[1][i]), b));
    }
    transform()->SetPosition(Vector3::Lerp(offsetFromPosition, offsetHeadPosition, b));
}

void AnimalBody::LimitRagdollSpeed() {
    for (const auto& c : currentColliders) {
        if (!c) continue;
        Rigidbody* body = c->GetComponent<Rigidbody>();
        if (!body || body->velocity().magnitude() <= kRagdollSpeedLimit) continue;
        // A limb past the limit is stopped dead, not slowed to it: at 16 it drops to zero, at 14
        // it is left alone.
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
}

// Moves the unit and everything below it, the worn head included, to the layer that living
// movement bodies ignore. It also starts the clock that SettleFallen reads.
void AnimalBody::LieWithTheFallen() {
    std::vector<Transform*> open{transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        t->gameObject()->SetLayer(kFallenLayer);
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    fallenStillSince_ = Time::time();
}

// Once every limb has lain still for a while the ragdoll leaves the simulation: its joints go and its
// bodies hold where they lie (kinematic), touching neither the ground nor each other any more.
// Nothing moves the dead after that but the clearing of the field.
void AnimalBody::SettleFallen() {
    if (fallenSettled_) return;
    const float now = Time::time();
    for (const auto& c : currentColliders) {
        Rigidbody* body = c ? c->GetComponent<Rigidbody>() : nullptr;
        if (!body) continue;
        // Squares are compared to save a root: the speed limit of 0.3 is tested as 0.09. A single
        // moving limb restarts the wait for the whole unit.
        if (body->velocity().sqrMagnitude() > kStillSpeed * kStillSpeed ||
            body->angularVelocity().sqrMagnitude() > kStillTurn * kStillTurn) {
            fallenStillSince_ = now;
            return;
        }
    }
    // If the last limb moved at 12.4, the unit settles from 13.4 on. One without limb bodies
    // settles a second after its death.
    if (now - fallenStillSince_ < kSettleTime) return;
    // Set once, this lets LateUpdate return at its first line from then on.
    fallenSettled_ = true;
    for (const auto& c : currentColliders) {
        if (!c) continue;
        for (Joint* joint : c->gameObject()->GetComponents<Joint>()) Object::Destroy(joint);
        for (Rigidbody* body : c->gameObject()->GetComponents<Rigidbody>()) body->SetIsKinematic(true);
    }
}

void AnimalBody::RecoverFromRagdoll() {
    ragdollRB = nullptr;
    // The last blend step can fall short of 1, so the exact rest pose is written here before
    // animation resumes.
    for (size_t i = 0; i < currentColliders.size() && i < positionAndEuler[0].size(); ++i) {
        if (!currentColliders[i]) continue;
        Transform* t = currentColliders[i]->transform();
        t->SetLocalPosition(positionAndEuler[0][i]);
        t->SetLocalEulerAngles(positionAndEuler[1][i]);
    }
    for (const auto& c : currentColliders) {
        if (!c) continue;
        // Joints are removed ahead of the bodies they hang on.
        for (Joint* joint : c->gameObject()->GetComponents<Joint>()) Object::Destroy(joint);
        for (Rigidbody* body : c->gameObject()->GetComponents<Rigidbody>()) {
            if (body != movementBody.get()) Object::Destroy(body);
        }
    }
    // The limb bodies replaced the movement body in EnableAnimationAndPlayIdle, so a unit that had
    // one gets a new one here.
    if (AlreadyEnable) EnableMovementBody();
    LifeState = LifeStateType::animated;
    if (selected_head) selected_head->EnableAnimationAndPlayIdle(false);
    EnableanimationManager(true);
    if (isAlive() && animationManager) {
        const bool walks = walkingFlag;
        // An order to walk survives the fall: if walkingFlag is still set, the unit fades into
        // walking, not idling.
        animationManager->FadeAnimaion(walks ? anim_walk : anim_idle, 0.3f);
    }
}

// ---------------------------------------------------------------- death

void AnimalBody::GetKilled(AnimalBody* attacker) {
    currentpartlife = 0;
    LieWithTheFallen();
    if (selected_head) selected_head->PlayDieSound();
    // With no attacker the unit's own position is used, so the difference is zero and no direction
    // is favoured.
    const Vector3 from = attacker ? attacker->transform()->position() : transform()->position();
    DoFlyAfterGetKilled(transform()->position() - from, kDeathForce);
    // A death without an attacker brings no notice and no credit for a kill.
    if (!attacker) return;
    AddNoticeText(Language::GetKillMessage(GetAnimalName(), attacker->GetAnimalName()), 17);
    // Kills by allies go into the progress record, provided one is loaded.
    if (attacker->faction == factionType::ally && PersistenData::gameData) PersistenData::gameData->AddKill();
}

void AnimalBody::DoFlyAfterGetKilled(Vector3 _pos, float force) {
    EventManager::InvokByMethodName("LookSmashed");
    // This must come before the push, because it creates the limb bodies and sets ragdollRB.
    EnableAnimationAndPlayIdle(true);
    if (!ragdollRB) return;
    const Vector3 away = Vector3(_pos.x, 0.0f, _pos.z).normalized();
    // With a force of 12 the impulse is 120 away from the attacker and 12 * 1.85 * 10 = 222
    // upward, so the body rises more than it slides.
    ragdollRB->AddForce((away * force + Vector3::up * force * 1.85f) * 10.0f, ForceMode::Impulse);
    // Each axis gets a sign of its own, which makes eight possible tumbles.
    ragdollRB->AddTorque(Vector3(RandomSign(), RandomSign(), RandomSign()) * force, ForceMode::Impulse);
}

// ---------------------------------------------------------------- height hold

void AnimalBody::Update() {
    // The unit's own state first: it costs less to read than the session's.
    if (LifeState != LifeStateType::animated || !isAlive()) return;
    if (CTools::timeStopped()) return;
    HoldHeight();
    if (hasMoveTarget) Steer();
}

void AnimalBody::HoldHeight() {
    if (!AlreadyEnable) return;
    Vector3 position = transform()->position();
    // The height first: the movement body is one pointer further away, and is rarely needed.
    if (std::fabs(position.y - posy) <= 0.05f || !movementBody) return;
    // Closes a share of the gap each frame: at 0.02 seconds a frame that is 0.02 * 15 = 0.3, so
    // 1.0 too high becomes 0.7. Gaps of up to 0.05 are left alone.
    position.y = Mathf::Lerp(position.y, posy, Time::deltaTime() * 15.0f);
    transform()->SetPosition(position);
}

// ---------------------------------------------------------------- floating texts and life bar

void AnimalBody::AddDanmageTextList(std::string _text, Color _color, float _duration, int32_t _font) {
    DamageText text;
    text.text = std::move(_text);
    text._color = _color;
    // The text's age is counted from this moment, for both its fading and its removal.
    text._time = Time::time();
    text._duration = _duration;
    text.fontSize = _font;
    damageTextList.push_back(std::move(text));
}

void AnimalBody::AddNoticeText(std::string text, int32_t fontSize) {
    AddDanmageTextList(std::move(text), GetSubColorByFactionType(), 4.0f, fontSize);
}

void AnimalBody::OnGUI() {
    // While the game is paused or the GUI is off, texts are neither drawn nor removed.
    if (damageTextList.empty() || CTools::isPaused || !CTools::guiEnabled()) return;
    DrawDamageTexts();
}

void AnimalBody::DrawDamageTexts() {
    Camera* camera = Camera::main();
    GUIStyle& style = CTools::labelStyle();
    // The label style is shared by reference, so each user must set alignment, size and colour
    // before drawing.
    style.alignment = TextAnchor::MiddleCenter;
    for (size_t i = 0; i < damageTextList.size(); ++i) {
        const DamageText& text = damageTextList[i];
        if (text.GetIsTimeLargerThanDuration()) {
            // One a pass: the texts after it wait for the next pass.
            damageTextList.erase(damageTextList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        // Comes after the expiry test, so texts still run out when there is no camera or head
        // mount to draw them at.
        if (!camera || !headPosition) continue;
        const Vector3 head = headPosition->position();
        // A point at or behind the camera still projects to screen coordinates, and the text would
        // show up in the wrong place.
        if (camera->WorldToScreenPoint(head).z <= 0.0f) continue;
        const float p = text.GetTimeDurationPercent();
        // The text climbs from 0.1 to 1.3 above the head during its life; halfway through it is at
        // 0.7.
        const Vector3 anchor = camera->WorldToScreenPoint(head + Vector3::up * 0.1f + Vector3::up * p * 1.2f);
        // Projected points count upward from the bottom and GUI rectangles downward from the top:
        // on a screen 1080 high, 800 becomes 280.
        const float y = static_cast<float>(Screen::height()) - anchor.y;
        style.fontSize = text.fontSize;
        style.normal.textColor = Color(text._color.r, text._color.g, text._color.b, 1.0f - p);
        // The box shrinks from 60 to 20 in height with its top edge fixed relative to the anchor,
        // so the centred text gains up to 20 pixels more of rise.
        CTools::DrawOutline(Rect(anchor.x - 300.0f, y - 30.0f, 600.0f, 60.0f - 40.0f * p), text.text, style, 1.0f - p);
    }
}

// The height comes from the worn head's highest enabled renderer, so tall horns or ears push the
// plate up, while the sideways position stays with the head mount.
Vector3 AnimalBody::NamePlatePoint() const {
    const Vector3 head = headPosition ? headPosition->position() : transform()->position() + Vector3::up;
    const AnimalHead* worn = selected_head.get();
    float top = -Mathf::Infinity;
    if (worn) {
        for (const Renderer* part : worn->GetComponentsInChildren<Renderer>()) {
            if (part->enabled()) top = std::max(top, part->bounds().max().y);
        }
    }
    // Still minus infinity means there was no head or none of its renderers was enabled, so the
    // mount's height is used.
    if (top == -Mathf::Infinity) top = head.y;
    return Vector3(head.x, top + kNamePlateGap, head.z);
}

void AnimalBody::DrawAnimalLifeBar(const Rect& rect) {
    FillRect(rect, Color(0.0f, 0.0f, 0.0f, 0.4f));
    if (isAlive()) {
        // Just the enemy gets red; a unit with no faction shares the green of the allies.
        const Color bar =
            faction == factionType::enemy ? Color(0.45f, 0.0f, 0.0f, 1.0f) : Color(0.0f, 0.45f, 0.2f, 1.0f);
        // Two pixels on each side stay free as a border: a box 104 wide at 50 percent gives a bar
        // of 50.
        const float width = (rect.width - 4.0f) * static_cast<float>(lifePerc()) / 100.0f;
        FillRect(Rect(rect.x + 2.0f, rect.y + 2.0f, width, rect.height - 4.0f), bar);
    }
    GUIStyle& style = CTools::labelStyle();
    style.alignment = TextAnchor::MiddleCenter;
    style.fontSize = 12;
    style.normal.textColor = Color::white;
    // The number is the remaining life itself, not the percentage, and it is drawn for the dead as
    // well.
    CTools::DrawOutline(rect, std::to_string(currentpartlife), style, 1.0f);
}

}  // namespace bw
