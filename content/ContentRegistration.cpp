#include "content/ContentRegistration.h"

#include "content/preview/PreviewSkirmish.h"
#include "content/species/SpeciesCatalogue.h"

namespace bw {

void RegisterAllContent() {
    static bool done = false;
    if (done) return;
    done = true;
    species::SpeciesCatalogue::Register();
    preview::PreviewSkirmish::Register();
}

}  // namespace bw
