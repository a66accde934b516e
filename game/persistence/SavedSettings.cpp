/*
 * Holds the player's settings and deployed army, and converts them to and from an NRBF graph. The
 * army is replaced as a whole by SaveDeployedUnitData and cut down to the owned animals by
 * DropUnownedUnits; PersistenData supplies the owned counts and does the saving. The weight and
 * life totals are worked out from SpeciesStatistics on each call and are not stored. ToNrbf and
 * FromNrbf meet only through the member names, so a renamed or added member has to change in both.
 */
#include "game/persistence/SavedSettings.h"

#include "engine/core/Debug.h"
#include "game/catalogue/SpeciesStatistics.h"
#include "game/core/GameServices.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveFormat.h"

#include <algorithm>

namespace bw {

namespace {
using Statistic = int32_t (SpeciesStatistics::*)(int32_t bodyID, int32_t headID);

// The member pointer picks the statistic, so mass and life share one loop. The sum runs in 64 bits
// and is clamped at the end: two units of 2,000,000,000 make 4,000,000,000, which comes back as
// 2,147,483,647 instead of wrapping. Without the statistics service the total is 0.
int32_t SumOverArmy(const std::vector<DeployedUnit>& army, Statistic stat) {
    SpeciesStatistics* species = GameService<SpeciesStatistics>();
    if (!species) return 0;
    int64_t total = 0;
    for (const DeployedUnit& unit : army) total += (species->*stat)(unit.body(), unit.head());
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}
}  // namespace

void SavedSettings::SaveDeployedUnitData(std::span<const int32_t> bodies, std::span<const int32_t> heads,
                                         std::span<const Vector3> positions) {
    // The loop below uses the body's index for all three lists, so their lengths must agree. The
    // test comes before any change, and a refused call keeps the old army and saves nothing.
    if (heads.size() != bodies.size() || positions.size() != bodies.size()) {
        Debug::LogErrorf("Cannot save a deployment of {} bodies, {} heads and {} positions", bodies.size(),
                         heads.size(), positions.size());
        return;
    }
    std::vector<DeployedUnit> army;
    army.reserve(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        army.emplace_back(bodies[i], heads[i], positions[i].x, 0.0f, positions[i].z);
    }
    // The new army is put in place before the save runs, so that the save can pick it up.
    deployedArmy = std::move(army);
    PersistenData::SaveData();
}

bool SavedSettings::TrimDeployedArmy() {
    // An empty army returns without a save. Any other army is saved even when nothing was dropped,
    // so the result tells about the trimming and not about the save.
    if (deployedArmy.empty()) return false;
    const bool trimmed = DropUnownedUnits();
    PersistenData::SaveSettings();
    return trimmed;
}

// Works on a copy and compares each slot's copies from i to the end with the owned count. With two
// of animal A and one of B owned, the army A1 B A2 A3 starts with three A against two, so A1 goes.
// B, A2 and A3 then pass with counts of 1, 2 and 1, and stay in that order.
bool SavedSettings::DropUnownedUnits() {
    std::vector<DeployedUnit> army = deployedArmy;
    bool trimmed = false;
    // Two slots count as copies when body and head agree; their positions play no part.
    const auto same = [](const DeployedUnit& a, const DeployedUnit& b) { return a.animal == b.animal; };
    std::size_t i = 0;
    while (i < army.size()) {
        // This must be a copy and not a reference: the erase below shifts the elements, and the
        // searches still compare against this unit.
        const DeployedUnit unit = army[i];
        const int32_t owned = PersistenData::CountOwned(unit.body(), unit.head());
        auto deployed = std::count_if(army.begin() + static_cast<std::ptrdiff_t>(i), army.end(),
                                      [&](const DeployedUnit& u) { return same(u, unit); });
        bool removedHere = false;
        while (deployed > owned) {
            // The first copy at or after i goes; that is entry i itself, so the latest placed copies stay.
            const auto first = std::find_if(army.begin() + static_cast<std::ptrdiff_t>(i), army.end(),
                                            [&](const DeployedUnit& u) { return same(u, unit); });
            army.erase(first);
            --deployed;
            trimmed = true;
            removedHere = true;
        }
        // After a removal, slot i holds a different entry that has not been examined here, so the
        // index moves on only when nothing was taken out.
        if (!removedHere) ++i;
    }
    deployedArmy = std::move(army);
    return trimmed;
}

// Sums the list handed in and not deployedArmy, so a placement can be weighed before it is saved.
// The total is clamped to the 32-bit range, as in SumOverArmy.
int32_t SavedSettings::GetAllWeight(std::span<const DeployedAnimalInfo> placed) {
    SpeciesStatistics* species = GameService<SpeciesStatistics>();
    if (!species) return 0;
    int64_t total = 0;
    for (const DeployedAnimalInfo& info : placed) total += species->Mass(info._bodyID, info._headID);
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int32_t SavedSettings::GetTotalWeight() const { return SumOverArmy(deployedArmy, &SpeciesStatistics::Mass); }

int32_t SavedSettings::GetallLife() const { return SumOverArmy(deployedArmy, &SpeciesStatistics::PartLife); }

NrbfGraph SavedSettings::ToNrbf() const {
    NrbfGraph graph;
    std::vector<const NrbfClass*> units;
    units.reserve(deployedArmy.size());
    // The unit records are created in the same graph before the root is built, because the root's
    // array member needs pointers to them.
    for (const DeployedUnit& unit : deployedArmy) units.push_back(unit.ToNrbf(graph));
    // These calls follow the declaration order of the fields, which is the order the file carries;
    // keep the two in step when adding a member.
    const NrbfClass* root = SaveFormat::Builder(graph, "SavedSettings")
                                .Int32("graphicQuality", graphicQuality)
                                .Single("audioVolume", audioVolume)
                                .SharedString("onlinePassworld", SaveFormat::Text(graph, onlinePassworld, ""))
                                .Int32("currentArmySlot", currentArmySlot)
                                .ClassArray("deployedArmy", "DeployedUnit", units)
                                .Single("musicVolume", musicVolume)
                                .Boolean("menuTutorialDone", menuTutorialDone)
                                .Boolean("ratedOnSteam", ratedOnSteam)
                                .Build();
    graph.SetRoot(root);
    return graph;
}

Result<SavedSettings> SavedSettings::FromNrbf(const NrbfGraph& graph) {
    auto root = SaveFormat::RootRecord(graph, "SavedSettings");
    if (!root) return Fail(root.error());
    const NrbfClass& record = **root;
    // The default object supplies the fallbacks: a record without "musicVolume" ends up with 0.4
    // and one without "graphicQuality" with -1.
    SavedSettings settings;
    settings.graphicQuality = record.GetInt32("graphicQuality", settings.graphicQuality);
    settings.audioVolume = record.GetSingle("audioVolume", settings.audioVolume);
    settings.onlinePassworld = SaveFormat::ReadText(record, "onlinePassworld", settings.onlinePassworld);
    settings.currentArmySlot = record.GetInt32("currentArmySlot", settings.currentArmySlot);
    // ReadItems keeps the file's order, which is the placement order DropUnownedUnits relies on to
    // drop the earliest copies first.
    for (const NrbfClass* unit : SaveFormat::ReadItems(record, "deployedArmy", "DeployedUnit")) {
        settings.deployedArmy.push_back(DeployedUnit::FromNrbf(*unit));
    }
    settings.musicVolume = record.GetSingle("musicVolume", settings.musicVolume);
    settings.menuTutorialDone = record.GetBoolean("menuTutorialDone", settings.menuTutorialDone);
    settings.ratedOnSteam = record.GetBoolean("ratedOnSteam", settings.ratedOnSteam);
    return settings;
}

}  // namespace bw
