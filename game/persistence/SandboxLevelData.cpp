/*
 * Builds custom levels, converts them to and from the saved object graph and works out the figures
 * and texts shown for them. Loading fills a default level member by member and checks its size
 * last, so a caller gets either a level within the limits or an error. Saving does not run that
 * check; SizeProblem is public for code that wants the answer beforehand.
 */
#include "game/persistence/SandboxLevelData.h"

#include "game/catalogue/SpeciesStatistics.h"
#include "game/core/GameServices.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveFormat.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>

namespace bw {

namespace {
constexpr std::string_view kUnknown = "Unknown";
constexpr std::string_view kFirstDate = "1/1/2000";
}  // namespace

// Takes the version from runningGameVersion, not from the member's default of 3, which is left for
// records that carry no version. The uploaded flag is not listed and so keeps its default, false.
SandboxLevelData::SandboxLevelData(std::string author_, uint64_t ownerID_, std::string levelName_, std::string date_,
                                   PlacerStateType map_, int32_t music_index_, std::vector<Ondata> waves)
    : author(std::move(author_)),
      ownerID(ownerID_),
      levelName(std::move(levelName_)),
      date(std::move(date_)),
      map(map_),
      music_index(music_index_),
      ondate(std::move(waves)),
      gameVersionNeeded(runningGameVersion()) {}

// The session controller's game version: the one this build's levels are stamped with.
int32_t SandboxLevelData::runningGameVersion() { return 4; }

// The author "me" and the level "hill" give "me_hill.bwc". A change to either member therefore
// changes what fileName returns.
std::string SandboxLevelData::MakeFileName(std::string_view author, std::string_view levelName) {
    return std::string(author) + "_" + std::string(levelName) + ".bwc";
}

std::string SandboxLevelData::fileImage() const { return PersistenData::onlineUsername + "_" + levelName + ".png"; }

// Pads to two and four digits: 7 March 2024 gives 03/07/2024. The default date, 1/1/2000, is not
// padded, so stored dates do not all have the same length.
std::string SandboxLevelData::DateText(const LocalDate& day) {
    return fmt::format("{:02}/{:02}/{:04}", day.month, day.day, day.year);
}

// Sums in 64 bits and divides once at the end, so fractions are lost only once: lives of 1,049 in
// all give 2. The clamp keeps the narrowing cast in range. Without the species service the figure
// is 0.
int32_t SandboxLevelData::GetRewardSP() const {
    SpeciesStatistics* species = GameService<SpeciesStatistics>();
    if (!species) return 0;
    int64_t life = 0;
    for (const Ondata& wave : ondate) {
        for (const Animal& animal : wave.enemyAnimals) life += species->PartLife(animal.bodyID, animal.headID);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(life / 350, INT32_MIN, INT32_MAX));
}

// Reports the first limit broken, with waves numbered from 1. The total needs its own test: three
// waves of 4,000 pass the limit for one wave, yet their 12,000 enemies exceed 10,000.
std::optional<std::string> SandboxLevelData::SizeProblem() const {
    if (ondate.size() > static_cast<size_t>(maxWaves)) {
        return fmt::format("it has {} waves; a level may have at most {}", ondate.size(), maxWaves);
    }
    size_t enemies = 0;
    for (size_t i = 0; i < ondate.size(); ++i) {
        const size_t inWave = ondate[i].enemyAnimals.size();
        if (inWave > static_cast<size_t>(maxEnemiesPerWave)) {
            return fmt::format("its wave {} has {} enemies; a wave may have at most {}", i + 1, inWave,
                               maxEnemiesPerWave);
        }
        enemies += inWave;
    }
    if (enemies > static_cast<size_t>(maxEnemies)) {
        return fmt::format("it has {} enemies in all; a level may have at most {}", enemies, maxEnemies);
    }
    return std::nullopt;
}

std::string SandboxLevelData::GetLevelInfoText() const {
    return Language::AuthorLabel() + ": " + author + "\n" + Language::DateLabel() + ": " + date + "\n" +
           Language::WavesLabel() + ": " + std::to_string(ondate.size()) + "\n" + Language::RewardLabel() + ": " +
           std::to_string(GetRewardSP()) + " SP";
}

NrbfGraph SandboxLevelData::ToNrbf() const {
    NrbfGraph graph;
    std::vector<const NrbfClass*> waves;
    waves.reserve(ondate.size());
    // The waves are created inside this graph before the root, because the root's array is built
    // from pointers to them. Their order is the fighting order.
    for (const Ondata& wave : ondate) waves.push_back(wave.ToNrbf(graph));
    const NrbfClass* root = SaveFormat::Builder(graph, "SandboxLevelData")
                                .SharedString("author", SaveFormat::Text(graph, author, kUnknown))
                                .UInt64("ownerID", ownerID)
                                .SharedString("levelName", SaveFormat::Text(graph, levelName, kUnknown))
                                .SharedString("date", SaveFormat::Text(graph, date, kFirstDate))
                                .Enum("map", "PlacerStateType", static_cast<int32_t>(map))
                                .Int32("music_index", music_index)
                                .ClassArray("ondate", "Ondata", waves)
                                .Boolean("uploaded", uploaded)
                                .Int32("gameVersionNeeded", gameVersionNeeded)
                                .Build();
    graph.SetRoot(root);
    return graph;
}

Result<SandboxLevelData> SandboxLevelData::FromNrbf(const NrbfGraph& graph) {
    auto root = SaveFormat::RootRecord(graph, "SandboxLevelData");
    if (!root) return Fail(root.error());
    const NrbfClass& record = **root;
    SandboxLevelData level;
    level.author = SaveFormat::ReadText(record, "author", level.author);
    level.ownerID = record.GetUInt64("ownerID", level.ownerID);
    level.levelName = SaveFormat::ReadText(record, "levelName", level.levelName);
    level.date = SaveFormat::ReadText(record, "date", level.date);
    // Any 32-bit number can be held by this enumeration, so an unknown map is kept as it is and
    // written back unchanged by ToNrbf.
    level.map = static_cast<PlacerStateType>(record.GetEnum("map", static_cast<int32_t>(level.map)));
    level.music_index = record.GetInt32("music_index", level.music_index);
    for (const NrbfClass* wave : SaveFormat::ReadItems(record, "ondate", "Ondata")) {
        level.ondate.push_back(Ondata::FromNrbf(*wave));
    }
    level.uploaded = record.GetBoolean("uploaded", level.uploaded);
    level.gameVersionNeeded = record.GetInt32("gameVersionNeeded", level.gameVersionNeeded);
    // Runs once the waves are read, since it counts them and their enemies.
    if (auto problem = level.SizeProblem()) return Fail(std::move(*problem));
    return level;
}

}  // namespace bw
