#include "engine/ui/Button.h"

namespace bw {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
    Press();
    // A submitted button shows pressed for a moment, as a clicked one would.
    if (isActiveAndEnabled() && IsInteractable()) FlashPressed();
}

}  // namespace bw
