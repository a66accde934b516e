#include "content/ContentRegistration.h"

#include "content/battlefields/Battlefields.h"
#include "content/preview/PreviewSkirmish.h"
#include "content/species/SpeciesCatalogue.h"
#include "content/ui/CanvasResource.h"

namespace bw {

void RegisterAllContent() {
    // Each registration replaces what its name held, so a second call changes nothing.
    species::SpeciesCatalogue::Register();
    ui::Register();  // the start screen and start-up scene hold build indices 0 and 1
    preview::PreviewSkirmish::Register();
    battlefields::Register();
}

}  // namespace bw
