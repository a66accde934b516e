// `brawlwood-tool levels DIR [--json]`: lists the custom level files of a levels folder as the
// game's level list would read them, and which of them cannot be read.
// `brawlwood-tool level export NAME DIR` / `level import FILE` [--data-dir DIR]: moves a level between
// data folders as the game's share and import do.
#pragma once

#include <CLI/CLI.hpp>

namespace bw::tool {

void AddLevelsCommand(CLI::App& tool);
void AddLevelCommand(CLI::App& tool);

}  // namespace bw::tool
