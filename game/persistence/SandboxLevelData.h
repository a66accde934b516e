// A custom level: enemy waves fought one after another on a chosen map with a chosen music track.
// One level per file in the custom_levels folder, named after its author and its name.
#pragma once

#include "engine/platform/LocalDate.h"
#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Result.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PlacerStateType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class SandboxLevelData {
public:
    SandboxLevelData() = default;
    // Made by this build: not uploaded, and it needs this game's version.
    SandboxLevelData(std::string author, uint64_t ownerID, std::string levelName, std::string date, PlacerStateType map,
                     int32_t music_index, std::vector<Ondata> waves);

    // Members in the order the file carries them.
    std::string author = "Unknown";
    uint64_t ownerID = 0;
    std::string levelName = "Unknown";
    std::string date = "1/1/2000";  // of the last save, as MM/dd/yyyy
    PlacerStateType map = PlacerStateType::desert;
    int32_t music_index = -1;    // -1: random music
    std::vector<Ondata> ondate;  // the waves in fighting order
    bool uploaded = false;
    int32_t gameVersionNeeded = 3;

    // The most a level may ask for: far beyond the editor's 20 waves of 15 and a random mission's
    // 4 waves of at most 1,000, and few enough that the battle stays within memory (every unit costs
    // some tens of kilobytes while it fights).
    static constexpr int32_t maxWaves = 1000;
    static constexpr int32_t maxEnemiesPerWave = 5000;
    static constexpr int32_t maxEnemies = 10000;
    // Why the level asks for more than those limits allow, or nothing when it does not.
    std::optional<std::string> SizeProblem() const;

    // The version of the game this build is; levels made with a later one cannot be played.
    static int32_t runningGameVersion();

    static std::string MakeFileName(std::string_view author, std::string_view levelName);
    std::string fileName() const { return MakeFileName(author, levelName); }
    // The name of the level's preview image.
    std::string fileImage() const;
    // A date as the date member stores it.
    static std::string DateText(const LocalDate& date);

    // The SP figure shown for the level: the lives of all its enemies over 350.
    int32_t GetRewardSP() const;
    // Author, date, wave count and reward on four lines, in the current language.
    std::string GetLevelInfoText() const;
    bool IsPlayable() const { return runningGameVersion() >= gameVersionNeeded; }

    NrbfGraph ToNrbf() const;
    // Members the record lacks keep their defaults; a level beyond the size limits is refused.
    static Result<SandboxLevelData> FromNrbf(const NrbfGraph& graph);

    friend bool operator==(const SandboxLevelData&, const SandboxLevelData&) = default;
};

}  // namespace bw
