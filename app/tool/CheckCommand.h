// `brawlwood-tool check DIR`: tells whether the progress file of a save folder passes its digest,
// that is, whether the game will load it or reject it.
#pragma once

#include <CLI/CLI.hpp>

namespace bw::tool {

void AddCheckCommand(CLI::App& tool);

}  // namespace bw::tool
