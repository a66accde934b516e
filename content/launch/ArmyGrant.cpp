/*
 * Tops up the save's animals until they cover an army, then stores that army as the deployment.
 * GrantAndDeploy tallies the copies needed of each body and head pair, adds the shortfall, and
 * passes on three parallel lists in army order, so entry i of each describes the same unit.
 */
#include "content/launch/ArmyGrant.h"

#include "game/deployment/AnimalPlacer.h"
#include "game/deployment/AnimalPlacerGarage.h"
#include "game/persistence/PersistenData.h"

#include <map>
#include <utility>

namespace bw::launch {

const std::vector<Animal>& StarterArmy() { return AnimalPlacerGarage::FirstArmy(); }

bool GrantAndDeploy(const std::vector<Animal>& army, std::string& error) {
    if (!PersistenData::settings || !PersistenData::gameData) {
        error = "the save is not loaded";
        return false;
    }
    std::map<std::pair<int32_t, int32_t>, int32_t> wanted;
    for (const Animal& animal : army) ++wanted[{animal.bodyID, animal.headID}];
    for (const auto& [pair, count] : wanted) {
        // Only the gap is filled: three seagulls wanted and one owned means two adds. A failed add
        // leaves the earlier ones in place and the deployment unchanged.
        for (int32_t owned = PersistenData::CountOwned(pair.first, pair.second); owned < count; ++owned) {
            if (!PersistenData::AddAnimalData(pair.first, pair.second)) {
                error = "the army's animals could not be added to the save";
                return false;
            }
        }
    }
    std::vector<int32_t> bodies;
    std::vector<int32_t> heads;
    std::vector<Vector3> positions;
    const int n = static_cast<int>(army.size());
    for (int i = 0; i < n; ++i) {
        bodies.push_back(army[static_cast<size_t>(i)].bodyID);
        heads.push_back(army[static_cast<size_t>(i)].headID);
        positions.push_back(AnimalPlacer::GetFormationOffset(ArmyPlaceType::standard, i, n));
    }
    PersistenData::settings->SaveDeployedUnitData(bodies, heads, positions);
    return true;
}

}  // namespace bw::launch
