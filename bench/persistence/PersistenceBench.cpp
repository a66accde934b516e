// A full save and a full load of a long-time player: 1,000 owned animals and a 40-unit deployment.
// The save includes both atomic file writes (flushed to disk), so it measures what the player waits for.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "game/core/EventManager.h"
#include "game/persistence/PersistenData.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace bw {
namespace {

constexpr int kOwned = 1000;
constexpr int kDeployed = 40;

// A data folder of its own, removed afterwards; the load's log lines stay off the console.
class ScratchData {
public:
    ScratchData()
        : dir_((std::filesystem::temp_directory_path() / ("brawlwood-bench-" + std::to_string(::getpid()))).string()) {
        std::filesystem::remove_all(dir_);
        Paths::SetPersistentDataPath(dir_);
        Debug::SetConsoleEnabled(false);
    }
    ~ScratchData() {
        Debug::SetConsoleEnabled(true);
        Paths::SetPersistentDataPath({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

private:
    std::string dir_;
};

void MakeLongTimePlayer() {
    PersistenData::settings = SavedSettings{};
    PersistenData::gameData = GameData{};
    for (int i = 0; i < kOwned; ++i) PersistenData::myAnimals.emplace_back(i % 35, (i / 35) % 35, 1 + i % 4);
    for (int i = 0; i < kDeployed; ++i) {
        PersistenData::settings->deployedArmy.emplace_back(i % 35, (i * 3) % 35, static_cast<float>(i % 8) * 1.5f, 0.0f,
                                                           static_cast<float>(i / 8) * 2.0f);
    }
    PersistenData::gameData->SP = 123456;
}

void BM_FullSave(benchmark::State& state) {
    ScratchData scratch;
    World world;
    MakeLongTimePlayer();
    for (auto _ : state) {
        if (!PersistenData::SaveData()) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond);

void BM_FullLoad(benchmark::State& state) {
    ScratchData scratch;
    World world;
    MakeLongTimePlayer();
    if (!PersistenData::SaveData()) state.SkipWithError("the save failed");
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    auto* service = GameObject::Create("PersistenData")->AddComponent<PersistenData>();
    for (auto _ : state) {
        service->StartCoroutine(service->LoadAll());  // runs to its end at once: nothing in it waits
        if (PersistenData::myAnimals.size() != kOwned || PersistenData::settings->deployedArmy.size() != kDeployed) {
            state.SkipWithError("the load lost entries");
        }
    }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
