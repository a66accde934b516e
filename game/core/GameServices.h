// How one layer of the game reaches a service that a layer above it provides through the World
// (a unit asking the battle camera whom the player controls, a menu asking the host for an advert).
// Every service interface names itself in `kServiceName`; a lookup of one that nobody provides is
// logged as an error once per World and answers null, so callers go on without it.
#pragma once

#include "engine/core/World.h"

#include <string_view>

namespace bw {

namespace detail {
// Logs that the service is missing, once per World and name.
void ReportMissingService(World& world, std::string_view name);
}  // namespace detail

template <class I>
I* GameService() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    I* service = world->Service<I>();
    if (!service) detail::ReportMissingService(*world, I::kServiceName);
    return service;
}

// A service that exists only in some scenes (the headquarters' menus): null, silently, elsewhere.
template <class I>
I* SceneService() {
    World* world = World::TryCurrent();
    return world ? world->Service<I>() : nullptr;
}

}  // namespace bw
