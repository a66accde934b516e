/*
 * Content is registered before the World is made; the services are then provided to that World.
 */
#include "content/GameBoot.h"

#include "content/ContentRegistration.h"
#include "game/ProvideGameServices.h"

namespace bw {

std::unique_ptr<World> BootGame(WorldOptions options) {
    RegisterAllContent();
    auto world = std::make_unique<World>(options);
    ProvideGameServices(*world);
    return world;
}

}  // namespace bw
