// `brawlwood-tool levels DIR [--json]`: lists the custom level files of a levels folder as the
// game's level list would read them, and which of them cannot be read.
#pragma once

#include <CLI/CLI.hpp>

namespace bw::tool {

void AddLevelsCommand(CLI::App& tool);

}  // namespace bw::tool
