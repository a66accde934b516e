#include "app/sim/BattleDriver.h"

#include "content/ContentRegistration.h"
#include "content/GameBoot.h"
#include "content/field/FieldScene.h"
#include "content/launch/ArmyGrant.h"
#include "content/launch/MenuButton.h"
#include "content/missions/CampaignMissions.h"
#include "content/scenes/SessionObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/battle/CTools.h"
#include "game/control/GameplayCamera.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/modes/CampaignMode.h"
#include "game/modes/LevelStarter.h"
#include "game/modes/LevelStarterRandom.h"
#include "game/modes/SandboxLevel.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>

namespace bw::sim {

namespace {

constexpr const char* kStartScene = "sim-start";
// Game seconds allowed for the mission button to bring up the battle (the button waits 0.5 s, the
// loading routine fades and loads in a few more).
constexpr float kOpeningLimit = 60.0f;
// Game seconds allowed after the result for the payout, the save and the result panel.
constexpr float kClosingLimit = 60.0f;

BattleDriver::Totals g_totals;

bool Stopping() { return BattleDriver::stopRequested && BattleDriver::stopRequested(); }

using Clock = std::chrono::steady_clock;

// Steps the world until `done` answers true or `limit` game seconds have passed; false on the limit.
bool StepUntil(World& world, float step, float limit, const std::function<bool()>& done) {
    const float start = Time::time();
    const auto wallStart = Clock::now();
    bool reached = done();
    while (!reached && Time::time() - start < limit && !Stopping()) {
        world.Step(step);
        reached = done();
    }
    g_totals.gameSeconds += static_cast<double>(Time::time() - start);
    g_totals.wallSeconds += std::chrono::duration<double>(Clock::now() - wallStart).count();
    return reached;
}

Routine LoadSave(PersistenData* store, bool* done) {
    co_await store->LoadAll();
    *done = true;
}

std::vector<std::string> SceneNames(bool realMaps) {
    std::vector<std::string> names;
    for (std::string_view map : PlacerStateTypeNames) {
        const bool own = realMaps && SceneManager::HasScene(map);
        names.emplace_back(own ? std::string(map) : std::string(field::kFieldSceneName));
    }
    return names;
}

int CountEnemies(const std::vector<Ondata>& waves) {
    int n = 0;
    for (const Ondata& wave : waves) n += static_cast<int>(wave.enemyAnimals.size());
    return n;
}

}  // namespace

void BattleDriver::Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAllContent();
    field::Register();
    SceneManager::RegisterScene(kStartScene, [](Scene&) { scenes::CreateSessionObjects(); });
}

BattleDriver::Totals BattleDriver::totals() { return g_totals; }

BattleResult BattleDriver::Run(const BattleSetup& setup) {
    Prepare();
    BattleResult result;
    result.mode = setup.mode;
    result.seed = setup.seed;
    result.mission = setup.mode == SimMode::campaign ? setup.mission : setup.mode == SimMode::random ? 0 : -1;
    const auto wallStart = Clock::now();
    // Before anything can read or write a file: the battle's save is the only place it touches.
    Paths::SetPersistentDataPath(setup.dataDir);
    const auto fail = [&](std::string why) {
        // Cut short by a signal, a battle is reported with what it had, not as one that cannot be played.
        if (Stopping())
            result.interrupted = true;
        else
            result.error = std::move(why);
        result.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
        return result;
    };

    std::optional<SandboxLevelData> level;
    if (setup.mode == SimMode::sandbox) {
        auto read = PersistenData::ReadLevelRecord(setup.levelFile);
        if (!read) return fail("the custom level file " + setup.levelFile + " cannot be read: " + read.error());
        level = std::move(read).value();
    }
    const missions::CampaignMission* mission = nullptr;
    if (setup.mode == SimMode::campaign) {
        mission = missions::FindCampaignMission(setup.mission);
        if (!mission) return fail("there is no campaign mission " + std::to_string(setup.mission));
    }

    WorldOptions options;
    options.seed = setup.seed;
    options.headless = true;
    const std::unique_ptr<World> booted = BootGame(options);
    World& world = *booted;
    GameplayCamera::autoplay = setup.autoplay;
    // Nothing is drawn headless; the culling still runs (the animation level of detail reads it),
    // but the per-item draw lists would only be built to be thrown away.
    if (NullRenderBackend* null = RenderSystem::Instance().nullBackend()) null->SetRecordItems(false);
    const float step = setup.step;

    // The start scene, and the save loaded as the headquarters would load it.
    SceneManager::LoadScene(kStartScene);
    world.Step(step);
    PersistenData* store = PersistenData::instance();
    CTools* tools = CTools::instance();
    if (!store || !tools) return fail("the session objects are missing");
    bool loaded = false;
    store->StartCoroutine(LoadSave(store, &loaded));
    if (!StepUntil(world, step, kOpeningLimit, [&] { return loaded; }) || !PersistenData::gameData ||
        !PersistenData::settings)
        return fail("the save could not be loaded");

    if (!setup.army.empty() && !launch::GrantAndDeploy(setup.army, result.error)) return fail(result.error);
    if (PersistenData::settings->deployedArmy.empty())
        return fail("no army is deployed: give --army, or a data folder whose save deploys one");
    GameData& progress = *PersistenData::gameData;
    if (setup.progress) {
        progress.CampaignProgresses(*setup.progress);
    } else if (mission && progress.CampaignProgresses() < mission->levelIndex) {
        // The mission is played even where the save has not reached it yet: as the newest one.
        progress.CampaignProgresses(mission->levelIndex);
    }
    result.progressBefore = progress.CampaignProgresses();
    result.spBefore = progress.SP;
    const int32_t killsBefore = progress.Kills;
    result.allies = static_cast<int>(PersistenData::settings->deployedArmy.size());
    tools->maps = SceneNames(setup.realMaps);

    // The mission button, shown and pressed.
    LevelStarter* button = nullptr;
    switch (setup.mode) {
        case SimMode::campaign: {
            button = launch::MakeMenuButton<LevelStarter>("MissionButton");
            missions::ConfigureLevelStarter(*mission, *button);
            break;
        }
        case SimMode::random: {
            auto* random = launch::MakeMenuButton<LevelStarterRandom>("RandomMissionButton");
            random->levelIndex = 1;  // available from the first day; a random mission itself counts as 0
            button = random;
            break;
        }
        case SimMode::sandbox: {
            auto* entry = launch::MakeMenuButton<SandboxLevel>("SandboxLevelEntry");
            button = entry;
            break;
        }
    }
    button->gameObject()->SetActive(true);
    if (auto* entry = dynamic_cast<SandboxLevel*>(button)) {
        entry->SetLevelData(*level);
        entry->PlayLevel();
    } else {
        button->PressButton();
    }
    result.map = std::string(PlacerStateTypeName(button->map));
    const std::string scene = LevelStarter::GetSceneName(button->map);
    result.scene = scene;

    Ref<CampaignMode> mode;
    const bool opened = StepUntil(world, step, kOpeningLimit, [&] {
        if (!mode) mode = FindObjectOfType<CampaignMode>();
        return mode && CTools::fightStarted;
    });
    if (!opened) return fail("the battle did not open on the scene \"" + scene + "\"");
    result.waves = static_cast<int>(GameModeManager::waves.size());
    result.enemies = CountEnemies(GameModeManager::waves);

    const bool decided = StepUntil(world, step, setup.timeLimit + 1.0f, [&] {
        return !mode || mode->resultDecided || Time::time() - mode->fightStartTime >= setup.timeLimit;
    });
    if (!mode) return fail("the battle mode went away before the result");
    result.durationSeconds = Time::time() - mode->fightStartTime;
    result.wavesReached = std::min(Ondata::currentWave + 1, result.waves);
    result.alliesLeft = AnimalPlacer::CountAliveUnits(factionType::ally);
    result.enemiesLeft = AnimalPlacer::CountAliveUnits(factionType::enemy);
    if (Stopping()) {
        result.interrupted = true;  // the numbers above are the battle's when it was stopped
    } else if (!decided || !mode->resultDecided) {
        result.timeout = true;
    } else {
        StepUntil(world, step, kClosingLimit, [&] { return !mode || AnimalPlacer::gameEnded; });
        result.won = mode && mode->haveWon;
        result.spPaid = mode ? mode->prize : 0;
        result.interrupted = Stopping();  // perhaps before the payout was saved
    }
    if (PersistenData::gameData) {
        result.kills = PersistenData::gameData->Kills - killsBefore;
        result.progressAfter = PersistenData::gameData->CampaignProgresses();
        result.spAfter = PersistenData::gameData->SP;
    }
    // The SP and progress above are the game's; whether they reached the disk is told apart.
    if (PersistenData::savePending) result.saveError = PersistenData::saveFailure;
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    return result;
}

}  // namespace bw::sim
