// Where the game keeps its files: the persistent data directory (saves, custom levels, preferences).
// Chosen once: --data-dir, else BRAWLWOOD_DATA_DIR, else $XDG_DATA_HOME/brawlwood, else ~/.local/share/brawlwood.
#pragma once

#include <string>

namespace bw {

class Paths {
public:
    static std::string persistentDataPath();
    // An explicit folder (from --data-dir or a test); empty goes back to the environment's choice.
    static void SetPersistentDataPath(std::string path);
    // Joins with '/', the separator the game's own paths use.
    static std::string Combine(const std::string& a, const std::string& b);
};

}  // namespace bw
