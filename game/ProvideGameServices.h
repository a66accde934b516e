// The services each layer of the game offers the layers below it, handed to a new World. Everything
// that starts the game (the game itself, the simulator, the tests of whole battles) goes through here,
// so no part of the game runs with a seam left open.
#pragma once

namespace bw {

class World;

void ProvideGameServices(World& world);

}  // namespace bw
