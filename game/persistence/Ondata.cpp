/*
 * Steps the shared wave index through a battle and converts a wave to and from its saved record.
 * Writing and reading must agree on the field and type names.
 */
#include "game/persistence/Ondata.h"

#include "engine/core/StaticReset.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/SaveFormat.h"

namespace bw {

namespace {
const bool g_reset = StaticReset::Register("Ondata", [] { Ondata::currentWave = 0; });
}  // namespace

bool Ondata::NextWave(std::span<const Ondata> waves) {
    (void)g_reset;
    // The index moves even when no wave is left: with two waves, 0 becomes 1 and gives true, then
    // 2 and gives false.
    ++currentWave;
    return currentWave >= 0 && static_cast<std::size_t>(currentWave) < waves.size();
}

bool Ondata::NextWave() { return NextWave(GameModeManager::waves); }

NrbfClass* Ondata::ToNrbf(NrbfGraph& graph) const {
    std::vector<const NrbfClass*> animals;
    animals.reserve(enemyAnimals.size());
    // The animals' records are made first, because the array below is built from pointers to them.
    for (const Animal& animal : enemyAnimals) animals.push_back(SaveFormat::WriteAnimal(graph, animal));
    return SaveFormat::Builder(graph, "Ondata")
        .ClassArray("enemyAnimals", "Animal", animals)
        .Enum("enemyDeployment", "ArmyPlaceType", static_cast<int32_t>(enemyDeployment))
        .Build();
}

Ondata Ondata::FromNrbf(const NrbfClass& record) {
    Ondata wave;
    for (const NrbfClass* animal : SaveFormat::ReadItems(record, "enemyAnimals", "Animal")) {
        wave.enemyAnimals.push_back(SaveFormat::ReadAnimal(animal));
    }
    wave.enemyDeployment =
        static_cast<ArmyPlaceType>(record.GetEnum("enemyDeployment", static_cast<int32_t>(wave.enemyDeployment)));
    return wave;
}

}  // namespace bw
