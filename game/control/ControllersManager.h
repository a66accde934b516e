// The one place game code reads the player's controls from, so keyboard, mouse and the phone's
// on-screen joystick feed the same moves. The component also keeps a usable menu element selected,
// so menus can always be driven with Return.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace bw {

class GameObject;
class RectTransform;

class ControllersManager : public Component {
public:
    ControllersManager() = default;
    ControllersManager(const ControllersManager&) = default;

    // Movement: the named axis plus the joystick, limited to -1..1.
    static float GetMouseMoveH();
    static float GetMouseMove();
    // Looking around: the mouse axes, limited to -1..1.
    static float GetMouseMoveX();
    static float GetMouseMoveY();
    static bool isSkip();  // held: left mouse button or Space
    static bool IsSubmitPressed();
    static bool IsLockPressed();     // pressed: right mouse button or Left Shift
    static bool IsLockKeyPressed();  // pressed: Left Shift
    // Held: the right mouse button. The follow camera turns with the mouse only meanwhile, so the
    // pointer is free to reach an enemy; a right click that turns nothing locks like the left one.
    static bool IsTurnHeld();
    // Pressed: the left mouse button, which also locks (unless it lands on the interface).
    static bool IsLockClicked();
    static bool IsAttackHeld();  // held: Space
    static bool IsDodgeLeftPressed();
    static bool IsDodgeRightPressed();
    static float GetPadAxisX() { return 0.0f; }
    static float GetPadAxisY() { return 0.0f; }

    // Exists, shows, can be operated, and is not a scroll bar.
    static bool IsSelectableUsable(GameObject* gameObject);
    // Inside a scroll view the view decides; otherwise the element's corner must be on the screen.
    static bool IsOnScreen(RectTransform* rectTransform);
    // The element's rectangle on screen, its corner half its scaled size from its position.
    static Rect SetRectHalfOffset(RectTransform* rectTransform);

    // In a menu (paused or loading): Return operates the usable selection. True when it did.
    static bool SubmitSelection();

    float _delyUpdateTime = 0.0f;  // when the selection is checked next

protected:
    void Update() override;

private:
    void KeepSelection();
};

}  // namespace bw
