#include "game/shell/ButtonReturn.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/battle/CTools.h"

namespace bw {

void ButtonReturn::Awake() {
    // Wired per copy: the button and this component live and go together on one object.
    if (auto* button = GetComponent<Button>())
        button->onClick.AddListener([self = Ref<ButtonReturn>(this)] {
            if (self) self->OnClick();  // this component may go before its button
        });
    else
        Debug::LogWarningf("\"{}\" has no button to return to the headquarters with", gameObject()->name());
}

void ButtonReturn::OnClick() {
    if (pressed_) return;
    pressed_ = true;
    CTools::LoadLevelAsync("menu");
}

}  // namespace bw
