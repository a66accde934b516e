/*
 * Reads the system's local time, unless an override shared by the whole process is set;
 * StaticReset drops that override.
 */
#include "engine/platform/LocalDate.h"

#include "engine/core/StaticReset.h"

#include <ctime>

namespace bw {

namespace {
std::optional<LocalDate>& Override() {
    static std::optional<LocalDate> value;
    return value;
}
const bool g_reset = StaticReset::Register("LocalDate", [] { Override().reset(); });
}  // namespace

LocalDate LocalDate::Now() {
    (void)g_reset;
    if (Override()) return *Override();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void LocalDate::SetOverride(std::optional<LocalDate> date) { Override() = date; }

}  // namespace bw
