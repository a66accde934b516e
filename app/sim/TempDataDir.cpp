/*
 * Makes a uniquely named folder with mkdtemp and deletes it on destruction. If creation fails the
 * path stays empty, which callers must check, and clearing and deletion then do nothing.
 */
#include "app/sim/TempDataDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bw::sim {

TempDataDir::TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brawlwood-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempDataDir::~TempDataDir() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDataDir::Clear() const {
    if (path_.empty()) return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) std::filesystem::remove_all(entry, ec);
}

}  // namespace bw::sim
