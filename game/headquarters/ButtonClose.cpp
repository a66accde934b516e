/*
 * Adds a click listener at Awake that hides the authored object; the listener holds a Ref and
 * tests it before calling back into the component.
 */
#include "game/headquarters/ButtonClose.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace bw {

void ButtonClose::Awake() {
    if (auto* button = GetComponent<Button>())
        button->onClick.AddListener([self = Ref<ButtonClose>(this)] {
            if (self) self->OnClick();
        });
    else
        Debug::LogWarningf("\"{}\" has no button to close with", gameObject()->name());
}

void ButtonClose::OnClick() {
    if (obj) obj->SetActive(false);
}

}  // namespace bw
