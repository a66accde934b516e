/*
 * Records the garage's first army by passing the body and head id of each entry to the player's
 * data, then destroys its own object.
 */
#include "game/deployment/ChooseFirstArmy.h"

#include "engine/core/GameObject.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/persistence/PersistenData.h"

namespace bw {

void ChooseFirstArmy::Awake() {
    for (const Animal& animal : AnimalPlacerGarage::FirstArmy()) PersistenData::AddAnimalData(animal.bodyID, animal.headID);
    Object::Destroy(gameObject());
}

}  // namespace bw
