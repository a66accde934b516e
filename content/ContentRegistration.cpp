#include "content/ContentRegistration.h"

#include "content/species/SpeciesCatalogue.h"

namespace bw {

void RegisterAllContent() {
    static bool done = false;
    if (done) return;
    done = true;
    species::SpeciesCatalogue::Register();
}

}  // namespace bw
