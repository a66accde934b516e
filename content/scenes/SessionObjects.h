// The objects every scene of the game carries: the session controller with its authored
// configuration, the event bus, the storage service and the shell's own services.
#pragma once

namespace bw::scenes {

// Creates them in the active scene. Later scenes' copies of the session controller and the
// storage service remove themselves, so every scene builder may call this.
void CreateSessionObjects();

}  // namespace bw::scenes
