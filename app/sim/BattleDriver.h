// Plays one battle headless through the game's own flow: a start scene with the session objects,
// the save loaded from the data folder, a mission button pressed, the battle scene loaded, and the
// world stepped at a fixed rate until the mode has decided and paid out. Shared by brawlwood-sim
// and its benchmark.
#pragma once

#include "app/sim/BattleResult.h"
#include "app/sim/BattleSetup.h"

namespace bw::sim {

class BattleDriver {
public:
    // Registers the content and connects the game's systems; once per process, before any Run.
    static void Prepare();

    // One battle in a World of its own (seeded with setup.seed) on the save in setup.dataDir. The
    // save is changed as the game would change it: the army granted and deployed, SP paid,
    // progress raised. A battle that cannot be played comes back with `error` set.
    static BattleResult Run(const BattleSetup& setup);

    // Game seconds stepped and wall seconds spent stepping, over every Run so far; the
    // benchmark's measure.
    struct Totals {
        double gameSeconds = 0.0;
        double wallSeconds = 0.0;
    };
    static Totals totals();

    // Asked between frames; once it answers true the battle stops and comes back with an error
    // (the simulator sets it on Ctrl+C so that its temporary save is still removed).
    static inline bool (*stopRequested)() = nullptr;
};

}  // namespace bw::sim
