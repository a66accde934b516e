// The body half of a unit and the unit itself: its statistics, its faction and outline, its life and
// head, its three life states (animated, ragdolled, blending back), its death, the floating texts
// over its head and its life bar.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/AnimalPart.h"
#include "game/battle/DamageText.h"
#include "game/catalogue/MaterialType.h"
#include "game/catalogue/factionType.h"
#include "game/catalogue/powerData.h"
#include "game/core/EventManager.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw {

class AnimationClip;
class Camera;
class Material;
class Texture2D;
class Transform;

class AnimalBody : public AnimalPart {
public:
    enum class LifeStateType : int32_t { animated = 0, ragdolled = 1, blendToAnim = 2 };

    // Authored on each body template.
    float scale = 1.0f;
    std::shared_ptr<Texture2D> icon;
    std::shared_ptr<const AnimationClip> anim_idle;
    std::shared_ptr<const AnimationClip> anim_walk;
    std::shared_ptr<const AnimationClip> anim_attack;
    std::shared_ptr<const AnimationClip> anim_jink;
    std::shared_ptr<Material> mainBodyMaterial;
    MaterialType animalType = MaterialType::fire;
    int32_t mass = 70;
    int32_t moveSpeed = 50;
    int32_t rotateSpeed = 50;
    Ref<Transform> headPosition;
    float ragdollDuration = 5.0f;
    float ragdollSmoothDuration = 0.3f;

    // Run-time state.
    Ref<AnimalHead> selected_head;
    int32_t currentpartlife = 100;
    LifeStateType LifeState = LifeStateType::animated;
    factionType faction = factionType::none;
    std::string AnimalName;  // cached display name
    std::vector<DamageText> damageTextList;
    std::vector<Ref<Collider>> currentColliders;
    // Rest pose: [0] local positions, [1] local rotation angles (degrees), one per collider.
    std::array<std::vector<Vector3>, 2> positionAndEuler;
    std::array<std::vector<Vector3>, 2> positionAndEulerArray0;  // the pose when blending back began
    Ref<Rigidbody> ragdollRB;                                    // root body of the ragdoll; takes the death impulse
    float ragdolTime = -100.0f;                                  // game time the ragdoll ends
    float ragdollTime = -100.0f;                                 // game time the blend back ends
    float lastUpdateTime = 0.05f;
    Vector3 offsetFromPosition;
    Vector3 offsetHeadPosition;
    Ref<AnimalBody> animalBody;  // the enemy directly ahead: the current melee target
    Ref<AnimalHead> animalHead;  // the catalogue head of this body's own species
    bool AlreadyEnable = true;   // owns a movement body
    float posy = 0.0f;           // height at creation, held while animated
    int32_t randoma = 4;
    int32_t randomb = 2;
    EventListener callbackAction;  // "LanguageUpdated"
    Ref<Rigidbody> movementBody;

    // Attacking and side-stepping: game times until which the unit is busy.
    float delyTime = 0.0f;        // attacking
    float dodgeEndTime = 0.0f;    // sliding
    float dodgeReadyTime = 0.0f;  // no new side-step before this

    // Walking: the move order and the side-step heading (-1, 0, +1 quarter turns) the path check sets.
    bool hasMoveTarget = false;
    Vector3 pos;
    int32_t _num = 0;
    static inline float fightSpeedFactor = 2.0f;  // walking speed multiplier once the fight is on

    // --- queries
    bool isAlive() const { return currentpartlife > 0; }
    int32_t life() const { return currentpartlife; }
    int32_t lifePerc() const;
    bool readyToFight() const;
    bool GetLifeState() const { return LifeState != LifeStateType::animated; }
    // Alive, animated and walking on its own movement body: a unit that can stand in another.
    bool onItsFeet() const { return LifeState == LifeStateType::animated && isAlive() && movementBody; }
    bool IsSelectHead() const { return static_cast<bool>(selected_head); }
    AnimalHead* GetSelectHead() const { return selected_head.get(); }
    MaterialType GetAnimalType() const { return animalType; }
    AnimalBody* GetAnimalBody() const { return animalBody.get(); }  // the enemy ahead
    bool GetMovementBodyState() const { return AlreadyEnable; }
    int32_t GetUnitMass() const;
    // This unit is a valid opponent for `other`: on a side, not `other`'s side, and ready to fight.
    bool IsReadyFight(const AnimalBody* other) const;

    // --- attacks and damage
    bool isCanAttack() const;
    bool isAttacking() const;
    bool isSliding() const;
    bool isTargetCanBeAttacked(const AnimalBody* _animalBody) const;
    // Starts a bite when the unit may attack; true when one was started (even without an attack clip).
    bool Attack();
    // Starts the attack clips and marks the unit busy; the clip length, or -1 when no bite can start.
    float GetAttackAnimTime();
    // This unit is bitten by `attacker`: the rolled damage, or 0 when nothing happened.
    int32_t injure(AnimalBody* attacker);
    // The attack power of this body wearing `head`.
    powerData GetpowerData(const AnimalHead* head);
    // The catalogue head of this body's own species, looked up once.
    AnimalHead* GetAnimalHead();
    void DodgeLeft();
    void DodgeRight();

    // --- walking
    void MoveTo(Vector3 _pos);
    void StopMoving();
    // One frame of walking at `s` of full speed and turning towards `rotation`.
    void MoveStep(float s, Quaternion rotation);
    // The nearest valid opponent, at any distance; ties keep the earlier unit in the list.
    AnimalBody* GetAliveAnimalInRange() const;
    // Looks just ahead along `direction`: an enemy there becomes the melee target, anything else in the
    // way makes the unit veer a quarter turn to one side.
    void CheckPath(Vector3 direction);
    bool walking() const { return walkingFlag; }
    void SetWalking(bool v);
    bool isMoving() const { return walkingFlag; }
    // The half-width of the unit's body on the floor plan, legs and head left out (last measured in a
    // fixed step): two units whose middles are closer than half their two footprints stand in each other.
    float footprint() const { return footprint_; }

    // --- faction and outline
    void Setfaction(factionType type);
    void UpdateSelectRole();
    void SetOutlineState(bool isShow);

    // --- colours
    static Color GetColorByMaterialType(MaterialType type);
    Color GetColorByMaterialTypeWithGetAnimalType() const { return GetColorByMaterialType(animalType); }
    // Damage numbers: red for an enemy, green for an ally. The sub colour swaps them (kill notices).
    Color GetColorByFactionType() const;
    Color GetSubColorByFactionType() const;

    // --- naming
    const std::string& GetAnimalName();
    // Rebuilds the cached name; the "LanguageUpdated" handler.
    virtual void GetName();

    // --- composition
    void Meger(AnimalHead* head);
    // Gathers every collider of the unit, head included, and records their rest pose.
    void SetCollider();

    // --- physics
    void EnableMovementBody();
    void DestroyMovementBody();
    // A display unit: no movement body from now on.
    void Init();
    Rigidbody* GetMovementBody() const { return movementBody.get(); }

    // --- life states
    // The fallen lie on a layer of their own, which the living's movement bodies pass through: a heap of
    // the dead settles and leaves the simulation instead of being stirred by every unit walking by.
    // Queries see every layer, so the fallen still turn the living aside and catch the camera's rays.
    static constexpr int kFallenLayer = 10;
    void EnableAnimationAndPlayIdle(bool flag) override;
    void RecoverFromRagdoll();
    void GetKilled(AnimalBody* attacker);
    void DoFlyAfterGetKilled(Vector3 _pos, float force);

    // --- floating texts and life bar
    void AddDanmageTextList(std::string _text, Color _color, float _duration, int32_t _font);
    void AddNoticeText(std::string text, int32_t fontSize);
    void DrawAnimalLifeBar(const Rect& rect);
    // Just above the top of the unit's head, where its name and life bar stand: each species' own
    // height, not a fixed lift that leaves small animals' labels floating far above them.
    Vector3 NamePlatePoint() const;
    static constexpr float kNamePlateGap = 0.15f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    bool walkingFlag = false;
    float footprint_ = 0.1f;
    float fallenStillSince_ = 0.0f;  // game time from which every limb of the fallen has lain still
    bool fallenSettled_ = false;      // the ragdoll has left the simulation

    Routine AttackRoutine(float t);
    Routine DodgeRoutine(bool left);
    void Dodge(bool left);
    void HoldHeight();
    void Steer();
    float MeasureFootprint() const;
    // Two living units standing in each other (one landed on the other) ease apart.
    void SlideOffOthers(float dt);
    // A living unit at the edge of the battle's ground stops there.
    void KeepOnPlayground();
    void FadeToWalkOrIdle(float fadeTime);
    void StartBlendBack();
    void StepBlendBack(float now);
    void LimitRagdollSpeed();
    void LieWithTheFallen();
    void SettleFallen();
    void DrawDamageTexts();
    Collider* ColliderAbove(const Collider* collider) const;
};

}  // namespace bw
