// The battle camera: follows the possessed unit from behind and turns with the mouse, locks onto an
// enemy, shows a slow-motion kill shot while the possessed unit is down, and flies freely while no
// ally can be possessed. It reads the player's controls for the possessed unit (walk, bite, dodge,
// switch unit, cycle the locked enemy) and draws names, icons and life bars over the units.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/catalogue/factionType.h"
#include "game/control/Player.h"

#include <cstdint>

namespace bw {

class GameplayCamera : public Player {
public:
    GameplayCamera() = default;
    GameplayCamera(const GameplayCamera& other) = default;

    // The battle camera made last, or null.
    static GameplayCamera* current();
    // Its possessed unit, or null.
    static AnimalBody* Possessed();

    float speedKey = 50.0f;    // free-flight speed
    float speedMouse = 50.0f;  // mouse turning speed
    float freeYaw = 0.0f;
    float pitch = 0.0f;
    float targetFieldOfView = 55.0f;
    float lookPitchOffset = 0.0f;       // mouse pitch while following, within +-25 degrees
    Ref<AnimalBody> currentAnimalBody;  // the locked enemy
    bool inKillShot = false;
    float shotEndTime = -50.0f;
    Vector3 shotPosition;
    int32_t shotRoll = 0;
    Vector3 savedPosition;
    Quaternion savedRotation;
    float nextAutoPickTime = 0.0f;
    bool scrolledLastStep = false;
    bool showShotHint = true;

    // The possessed unit keeps its AI while the player leaves it alone (no walking, biting or
    // dodging for kAutoplayIdle seconds) and is taken over at the first such input. Set for the
    // whole run (the game's --autoplay, always in the simulator, where nobody plays).
    static inline bool autoplay = false;
    static constexpr float kAutoplayIdle = 1.0f;

    // Possesses the next ally after the possessed one (list order, wrapping).
    void ChangeRole();
    // The possessed unit bites.
    void Attack();
    // Locks onto `_currentAnimalBody` (an ally or a dead unit counts as none); locking the locked enemy
    // again releases it. True when the lock changed to the candidate.
    bool SetCurrentAnimalBody(AnimalBody* _currentAnimalBody);
    // Every hit: a victim of the possessed unit becomes the locked enemy.
    void LockOnHitTarget(AnimalBody* victim, AnimalBody* attacker);
    // A slow-motion shot of `smashedLooked` from a random spot near it.
    void LookSmashed(AnimalBody* smashedLooked);
    // Takes control of `body`; the previous unit goes back to its AI. Nothing for null.
    void Possess(AnimalBody* body);

    // The alive unit of the side after (or, backwards, before) `reference` in the registry, wrapping
    // to the first one met; null when the side has none.
    static AnimalBody* NextOfFaction(factionType faction, const AnimalBody* reference, bool backwards);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    // Presses are caught every frame and used up by the next fixed step, so none is lost on a frame
    // without a step or seen twice on a frame with two.
    struct Presses {
        bool lock = false;
        bool change = false;
        bool previousEnemy = false;
        bool nextEnemy = false;
        bool dodgeLeft = false;
        bool dodgeRight = false;
        float wheel = 0.0f;
    };

    bool KillShotStep();
    void FollowStep(AnimalBody* unit);
    void FreeFlightStep();
    void PossessedUnitInput(AnimalBody* unit);
    void HandlePress(AnimalBody* unit);
    void SteerUnit(AnimalBody* unit);
    // Looks past the possessed unit at the locked enemy, level and without swinging about.
    void FaceLocked(const AnimalBody* unit, const AnimalBody* enemy, float dt);
    // `wanted` brought in to the unit's side of any wall or prop between them; after an obstacle the
    // view eases back out rather than jumping.
    Vector3 KeepClear(const AnimalBody* unit, Vector3 wanted);
    // The mouse turns the follow camera: while the right button is held (on the phone, while a finger
    // drags outside the buttons).
    static bool Turning();
    // The tilt the follow camera eases to: a little down, more when a wall has made it rise.
    float FollowPitch(const AnimalBody* unit) const;
    // The unit under the pointer, else the enemy whose body or head is drawn within a small distance
    // of it (the nearest), else null.
    AnimalBody* PointedUnit() const;
    void DrawUnitOverlay();
    void DrawShotHint();
    Camera* OwnCamera() const;

    // Under autoplay: the player has driven the possessed unit within kAutoplayIdle seconds.
    bool PlayerDrives();

    Presses presses_;
    float lastDrivenTime_ = -1.0e9f;  // game time of the player's last walk, bite or dodge
    bool shotTaken_ = false;          // a kill shot has a position to go back to
    float rise_ = 0.0f;               // how far the view rose over the unit when a wall brought it in
    float clearDistance_ = -1.0f;     // how far from the unit the view stood clear last step; -1: afresh
    Vector3 turnFrom_;                // the pointer where the right button went down
    bool turnMoved_ = false;          // it has moved since, so the release is a turn, not a click
    Quaternion shotLook_;             // the shot's view when its unit is gone
};

}  // namespace bw
