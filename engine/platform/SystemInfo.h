// Facts about the machine the game runs on, as the render back end reports them.
#pragma once

#include <string>
#include <string_view>

namespace bw {

class SystemInfo {
public:
    static std::string graphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);  // the back end's own name for its device
    // A memory figure of this process in kB from /proc/self/status ("VmRSS": resident now, "VmHWM":
    // the most it has been); -1 where the system has none.
    static long processStatusKb(std::string_view field);
};

}  // namespace bw
