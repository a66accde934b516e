// A data folder of the simulator's own below the system's temporary folder, removed with everything
// in it when the object goes, so a run without --data-dir leaves no files behind.
#pragma once

#include <string>

namespace bw::sim {

class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::string& path() const { return path_; }
    // Empties the folder, for a run that must start from a fresh save.
    void Clear() const;

private:
    std::string path_;
};

}  // namespace bw::sim
