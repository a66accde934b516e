#include "engine/platform/SystemInfo.h"

namespace bw {

namespace {
std::string& Name() {
    static std::string name = "Null Device (headless)";
    return name;
}
}  // namespace

std::string SystemInfo::graphicsDeviceName() { return Name(); }
void SystemInfo::SetGraphicsDeviceName(std::string name) { Name() = std::move(name); }

}  // namespace bw
