// Base of the cameras that look at units: keeps the selected unit (in battle, the possessed one) with
// its outline, finds the unit under the mouse pointer every frame, drives menus with Return while
// paused, and draws the selected unit's name and life bar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace bw {

class AnimalBody;
class Camera;

class Player : public Component {
public:
    Player() = default;
    Player(const Player& other) = default;

    // The camera made last.
    static inline Ref<Player> instance;

    Ref<AnimalBody> animalSelected;           // the selected unit
    Ref<AnimalBody> currentPlayerAnimalBody;  // the unit under the pointer this frame

    // The selected unit of the current camera, or null.
    static AnimalBody* GetAnimalSelected();
    AnimalBody* GetCurrentPlayerAnimalBody() const;
    // False when `body` is already selected; otherwise moves the outline to it and selects it.
    bool UpdateSelectedAnimalBody(AnimalBody* body);

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // The camera this component looks through: its own, else the main one.
    Camera* ViewCamera() const;
    // Paused or loading: the battle stands still and the menus have the keys.
    static bool InMenu();

private:
    void PickPointedUnit();
    void DrawSelectedUnit();
};

}  // namespace bw
