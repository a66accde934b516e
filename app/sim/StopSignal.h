// Ctrl+C and SIGTERM ask the simulator to stop: the battle under way ends at its next step with what
// it has so far, the series ends there, and the temporary save is still removed. A second signal
// while that stop is under way ends the process at once, for a step that does not end.
#pragma once

namespace bw::sim {

void InstallStopSignals();
bool StopRequested();
// The signal that asked, 0 while none has.
int StopSignalNumber();

}  // namespace bw::sim
