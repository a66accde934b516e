// Shows the publisher's buttons of the shared canvas where they make sense: the coin and animal
// rewards and the host's buttons in the headquarters, the invulnerability while a unit is possessed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {

class GameObject;

class PhoneRewardButtons : public Component {
public:
    PhoneRewardButtons() = default;
    PhoneRewardButtons(const PhoneRewardButtons&) = default;
    Ref<GameObject> headquarters;  // ADCoin, ADAnimal and the host's buttons
    Ref<GameObject> coin, animal;
    Ref<GameObject> deternal;      // "DeternalButton"

protected:
    void Update() override;
};

}  // namespace bw
