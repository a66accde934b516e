/*
 * Logs each missing service name once, remembering the reported names in the World's state.
 */
#include "game/core/GameServices.h"

#include "engine/core/Debug.h"

#include <set>
#include <string>

namespace bw::detail {

namespace {
struct ReportedServices {
    // The transparent comparator lets contains take a string_view without building a string.
    std::set<std::string, std::less<>> names;
};
}  // namespace

void ReportMissingService(World& world, std::string_view name) {
    auto& reported = world.State<ReportedServices>().names;
    if (reported.contains(name)) return;
    reported.emplace(name);
    Debug::LogErrorf("No {} is provided; what needs it is skipped", name);
}

}  // namespace bw::detail
