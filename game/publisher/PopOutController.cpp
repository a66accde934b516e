/*
 * Toggles a sliding panel from its button. Toggle only sets the direction and the label; Update
 * then moves the panel in unscaled time until the slide ends.
 */
#include "game/publisher/PopOutController.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bw {

void PopOutController::Start() {
    Ref<PopOutController> self = this;
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->Toggle();
        });
    slide_.ApplyTo(panel.get());
    if (label) label->SetText(slide_.opening() ? kOpenLabel : kClosedLabel);
}

void PopOutController::Toggle() {
    if (slide_.opening())
        slide_.Close();
    else
        slide_.Open();
    // The label follows the direction, so it changes at the press, not when the slide ends.
    if (label) label->SetText(slide_.opening() ? kOpenLabel : kClosedLabel);
}

void PopOutController::Update() {
    if (!slide_.moving()) return;
    slide_.Advance(Time::unscaledDeltaTime());
    slide_.ApplyTo(panel.get());
}

}  // namespace bw
