/*
 * Reads a file into memory, decodes it into an object graph and prints that graph as text or JSON.
 * Exit code 2 means the file could not be read, 1 that its bytes could not be decoded. The helper
 * that flattens messages to one line is also used by the check command.
 */
#include "app/tool/DumpCommand.h"

#include "engine/core/Debug.h"
#include "engine/serialization/NrbfReader.h"
#include "game/persistence/RecordDump.h"
#include "game/persistence/SaveFormat.h"

#include <iostream>
#include <memory>

namespace bw::tool {

namespace {

// A dump looks at any stream, not only the game's; it is still read with the reader's limits.
constexpr std::size_t kMaxDumpBytes = 64u << 20;

struct DumpOptions {
    std::string file;
    bool json = false;
};

void RunDump(const DumpOptions& options) {
    Debug::SetConsoleEnabled(false);
    auto bytes = SaveFormat::ReadFileBytes(options.file, kMaxDumpBytes);
    if (!bytes) {
        std::cerr << "brawlwood-tool dump: " << OneLine(bytes.error()) << "\n";
        throw CLI::RuntimeError(2);
    }
    NrbfReadOptions read;
    // The same limit, 67108864 bytes, applies to reading the file and to decoding it; were this
    // one lower, a file accepted above could be refused here for its size.
    read.maxStreamBytes = kMaxDumpBytes;
    read.allowCycles = true;
    auto graph = NrbfReader::Read(*bytes, read);
    if (!graph) {
        std::cerr << "brawlwood-tool dump: " << OneLine(options.file)
                  << " is not a readable MS-NRBF stream: " << OneLine(graph.error()) << "\n";
        throw CLI::RuntimeError(1);
    }
    std::cout << (options.json ? RecordDump::Json(*graph) : RecordDump::Text(*graph));
}

}  // namespace

std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast keeps UTF-8 bytes from 0x80 up from counting as negative and being blanked.
        // DEL, 0x7F, lies outside the low range and needs its own test.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return out;
}

void AddDumpCommand(CLI::App& tool) {
    auto options = std::make_shared<DumpOptions>();
    CLI::App* dump = tool.add_subcommand(
        "dump",
        "Decode an MS-NRBF stream (a save or level file, or any other) into its objects: class names, "
        "member names and types, values; the game's records are also shown typed");
    dump->add_option("FILE", options->file, "The file to decode")->required();
    dump->add_flag("--json", options->json, "Print one JSON object instead of text");
    dump->callback([options] { RunDump(*options); });
}

}  // namespace bw::tool
