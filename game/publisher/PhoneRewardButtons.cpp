/*
 * Chooses each frame which reward buttons show, by whether a MenuGui exists and an animal is
 * selected.
 */
#include "game/publisher/PhoneRewardButtons.h"

#include "engine/core/GameObject.h"
#include "game/control/Player.h"
#include "game/headquarters/MenuGui.h"

namespace bw {

namespace {
void Show(GameObject* object, bool shown) {
    // Acts only on a change, so SetActive is not called anew every frame.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void PhoneRewardButtons::Update() {
    const bool inHeadquarters = MenuGui::instance() != nullptr;
    Show(headquarters.get(), inHeadquarters);
    Show(coin.get(), inHeadquarters);
    Show(animal.get(), inHeadquarters);
    Show(deternal.get(), !inHeadquarters && Player::GetAnimalSelected() != nullptr);
}

}  // namespace bw
