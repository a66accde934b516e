// Connects the game's subsystems where one calls into another that is built on top of it (a unit's
// kill reaching the progress record, the pause rules asking for the game mode). The executables call
// it once at start-up; tests that need the real connections call it too.
#pragma once

namespace bw {
void ConnectGameSystems();
}
