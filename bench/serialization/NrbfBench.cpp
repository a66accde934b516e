// Writing and reading a record holding an array of 1,000 small class instances, the shape of a saved army.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/serialization/NrbfClassBuilder.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace bw {
namespace {

// The benchmark names below spell out 1000, so they have to change along with this value.
constexpr int kUnits = 1000;
constexpr const char* kLibrary = "Brawlwood, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Builds the same graph on each call. The units come first because the root record's array is made
// from pointers to them.
NrbfGraph BuildArmy() {
    NrbfGraph graph;
    std::vector<const NrbfClass*> units;
    units.reserve(kUnits);
    for (int i = 0; i < kUnits; ++i) {
        // Unit 36, for example, gets bodyID 1, headID 7, posX 18 and posZ 6. As 35 is a multiple
        // of 7, headID takes only the values 0, 7, 14, 21 and 28.
        units.push_back(NrbfClassBuilder(graph, "DeployedUnit", kLibrary)
                            .Int32("bodyID", i % 35)
                            .Int32("headID", (i * 7) % 35)
                            .Single("posX", static_cast<float>(i) * 0.5f)
                            .Single("posY", 0.0f)
                            .Single("posZ", static_cast<float>(i % 10))
                            .Build());
    }
    graph.SetRoot(NrbfClassBuilder(graph, "SavedSettings", kLibrary)
                      .Int32("graphicQuality", -1)
                      .ClassArray("deployedArmy", "DeployedUnit", units)
                      .Single("musicVolume", 0.4f)
                      .Build());
    return graph;
}

// The graph is built once outside the loop, so only writing it, and freeing the stream at the end
// of each pass, is timed.
void BM_NrbfWriteArrayOf1000Instances(benchmark::State& state) {
    const NrbfGraph graph = BuildArmy();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto stream = NrbfWriter::Write(graph);
        if (!stream.ok()) {
            // SkipWithError does not leave the loop by itself, so the return is needed.
            state.SkipWithError(stream.error().c_str());
            return;
        }
        bytes = stream->size();
        benchmark::DoNotOptimize(stream->data());
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
    // Each pass writes the same graph, so the last size times the iterations gives the total.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_NrbfWriteArrayOf1000Instances);

void BM_NrbfReadArrayOf1000Instances(benchmark::State& state) {
    // Written once before timing starts; a failure here skips the benchmark before anything is
    // read.
    const auto stream = NrbfWriter::Write(BuildArmy());
    if (!stream.ok()) {
        state.SkipWithError(stream.error().c_str());
        return;
    }
    for (auto _ : state) {
        // The graph lives for one pass, so the time includes destroying it as well as reading it.
        auto graph = NrbfReader::Read(*stream);
        if (!graph.ok()) {
            state.SkipWithError(graph.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(graph->root());
    }
    state.SetItemsProcessed(state.iterations() * kUnits);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream->size()));
}
BENCHMARK(BM_NrbfReadArrayOf1000Instances);

}  // namespace
}  // namespace bw
