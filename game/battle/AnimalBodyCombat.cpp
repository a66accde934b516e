// The unit's bite, the damage it takes, and its side-steps.
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalDeternalBuff.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/battle/BattleCameraLink.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/core/GameServices.h"
#include "game/persistence/GameModeManager.h"

#include <algorithm>
#include <string>

namespace bw {

namespace {

constexpr float kAttackFade = 0.08f;
constexpr float kAttackRecovery = 0.3f;  // busy this long after the clip ends
constexpr float kHitMoment = 0.2f;       // share of the clip before the bite lands
constexpr float kSlideDuration = 0.3f;
constexpr float kSlideSpeed = 6.5f;
constexpr float kHitEffectLifetime = 0.5f;

// The callback restores the same 2.0 that the header gives fightSpeedFactor as its initial value,
// so the two must be changed together.
const bool g_combatReset = StaticReset::Register("AnimalBodyCombat", [] { AnimalBody::fightSpeedFactor = 2.0f; });

AnimalBody* Possessed() {
    BattleCameraLink* camera = GameService<BattleCameraLink>();
    return camera ? camera->PossessedUnit() : nullptr;
}

bool IsMultiplayer() { return GameModeManager::isMultiplayer(); }

void ShowHitEffect(Vector3 position) {
    CTools* tools = CTools::instance();
    if (!tools || !tools->hitEffect) return;
    GameObject* effect = Instantiate(tools->hitEffect.get(), position, Quaternion::identity);
    if (effect) Object::Destroy(effect, kHitEffectLifetime);
}

}  // namespace

// ---------------------------------------------------------------- queries

bool AnimalBody::isCanAttack() const {
    (void)g_combatReset;
    // The busy test includes the moment delyTime itself, while isAttacking() uses a strict
    // comparison, so at any time exactly one of the two holds.
    return Time::time() >= delyTime && faction != factionType::none && IsSelectHead() &&
           LifeState == LifeStateType::animated && isAlive();
}

bool AnimalBody::isAttacking() const { return Time::time() < delyTime; }

bool AnimalBody::isSliding() const { return Time::time() < dodgeEndTime; }

// Accepts null and answers false, which lets AttackRoutine pass the result of GetComponent
// straight in.
bool AnimalBody::isTargetCanBeAttacked(const AnimalBody* _animalBody) const {
    return _animalBody && _animalBody->faction != factionType::none && _animalBody->faction != faction &&
           _animalBody->IsSelectHead() && _animalBody->LifeState == LifeStateType::animated && _animalBody->isAlive();
}

// ---------------------------------------------------------------- the bite

bool AnimalBody::Attack() {
    if (!isCanAttack()) return false;
    // Stopping comes before the attack clip starts: SetWalking(false) may fade to idle while the
    // unit is not yet busy, and the attack fade must come after it to win.
    StopMoving();
    // GetAttackAnimTime() gives -1 during a side-step or without a clip; AttackRoutine then ends
    // at once, yet Attack() still reports true.
    StartCoroutine(AttackRoutine(GetAttackAnimTime()));
    return true;
}

float AnimalBody::GetAttackAnimTime() {
    if (!anim_attack || isAttacking() || isSliding()) return -1.0f;
    if (animationManager) animationManager->FadeAnimaion(anim_attack, kAttackFade);
    const float length = anim_attack->length();
    // A 1.0 s clip started at time 10 keeps the unit busy until 11.3; MoveStep holds it in place
    // for that time.
    delyTime = Time::time() + length + kAttackRecovery;
    if (selected_head) {
        selected_head->FadeAtackToIdle();
        selected_head->PlayAttackAudio();
    }
    return length;
}

Routine AnimalBody::AttackRoutine(float t) {
    if (t <= 0.0f) co_return;
    // With a 1.5 s clip the bite lands after 0.3 s, and the second wait below covers the other 1.2
    // s.
    co_await WaitForSeconds(kHitMoment * t);

    // The head is read only after the wait, since it may have changed or gone since the bite
    // began.
    if (AnimalHead* head = selected_head.get()) {
        const GameObject* previous = nullptr;
        for (Collider* collider : Physics::OverlapCapsule(head->GetUpPos(), head->GetDownPos(), head->attackRadius)) {
            // Another limb of the unit just turned down is turned down too.
            const GameObject* root = collider->transform()->root()->gameObject();
            if (root == previous) continue;
            previous = root;
            AnimalBody* victim = root->GetComponent<AnimalBody>();
            if (!isTargetCanBeAttacked(victim)) continue;
            if (BattleCameraLink* camera = GameService<BattleCameraLink>()) camera->LockOnHitTarget(victim, this);
            const Vector3 at = head->GetRealTransform()->position();
            // In multiplayer no damage is rolled here; only the effect is shown, drawn 0.3 towards
            // the camera.
            if (!IsMultiplayer()) {
                const int32_t d = victim->injure(this);
                if (d > 0) {
                    AddDanmageTextList("-" + std::to_string(d), GetColorByFactionType(), 2.0f, 28);
                    ShowHitEffect(at);
                }
            } else {
                Camera* camera = Camera::main();
                ShowHitEffect(camera ? at - camera->transform()->forward() * 0.3f : at);
            }
            break;  // one bite hurts one unit at most
        }
    }

    co_await WaitForSeconds((1.0f - kHitMoment) * t);
    // A unit that died during its own bite must not be faded back to walk or idle.
    if (isAlive()) {
        EnableanimationManager(true);
        FadeToWalkOrIdle(0.3f);
    }
}

void AnimalBody::FadeToWalkOrIdle(float fadeTime) {
    if (animationManager) animationManager->FadeAnimaion(walkingFlag ? anim_walk : anim_idle, fadeTime);
}

// ---------------------------------------------------------------- damage

int32_t AnimalBody::injure(AnimalBody* attacker) {
    // Turning away a unit already at zero life keeps GetKilled() from running a second time when
    // another bite lands on it.
    if (!attacker || GetComponent<AnimalDeternalBuff>() || !isAlive()) return 0;
    const powerData power = attacker->GetpowerData(attacker->selected_head.get());
    const int32_t d = power.GetPowerRandom(animalType);
    // Life stops at zero but the full roll is returned: 10 life hit for 25 leaves 0, and the
    // attacker's floating number reads 25.
    currentpartlife = std::max(0, currentpartlife - d);

    AnimalBody* possessed = Possessed();
    if (possessed == this) {
        CTools::Damage();
    } else if (possessed == attacker) {
        CTools::Rumble(CTools::FrequencyType::lowFrequency, 0.15f);
    }
    if (!isAlive()) GetKilled(attacker);
    ArmyLifeUI::DoInit();
    return d;
}

// Combines the worn head's power with that of the body's own species, telling the calculation
// whether the two species match. Without a head the result is a default powerData.
powerData AnimalBody::GetpowerData(const AnimalHead* head) {
    if (!head) return {};
    const AnimalHead* own = GetAnimalHead();
    return head->powerAgainst.GetpowerData(own ? own->powerAgainst : powerData{}, head->animal == animal);
}

// The first catalogue row with a matching head is kept in animalHead; when none matches, null is
// returned and the next call searches again.
AnimalHead* AnimalBody::GetAnimalHead() {
    if (animalHead) return animalHead.get();
    for (const AnimalStruct& row : Catalogue::animals()) {
        if (row.head && row.head->animal == animal) {
            animalHead = row.head;
            break;
        }
    }
    return animalHead.get();
}

// ---------------------------------------------------------------- side-steps

void AnimalBody::DodgeLeft() { Dodge(true); }

void AnimalBody::DodgeRight() { Dodge(false); }

void AnimalBody::Dodge(bool left) {
    const float now = Time::time();
    if (isSliding() || now <= dodgeReadyTime) return;
    dodgeEndTime = now + kSlideDuration;
    // The wait runs from the start of the slide and shrinks with rotateSpeed: 50 gives 2 s, 80
    // gives 0.8 s. From 100 up it is zero or less, and only isSliding() holds back the next
    // side-step.
    dodgeReadyTime = now + static_cast<float>(100 - rotateSpeed) / 100.0f * 4.0f;
    StartCoroutine(DodgeRoutine(left));
}

Routine AnimalBody::DodgeRoutine(bool left) {
    if (anim_jink && animationManager) animationManager->FadeAnimaion(anim_jink, kAttackFade);
    // MoveStep returns early while isSliding(), so walking adds nothing to this motion. A full
    // slide covers about 6.5 * 0.3 = 1.95 units; death cuts it short.
    while (Time::time() < dodgeEndTime && isAlive()) {
        const Vector3 side = left ? -transform()->right() : transform()->right();
        const Vector3 step = side * Time::deltaTime() * kSlideSpeed;
        if (movementBody)
            movementBody->SetPosition(movementBody->position() + step);
        else if (LifeState == LifeStateType::animated)  // never drag a ragdoll along
            transform()->SetPosition(transform()->position() + step);
        co_await NextFrame();
    }
    if (isAlive()) FadeToWalkOrIdle(kAttackFade);
}

}  // namespace bw
