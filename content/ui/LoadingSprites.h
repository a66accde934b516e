// The loading panel's animations, drawn from code: a ring of dots chasing round, three bouncing
// balls, and a spinning arc.
#pragma once

#include "game/shell/LoadingSpriteArray.h"

#include <vector>

namespace bw::ui {

// Three sets of ten frames each, white on clear (the panel's image tints them).
std::vector<LoadingSpriteArray> MakeLoadingSprites();

}  // namespace bw::ui
