// The player's local calendar date and time (custom levels are stamped with it).
#pragma once

#include <optional>
#include <string>

namespace bw {

struct LocalDate {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static LocalDate Now();
    // Fixes the clock for tests; nullopt goes back to the system clock.
    static void SetOverride(std::optional<LocalDate> date);
};

}  // namespace bw
