#include "content/ContentRegistration.h"

#include "content/battlefields/Battlefields.h"
#include "content/headquarters/HeadquartersScene.h"
#include "content/species/SpeciesCatalogue.h"
#include "content/ui/CanvasResource.h"

namespace bw {

void RegisterAllContent() {
    // Each registration replaces what its name held, so a second call changes nothing.
    species::SpeciesCatalogue::Register();
    ui::Register();  // the start screen and start-up scene hold build indices 0 and 1
    battlefields::Register();
    headquarters::Register();
}

}  // namespace bw
