// brawlwood-tool: inspects and checks the game's files. One subcommand per file beside this one.
#include "app/tool/TextsCommand.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App tool{"Inspects and checks Brawlwood Club's files", "brawlwood-tool"};
    tool.require_subcommand(1);
    bw::tool::AddTextsCommand(tool);
    CLI11_PARSE(tool, argc, argv);
    return 0;
}
