// A tester's reset of the key-value preferences with R, in the components that offer it. Only a debug
// build has it: a player pressing R in a release build loses nothing.
#pragma once

namespace bw {

// Call once a frame from the owner's Update.
void DebugWipeOnR();

}  // namespace bw
