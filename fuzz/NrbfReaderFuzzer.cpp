// libFuzzer target: any bytes go into the NRBF reader. Whatever it accepts must write out, read back and
// write out again to the very same bytes; anything else is a bug worth a crash report.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace {

void CheckRoundTrip(std::span<const std::uint8_t> data, const bw::NrbfReadOptions& options) {
    const auto graph = bw::NrbfReader::Read(data, options);
    if (!graph.ok()) {
        if (graph.error().empty()) __builtin_trap();  // a refusal must say why
        return;
    }
    if (graph->root() == nullptr) __builtin_trap();
    // The reader takes some layouts the writer refuses to produce (a string in a class slot, say).
    const auto first = bw::NrbfWriter::Write(*graph);
    if (!first.ok()) return;
    const auto again = bw::NrbfReader::Read(*first, options);
    if (!again.ok()) __builtin_trap();
    const auto second = bw::NrbfWriter::Write(*again);
    if (!second.ok() || *second != *first) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckRoundTrip(bytes, bw::NrbfReadOptions{});
    bw::NrbfReadOptions cyclic;
    cyclic.allowCycles = true;
    CheckRoundTrip(bytes, cyclic);
    return 0;
}
