// The touch overlay of phone mode: a stick that adds to the movement axes and two buttons, one to bite
// with the possessed unit and one to switch to the next ally. Every third switch asks the host for an
// interstitial advert.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>

namespace bw {

class Button;
class TouchJoystick;

class MobilePhoneUI : public Component {
public:
    MobilePhoneUI() = default;
    MobilePhoneUI(const MobilePhoneUI& other) = default;

    // The phone build: the overlay is shown and the publisher layer is on. Set once at start-up.
    static inline bool phoneMode = false;
    // Switch presses since the last advert.
    static inline int32_t ChangeCount = 0;
    // The stick of the overlay enabled last, while it is enabled; the movement axes add it in.
    static std::optional<Vector2> ActiveJoystick();

    Ref<TouchJoystick> EtcJoystick;
    Ref<Button> ChangeRoleButton;
    Ref<Button> AttackButton;

    // The two buttons' actions.
    void OnAttackPressed();
    void OnChangeRolePressed();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowControls(bool shown);
    bool shown_ = true;
};

}  // namespace bw
