#include "game/deployment/ChooseFirstArmy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/CTools.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/persistence/PersistenData.h"

#include <vector>

namespace bw {

void ChooseFirstArmy::Awake() {
    Transform* frame = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (!frame) return;
    std::vector<Button*> buttons;
    for (size_t i = 0; i < kArmyTypes.size(); ++i) {
        const int child = static_cast<int>(i) + 1;
        if (child >= frame->childCount()) break;
        auto* button = frame->GetChild(child)->gameObject()->GetComponent<Button>();
        if (!button) continue;
        const MaterialType army = kArmyTypes[i];
        Ref<ChooseFirstArmy> self = this;
        button->onClick.AddListener([self, army] {
            if (self) self->PressButton(army);
        });
        buttons.push_back(button);
    }
    // The arrows and the d-pad walk along the row and wrap; nearest-neighbour search would wander off
    // to the main menu waiting behind the chooser.
    for (size_t i = 0; i < buttons.size(); ++i) {
        Navigation navigation;
        navigation.mode = Navigation::Mode::Explicit;
        navigation.selectOnLeft = buttons[(i + buttons.size() - 1) % buttons.size()];
        navigation.selectOnRight = buttons[(i + 1) % buttons.size()];
        buttons[i]->SetNavigation(navigation);
    }
}

void ChooseFirstArmy::PressButton(MaterialType army) {
    if (selectedArmy != MaterialType::none) return;
    selectedArmy = army;
    CTools::PlayOneShotforward();
    for (const Animal& animal : AnimalPlacerGarage::FirstArmy()) PersistenData::AddAnimalData(animal.bodyID, animal.headID);
    Object::Destroy(gameObject());
}

}  // namespace bw
