#include "game/catalogue/Catalogue.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"

namespace bw {

namespace {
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
    auto* cache = world.AddSystem<CatalogueCache>();
    if (TheBuilder()) cache->rows = TheBuilder()();
    else Debug::LogError("No species catalogue has been registered");
    return cache->rows;
}

}  // namespace bw
