// brawlwood-tool: inspects and checks the game's files. One subcommand per file beside this one.
#include "app/tool/CatalogueCommand.h"
#include "app/tool/CheckCommand.h"
#include "app/tool/DumpCommand.h"
#include "app/tool/LevelsCommand.h"
#include "app/tool/TextsCommand.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App tool{"Inspects and checks Brawlwood Club's files", "brawlwood-tool"};
    tool.require_subcommand(1);
    bw::tool::AddTextsCommand(tool);
    bw::tool::AddDumpCommand(tool);
    bw::tool::AddCheckCommand(tool);
    bw::tool::AddLevelsCommand(tool);
    bw::tool::AddLevelCommand(tool);
    bw::tool::AddCatalogueCommand(tool);
    CLI11_PARSE(tool, argc, argv);
    return 0;
}
