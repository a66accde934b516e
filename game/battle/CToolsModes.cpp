// The session controller's reach into the headquarters' menus. (The generator for random enumeration
// values is the World's SessionRandom, game/core.)
#include "game/battle/CTools.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"

namespace bw {

void CTools::CloseAllMenus() {
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) headquarters->CloseAllMenus();
}

}  // namespace bw
