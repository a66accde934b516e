/*
 * Keeps a process-wide list of named reset functions, which RunAll calls in the order their names
 * were first registered.
 */
#include "engine/core/StaticReset.h"

#include <utility>
#include <vector>

namespace bw {

namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
};
// The list is created on the first call, so files can register while their globals are
// initialised, in whatever order that happens.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

bool StaticReset::Register(std::string name, std::function<void()> reset) {
    for (auto& e : Entries()) {
        if (e.name == name) {  // a header included in many files registers once
            e.reset = std::move(reset);
            return true;
        }
    }
    Entries().push_back({std::move(name), std::move(reset)});
    return true;
}

void StaticReset::RunAll() {
    for (auto& e : Entries()) e.reset();
}

}  // namespace bw
