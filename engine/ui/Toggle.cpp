/*
 * Keeps an on/off state and fades a mark graphic in or out to match. Clicks and submits meet in
 * Flip, which ignores them unless the toggle is enabled and interactable; SetIsOn has no such
 * check.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace bw {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    // The mark changes at once while the toggle is inactive and fades otherwise.
    ShowMark(!isActiveAndEnabled());
}

void Toggle::SetGraphic(Graphic* mark) {
    graphic_ = mark;
    ShowMark(true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark(true);
}

void Toggle::ShowMark(bool instant) {
    if (Graphic* mark = graphic_.get()) {
        mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : colors().fadeDuration, true);
    }
}

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) { Flip(); }

}  // namespace bw
