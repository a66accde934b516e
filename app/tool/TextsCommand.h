// `brawlwood-tool texts`: prints the compiled text tables of one language or all six.
#pragma once

#include <CLI/CLI.hpp>

namespace bw::tool {

void AddTextsCommand(CLI::App& tool);

}  // namespace bw::tool
