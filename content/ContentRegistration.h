// Registers every scene, template and resource the game ships with. The executables call it once.
#pragma once

namespace bw {
void RegisterAllContent();
}
