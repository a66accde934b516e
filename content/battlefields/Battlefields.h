// The sixteen battle maps, one scene per PlacerStateType, each registered under the map's name.
// Every map puts the armies' anchors on the same footprint: armyPos1 at (0, 0, -kArmyGap) facing +z,
// armyPos2 at (0, 0, +kArmyGap) facing -z (content/battlefields/MapKit.h).
#pragma once

#include "game/persistence/PlacerStateType.h"

namespace bw::battlefields {

void Register();

// Builds the map into the active scene: the session objects, the ground, props, sun, sky and the
// "BattlefieldManager" with both anchors. Does nothing for a value that is not a map.
void Build(PlacerStateType map);

}  // namespace bw::battlefields
