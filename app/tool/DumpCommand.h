// `brawlwood-tool dump FILE [--json]`: decodes any MS-NRBF stream and prints its objects, with a
// save or level record of the game also shown as the game reads it.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace bw::tool {

void AddDumpCommand(CLI::App& tool);

// Text read from a file, fit for a one-line message: control characters become spaces.
std::string OneLine(std::string_view text);

}  // namespace bw::tool
