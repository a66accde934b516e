/*
 * Fetches the menu state that belongs to the current World.
 */
#include "game/headquarters/MenuState.h"

#include "engine/core/World.h"

namespace bw {

MenuState& Menus() { return World::Current().State<MenuState>(); }

}  // namespace bw
