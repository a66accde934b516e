#include "content/ContentRegistration.h"

namespace bw {

void RegisterAllContent() {
    static bool done = false;
    if (done) return;
    done = true;
}

}  // namespace bw
