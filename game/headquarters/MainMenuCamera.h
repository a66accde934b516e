// The headquarters camera behind the menus. In the garage it circles the deployed army by itself, or
// under the mouse while the army is edited; for the Mix Machine and the delivery box it flies to
// their viewpoints. It is the garage's pointer too: a click picks a deployed unit, a short click
// while editing offers it for removal, a held press drags it over the floor, Q and E cycle the units.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/control/Player.h"
#include "game/headquarters/AnimalBuyMixStateType.h"

#include <cstdint>

namespace bw {

class AnimalBody;
class MenuGui;
class Transform;

class MainMenuCamera : public Player {
public:
    MainMenuCamera() = default;
    MainMenuCamera(const MainMenuCamera&) = default;

    // The live headquarters camera, or null outside the headquarters.
    static MainMenuCamera* instance();

    // --- authored by the scene's builder
    float speedKey = 50.0f;    // vertical nudge speed (divided by 5)
    float speedMouse = 50.0f;  // mouse orbit speed
    float targetFieldOfView = 55.0f;
    Ref<Transform> camPos;  // the orbit point; its parent is the orbit pivot
    // The viewpoints of the Mix Machine's stages and of the delivery box's cut-scene.
    Ref<Transform> mixMachineCamPos1;
    Ref<Transform> mixMachineCamPos2;
    Ref<Transform> mixMachineCamPosFinal;
    Ref<Transform> animalBoxCameraPos;
    Ref<MenuGui> menu;  // told when a deployed unit is offered for removal

    // --- run-time
    float camAngleY = 0.0f;  // orbit yaw, degrees
    float camAngleZ = 0.0f;  // orbit elevation, degrees, kept in [-5, 50]
    float zoom = 1.0f;       // orbit distance factor, kept in [0, 2]
    AnimalBuyMixStateType state = AnimalBuyMixStateType::garage;
    float time = 0.0f;                  // game time of the last left-button press
    Vector3 dragOffset;                 // grab point minus unit position during a drag
    int32_t selectedDeployedIndex = 0;  // the deployed unit Q and E reached last

    // To be called after every change of `state`: true when it is the Mix Machine's output stage.
    bool ApplyState() const { return state == AnimalBuyMixStateType::mixMachineOutput; }
    // Sets the state and applies it.
    bool SetState(AnimalBuyMixStateType next) {
        state = next;
        return ApplyState();
    }

    // The pose the camera flies to in the current state (the garage's orbit point included).
    void TargetPose(Vector3& position, Quaternion& rotation) const;
    // Q (+1) and E (-1): the next deployed unit, wrapping at both ends; with nothing selected the
    // first. Returns the unit now selected, or null when none is deployed.
    AnimalBody* CycleDeployed(int step);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Pointer();
    void Drag(AnimalBody* unit);
    void Orbit(float dt);
    void OfferForRemoval(AnimalBody* unit);
    void HideRemoveBox();

    bool pressedThisFrame_ = false;
    Ref<AnimalBody> pressedUnit_;  // the unit the left button went down on
    int pressFrame_ = -1;
};

}  // namespace bw
