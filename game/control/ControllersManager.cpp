/*
 * Turns raw input into the game's controls and lets menus be worked from the keyboard. The control
 * readers are stateless queries, with the joystick added only to the two movement axes. For menus,
 * KeepSelection moves the selection to a usable element and SubmitSelection operates it on Return.
 * Both rely on IsSelectableUsable, which in turn asks IsOnScreen, so a change to either test
 * affects both what gets selected and what Return can operate.
 */
#include "game/control/ControllersManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/control/MobilePhoneUI.h"

#include <vector>

namespace bw {

namespace {
constexpr float kSelectionCheckInterval = 0.2f;
constexpr float kScreenSlack = 1.0f;

// No active joystick counts as no movement, so callers can add the result without a check.
Vector2 Joystick() { return MobilePhoneUI::ActiveJoystick().value_or(Vector2::zero); }

// Axis and joystick add up: 0.8 from the keys and 0.7 from the stick make 1.5, which is cut to 1
// so that using both gives no extra speed.
float Limited(float value) { return Mathf::Clamp(value, -1.0f, 1.0f); }
}  // namespace

// ---------------------------------------------------------------- controls

float ControllersManager::GetMouseMoveH() { return Limited(Input::GetAxis("Horizontal") + Joystick().x); }
float ControllersManager::GetMouseMove() { return Limited(Input::GetAxis("Vertical") + Joystick().y); }
float ControllersManager::GetMouseMoveX() { return Limited(Input::GetAxis("Mouse X")); }
float ControllersManager::GetMouseMoveY() { return Limited(Input::GetAxis("Mouse Y")); }

bool ControllersManager::isSkip() { return Input::GetMouseButton(0) || Input::GetKey(KeyCode::Space); }
bool ControllersManager::IsSubmitPressed() { return Input::GetKeyDown(KeyCode::Return); }
bool ControllersManager::IsLockPressed() {
    return Input::GetMouseButtonDown(1) || Input::GetKeyDown(KeyCode::LeftShift);
}
bool ControllersManager::IsLockKeyPressed() { return Input::GetKeyDown(KeyCode::LeftShift); }
bool ControllersManager::IsTurnHeld() { return Input::GetMouseButton(1); }
bool ControllersManager::IsLockClicked() { return Input::GetMouseButtonDown(0); }
bool ControllersManager::IsAttackHeld() { return Input::GetKey(KeyCode::Space); }
bool ControllersManager::IsDodgeLeftPressed() { return Input::GetKeyDown(KeyCode::Q); }
bool ControllersManager::IsDodgeRightPressed() { return Input::GetKeyDown(KeyCode::E); }

// ---------------------------------------------------------------- menu elements

bool ControllersManager::IsSelectableUsable(GameObject* gameObject) {
    // The null test has to come first, because callers pass the current selection straight in and
    // it may be empty.
    if (!gameObject || gameObject->IsDestroying() || !gameObject->activeInHierarchy()) return false;
    const Selectable* selectable = gameObject->GetComponent<Selectable>();
    if (!selectable || !selectable->enabled() || !selectable->IsInteractable()) return false;
    // Scroll bars follow their view; landing on one would strand the Return key.
    if (dynamic_cast<const Scrollbar*>(selectable)) return false;
    const Canvas* canvas = gameObject->GetComponentInParent<Canvas>();
    if (!canvas || !canvas->enabled()) return false;
    return IsOnScreen(gameObject->GetComponent<RectTransform>());
}

bool ControllersManager::IsOnScreen(RectTransform* rectTransform) {
    if (!rectTransform) return false;
    // A scroll view is judged by its own rectangle, even inside another one. Without this test, a
    // parent search that starts at the object itself would find the same view again and recurse
    // without end.
    if (!rectTransform->GetComponent<ScrollRect>()) {
        // An element in a scroll list is reachable whenever the list is: scrolling brings it in.
        if (const ScrollRect* view = rectTransform->GetComponentInParent<ScrollRect>()) {
            return IsOnScreen(view->GetComponent<RectTransform>());
        }
    }
    const Rect rect = SetRectHalfOffset(rectTransform);
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Only the corner at x, y is tested, not the whole rectangle. On a screen 1920 wide, an
    // element 200 wide passes at x = 1900 but fails at x = -50, although part of it shows in both
    // cases.
    return rect.x >= -kScreenSlack && rect.x <= width + kScreenSlack && rect.y >= -kScreenSlack &&
           rect.y <= height + kScreenSlack;
}

Rect ControllersManager::SetRectHalfOffset(RectTransform* rectTransform) {
    if (!rectTransform) return Rect();
    const Rect local = rectTransform->rect();
    const Vector2 scale = rectTransform->screenScale();
    const Vector2 size(local.width * scale.x, local.height * scale.y);
    const Vector3 position = rectTransform->position();
    // The position is taken as the middle of the element: at (400, 300), a local size of 100 by 40
    // with scale 2 gives a 200 by 80 rectangle whose corner is (300, 260).
    return Rect(position.x - size.x * 0.5f, position.y - size.y * 0.5f, size.x, size.y);
}

bool ControllersManager::SubmitSelection() {
    if (!IsSubmitPressed()) return false;
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Also covers a missing event system or an empty selection, since both leave a null pointer
    // here.
    if (!IsSelectableUsable(selected)) return false;
    if (auto* button = selected->GetComponent<Button>()) {
        button->Press();
    } else if (auto* dropdown = selected->GetComponent<Dropdown>()) {
        dropdown->Show();
    } else if (auto* toggle = selected->GetComponent<Toggle>()) {
        toggle->SetIsOn(!toggle->isOn());
    } else {
        // Other kinds of selectable may hold the selection, but Return does nothing to them, and
        // the caller learns that the key press was not used.
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- selection keeper

void ControllersManager::Update() {
    if (Time::unscaledTime() > _delyUpdateTime) KeepSelection();
}

void ControllersManager::KeepSelection() {
    _delyUpdateTime = Time::time() + kSelectionCheckInterval;
    EventSystem* events = EventSystem::current();
    if (!events) return;
    GameObject* selected = events->currentSelectedGameObject();
    // A selection that still works is left alone, so the player's own choice is not overridden.
    if (IsSelectableUsable(selected)) return;
    // Copied: selecting may enable or disable selectables and so change the list.
    const std::vector<Selectable*> candidates = Selectable::allSelectables();
    for (Selectable* candidate : candidates) {
        GameObject* object = candidate->gameObject();
        // The current selection has just failed the test above, so it is passed over without
        // testing it again.
        if (object == selected || !IsSelectableUsable(object)) continue;
        // The first usable element in list order wins. If none qualifies, the loop ends and the
        // selection stays as it was.
        events->SetSelectedGameObject(object);
        return;
    }
}

}  // namespace bw
