/*
 * Keeps one process-wide graphics device name, a headless placeholder until Window::Open replaces
 * it, and looks up figures in Linux's process status file.
 */
#include "engine/platform/SystemInfo.h"

#include <fstream>

namespace bw {

namespace {
std::string& Name() {
    static std::string name = "Null Device (headless)";
    return name;
}
}  // namespace

std::string SystemInfo::graphicsDeviceName() { return Name(); }
void SystemInfo::SetGraphicsDeviceName(std::string name) { Name() = std::move(name); }

long SystemInfo::processStatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon must follow the field directly, so "VmRS" does not match "VmRSS:"; stol then
        // skips the padding and stops before the unit.
        if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':') {
            try {
                return std::stol(line.substr(field.size() + 1));
            } catch (const std::exception&) {
                return -1;
            }
        }
    }
    return -1;
}

}  // namespace bw
