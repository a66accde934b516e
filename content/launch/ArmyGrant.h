// Putting an army into the save: the animals granted where the save lacks copies, and the army
// deployed in the standard formation. The quick way into a battle and the simulator both use it.
#pragma once

#include "game/catalogue/Animal.h"

#include <string>
#include <vector>

namespace bw::launch {

// The five animals the first-army chooser grants: seagull, seagull/goose, crow, chicken/flamingo
// and barn owl.
const std::vector<Animal>& StarterArmy();

// Adds the copies of `army` the save does not own yet, then makes `army` the deployment, unit i at
// the standard formation's offset i of n. Needs the save loaded; false with `error` set otherwise.
bool GrantAndDeploy(const std::vector<Animal>& army, std::string& error);

}  // namespace bw::launch
