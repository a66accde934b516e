/*
 * Serves the species rows, built once per World by a registered builder and cached there. The
 * builder itself outlives Worlds, so a new World builds its own rows on first use.
 */
#include "game/catalogue/Catalogue.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"

#include <algorithm>

namespace bw {

namespace {
// A function-local static is made on first use, so registering during static initialisation does
// not depend on file order.
Catalogue::Builder& TheBuilder() {
    static Catalogue::Builder builder;
    return builder;
}

struct CatalogueCache : EngineSystem {
    std::vector<AnimalStruct> rows;
};
}  // namespace

void Catalogue::SetBuilder(Builder builder) { TheBuilder() = std::move(builder); }
bool Catalogue::HasBuilder() { return static_cast<bool>(TheBuilder()); }
Catalogue::Builder Catalogue::builder() { return TheBuilder(); }

const std::vector<AnimalStruct>& Catalogue::animals() {
    World& world = World::Current();
    if (auto* cache = world.GetSystem<CatalogueCache>()) return cache->rows;
    // The cache is added before the builder runs and stays even when there is none: a builder
    // registered later does not fill this World's rows.
    auto* cache = world.AddSystem<CatalogueCache>();
    if (TheBuilder()) cache->rows = TheBuilder()();
    else Debug::LogError("No species catalogue has been registered");
    return cache->rows;
}

const AnimalStruct& Catalogue::Row(int index) {
    // Static, so the returned reference stays valid after the call.
    static const AnimalStruct empty;
    const auto& rows = animals();
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        Debug::LogErrorf("No species {} in the catalogue", index);
        return empty;
    }
    return rows[static_cast<size_t>(index)];
}

// A fusion adds 1 to both rarities, capped at 8: 2 and 3 give 6, 4 and 5 give 8.
int Catalogue::Rarity(int index1, int index2) {
    const int r1 = Row(index1).rarity;
    if (index1 == index2) return r1;
    return std::min(r1 + Row(index2).rarity + 1, 8);
}

}  // namespace bw
