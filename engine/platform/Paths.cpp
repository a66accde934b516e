/*
 * Picks the data folder afresh on each call, from the override if it isn't empty and otherwise
 * from the environment.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>

namespace bw {

namespace {
std::string& Override() {
    static std::string path;
    return path;
}
// A variable that is set but empty counts as unset and falls through to the next choice.
std::string FromEnvironment() {
    if (const char* dir = std::getenv("BRAWLWOOD_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brawlwood";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brawlwood";
    return "./brawlwood-data";
}
}  // namespace

std::string Paths::persistentDataPath() { return Override().empty() ? FromEnvironment() : Override(); }

// Trailing slashes go but a lone one stays: "/data//" becomes "/data", while "/" remains the root.
void Paths::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    Override() = std::move(path);
}

std::string Paths::Combine(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

}  // namespace bw
