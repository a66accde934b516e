#include "game/GameWiring.h"

#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/modes/GameModeManager.h"
#include "game/persistence/PersistenData.h"

namespace bw {

void ConnectGameSystems() {
    AnimalBody::isProgressLoaded = [] { return PersistenData::gameData.has_value(); };
    AnimalBody::addKill = [] {
        if (PersistenData::gameData) PersistenData::gameData->AddKill();
    };
    CTools::isMultiplayerMode = [] { return GameModeManager::isMultiplayer(); };
}

}  // namespace bw
