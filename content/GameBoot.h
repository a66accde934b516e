// A World started as the game starts one: every piece of content registered (once per process) and
// every service of the game provided. The game, the simulator and the tests of whole battles use it.
#pragma once

#include "engine/core/World.h"

#include <memory>

namespace bw {

std::unique_ptr<World> BootGame(WorldOptions options = {});

}  // namespace bw
