// `brawlwood-tool catalogue [--language NAME] [--json]`: every species with its template statistics,
// and every one of the 35 x 35 body/head composites with its display name, life, mass, rarity and
// attack power per element, as the game derives them.
#pragma once

#include <CLI/CLI.hpp>

namespace bw::tool {

void AddCatalogueCommand(CLI::App& tool);

}  // namespace bw::tool
