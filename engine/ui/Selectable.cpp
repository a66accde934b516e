/*
 * Base behaviour for controls that can be pointed at, pressed, focused and left with direction
 * keys. Event handlers set flags for pointer and focus, then EvaluateAndTransition derives a
 * single state from them and tints the target graphic. Enabled controls sit in a shared registry,
 * which FindSelectable searches for the best neighbour in a direction. Controls that hold a value
 * report its axis through valueAxis(), and the neighbour search and ValueStepSign use it to decide
 * whether a key changes the value or moves the focus.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {
// Created on first use, so it is ready even if another file's static initialisation asks for it
// early. The pointers are not owned: OnEnable adds them and OnDisable takes them out.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}
const bool g_reset = StaticReset::Register("Selectable", [] { Registry().clear(); });
}  // namespace

// Pointer, press and focus flags are not copied, and neither is the place in the registry: a copy
// joins it through its own OnEnable.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      IMoveHandler(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      targetGraphic_(other.targetGraphic_),
      navigation_(other.navigation_) {}

const std::vector<Selectable*>& Selectable::allSelectables() {
    (void)g_reset;
    return Registry();
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!interactable_) {
        // A control that can no longer respond must not hold the keyboard's focus.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    if (isActiveAndEnabled()) EvaluateAndTransition();
}

void Selectable::SetColors(const ColorBlock& value) {
    colors_ = value;
    // Applied without a fade, so new colours show at once instead of blending from the old ones.
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

// The order of the tests is the priority: disabled wins over pressed, pressed over highlighted,
// highlighted over selected. The flags can hold together, so moving a test changes what the player
// sees.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_ || flashing_) return SelectionState::Pressed;
    // Only one control looks picked at a time: while the keyboard's focus is on another one, the
    // pointer over this one does not light it up as well.
    if (isPointerInside_) {
        const EventSystem* es = EventSystem::current();
        const GameObject* focused = es ? es->currentSelectedGameObject() : nullptr;
        // With the focus on another control this falls through, and since hasSelection_ is false
        // here, the result is Normal despite the pointer.
        if (hasSelection_ || !focused || focused == gameObject()) return SelectionState::Highlighted;
    }
    if (hasSelection_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    // A graphic assigned beforehand is kept; only an empty slot is filled from the same object.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    // The focus may have been given to this object while the control was disabled, so it is read
    // from the event system rather than waiting for OnSelect.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
        hasSelection_ = true;
    }
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    auto& all = Registry();
    // The registry holds raw pointers and FindSelectable dereferences each one, so a control has
    // to leave it here.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    flashing_ = false;
    // Called directly because EvaluateAndTransition does nothing on a control that is not active;
    // without this the graphic would keep its last tint.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != Transition::ColorTint || !targetGraphic_) return;
    Color tint = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal:
            tint = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    // The multiplier scales the chosen tint, so one setting brightens or dims all five states
    // alike.
    targetGraphic_->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::FlashPressed() {
    // A click that closed its own panel leaves nothing to flash.
    if (!isActiveAndEnabled() || IsDestroying() || gameObject()->IsDestroying() || !gameObject()->activeInHierarchy()) return;
    // The flag makes currentSelectionState report Pressed without a pointer. It is held for one
    // fade duration, long enough for the tint to arrive before EndFlash lets go.
    flashing_ = true;
    EvaluateAndTransition();
    StartCoroutine(EndFlash(colors_.fadeDuration));
}

Routine Selectable::EndFlash(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    // Cleared before evaluating, so the control falls back to whatever pointer and focus say by
    // then, not to the state it had before the flash.
    flashing_ = false;
    EvaluateAndTransition();
}

// ---------------------------------------------------------------- navigation

bool Selectable::IsNavigationTarget() const {
    if (!isActiveAndEnabled() || !IsInteractable() || navigation_.mode == Navigation::Mode::None) return false;
    const Canvas* c = canvas();
    return !c || c->isDrawn();
}

Selectable* Selectable::FindSelectable(Vector2 direction) const {
    direction = direction.normalized();
    if (direction == Vector2::zero) return nullptr;
    // Measure from the edge of this element that faces the direction, so a neighbour overlapping our
    // centre line still counts as ahead.
    const Rect me = rectTransform()->screenRect();
    // Scaled so that the larger component is 1, which puts the starting point on the rectangle's
    // border: straight right on a 100 by 40 control is 50 from the centre, and a 45 degree
    // diagonal reaches the corner.
    const Vector2 unit = direction / Mathf::Max(std::fabs(direction.x), std::fabs(direction.y));
    const Vector2 from = me.center() + Vector2::Scale(me.size(), unit * 0.5f);
    Selectable* best = nullptr;
    float bestScore = -Mathf::Infinity;
    for (Selectable* other : Registry()) {
        if (other == this || !other->IsNavigationTarget()) continue;
        const Vector2 toOther = other->rectTransform()->screenRect().center() - from;
        const float ahead = Vector2::Dot(direction, toOther);
        // Drops whatever lies behind or exactly sideways. It also guarantees a non-zero distance
        // for the division below.
        if (ahead <= 0.0f) continue;
        // Nearer and straighter ahead scores higher.
        const float score = ahead / toOther.sqrMagnitude();
        // On a tie the control that comes first in the registry wins.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

// Gives -1 or 1 when the key should change the value, and 0 when it should not. The key must lie
// along the value's axis and have no neighbour to go to: a horizontal bar with an explicit
// neighbour on its right passes the focus there instead of stepping.
int Selectable::ValueStepSign(MoveDirection direction) const {
    const ValueAxis axis = valueAxis();
    switch (direction) {
        case MoveDirection::Left: return axis == ValueAxis::Horizontal && !FindSelectableOnLeft() ? -1 : 0;
        case MoveDirection::Right: return axis == ValueAxis::Horizontal && !FindSelectableOnRight() ? 1 : 0;
        case MoveDirection::Down: return axis == ValueAxis::Vertical && !FindSelectableOnDown() ? -1 : 0;
        case MoveDirection::Up: return axis == ValueAxis::Vertical && !FindSelectableOnUp() ? 1 : 0;
        case MoveDirection::None: return 0;
    }
    return 0;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // In Automatic mode, keys along the value's axis belong to the value. Reporting no neighbour
    // is what lets ValueStepSign answer with a step.
    if (navigation_.mode == Navigation::Mode::Automatic && valueAxis() == ValueAxis::Horizontal) return nullptr;
    // Returned as assigned, without the checks FindSelectable makes; Navigate is what refuses an
    // inactive one.
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnLeft.get();
    if (navigation_.mode == Navigation::Mode::Automatic || navigation_.mode == Navigation::Mode::Horizontal) {
        return FindSelectable(Vector2::left);
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation_.mode == Navigation::Mode::Automatic && valueAxis() == ValueAxis::Horizontal) return nullptr;
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnRight.get();
    // Horizontal mode searches even when the value runs horizontally, so a neighbour found there
    // takes the key ahead of the value.
    if (navigation_.mode == Navigation::Mode::Automatic || navigation_.mode == Navigation::Mode::Horizontal) {
        return FindSelectable(Vector2::right);
    }
    return nullptr;
}

// Up and down follow the same scheme as left and right, with Vertical as the mode that searches
// and a vertical value as the one that claims the keys.
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation_.mode == Navigation::Mode::Automatic && valueAxis() == ValueAxis::Vertical) return nullptr;
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnUp.get();
    if (navigation_.mode == Navigation::Mode::Automatic || navigation_.mode == Navigation::Mode::Vertical) {
        return FindSelectable(Vector2::up);
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation_.mode == Navigation::Mode::Automatic && valueAxis() == ValueAxis::Vertical) return nullptr;
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnDown.get();
    if (navigation_.mode == Navigation::Mode::Automatic || navigation_.mode == Navigation::Mode::Vertical) {
        return FindSelectable(Vector2::down);
    }
    return nullptr;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // With no usable target the focus simply stays where it is.
    if (target && target->isActiveAndEnabled()) eventData.SetSelectedObject(target->gameObject());
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A selection change already under way is not interrupted, so calling this from a select or
    // deselect handler has no effect.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

// ---------------------------------------------------------------- events

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Taking the focus needs an interactable control with navigation on, but the press is recorded
    // either way. On a disabled control it does not show, because Disabled is tested first. Unlike
    // pointing, a click takes the focus even from a text field.
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && eventData.eventSystem) {
        eventData.eventSystem->SetSelectedGameObject(gameObject());
    }
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Cleared wherever the pointer was released; isPointerInside_ then decides whether the control
    // stays highlighted.
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    // Set before the focus moves, so a state evaluated during that change already knows the
    // pointer is here.
    isPointerInside_ = true;
    // Pointing at a control moves the focus to it, so the keyboard goes on from where the pointer is.
    // A text field being typed in keeps it.
    EventSystem* es = eventData.eventSystem;
    const GameObject* focused = es ? es->currentSelectedGameObject() : nullptr;
    const bool typing = focused && focused->GetComponent<InputField>();
    // alreadySelecting() is checked because the pointer may enter while another selection change
    // is being carried out.
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && es && !es->alreadySelecting() && !typing) {
        es->SetSelectedGameObject(gameObject());
    }
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    // The focus is not given up on leaving, so a control that took it on entry goes from
    // Highlighted to Selected, not to Normal.
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
    // Focus is tracked by these events; only OnEnable reads it from the event system instead.
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

}  // namespace bw
