/*
 * Keeps one back button per World, the last one enabled, and turns a back request into a press of
 * its Button, refused while loading or while that Button is not interactable.
 */
#include "game/headquarters/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/battle/CTools.h"

namespace bw {

namespace {
struct RegisteredBackButton {
    Ref<BackButton> current;
};
Ref<BackButton>& Registered() { return World::Current().State<RegisteredBackButton>().current; }
}  // namespace

BackButton* BackButton::This() { return World::TryCurrent() ? Registered().get() : nullptr; }

bool BackButton::OnBackButtonClick() {
    if (CTools::loadingState) return false;
    BackButton* back = This();
    Button* button = back ? back->GetComponent<Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

void BackButton::OnEnable() { Registered() = this; }

// If the next menu's button was enabled before this one is disabled, the newer one stays
// registered.
void BackButton::OnDisable() {
    if (World::TryCurrent() && Registered().get() == this) Registered() = nullptr;
}

}  // namespace bw
