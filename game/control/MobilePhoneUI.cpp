/*
 * Links the touch controls to the current battle camera. Start hooks the two buttons to handlers
 * that look the camera up at each press, so a press without a camera moves no unit. Enabling and
 * disabling maintain one shared overlay reference, through which the movement axes read the stick.
 */
#include "game/control/MobilePhoneUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "game/battle/CTools.h"
#include "game/control/GameplayCamera.h"
#include "game/control/TouchJoystick.h"

namespace bw {

namespace {

constexpr int32_t kPressesPerAdvert = 3;

// The overlay whose stick feeds the movement axes: the one enabled last.
Ref<MobilePhoneUI> g_active;

const bool g_reset = StaticReset::Register("MobilePhoneUI", [] {
    MobilePhoneUI::phoneMode = false;
    MobilePhoneUI::ChangeCount = 0;
    g_active = nullptr;
});

}  // namespace

std::optional<Vector2> MobilePhoneUI::ActiveJoystick() {
    const MobilePhoneUI* overlay = g_active.get();
    // A hidden stick yields no value, so an overlay that is still enabled adds no movement outside
    // battle.
    if (!overlay || !overlay->EtcJoystick || !overlay->shown_) return std::nullopt;
    return overlay->EtcJoystick->value();
}

void MobilePhoneUI::Start() {
    (void)g_reset;
    ChangeCount = 0;
    // Each listener tests this reference before calling, so a click does nothing once it is empty.
    Ref<MobilePhoneUI> self = this;
    if (AttackButton)
        AttackButton->onClick.AddListener([self] {
            if (self) self->OnAttackPressed();
        });
    if (ChangeRoleButton)
        ChangeRoleButton->onClick.AddListener([self] {
            if (self) self->OnChangeRolePressed();
        });
}

void MobilePhoneUI::OnEnable() { g_active = this; }

void MobilePhoneUI::OnDisable() {
    // If a second overlay was enabled later, disabling the first must not clear the second's
    // claim.
    if (g_active.get() != this) return;
    g_active = nullptr;
}

void MobilePhoneUI::Update() {
    // The stick and the two buttons steer a possessed unit: in the headquarters' menus they would only
    // cover its buttons.
    const bool battle = GameplayCamera::current() != nullptr;
    // shown_ starts true, so the first update without a battle camera hides the controls.
    if (battle != shown_) ShowControls(battle);
}

void MobilePhoneUI::ShowControls(bool shown) {
    shown_ = shown;
    if (EtcJoystick) EtcJoystick->gameObject()->SetActive(shown);
    if (ChangeRoleButton) ChangeRoleButton->gameObject()->SetActive(shown);
    if (AttackButton) AttackButton->gameObject()->SetActive(shown);
}

void MobilePhoneUI::OnAttackPressed() {
    if (GameplayCamera* camera = GameplayCamera::current()) camera->Attack();
}

void MobilePhoneUI::OnChangeRolePressed() {
    ++ChangeCount;
    // Presses one and two leave the count at 1 and 2; the third resets it to 0, calls the host and
    // still switches unit.
    if (ChangeCount >= kPressesPerAdvert) {
        ChangeCount = 0;
        Debug::Log("切换动物");
        CTools::CallHostMethod("ADShowTable");
    }
    if (GameplayCamera* camera = GameplayCamera::current()) camera->ChangeRole();
}

}  // namespace bw
