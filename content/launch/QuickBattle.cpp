/*
 * Starts a chosen battle from a scene of its own, with no menu in between. RegisterQuickBattle
 * stores the request in a scene callback; when the scene is built, that callback creates the
 * session objects and a QuickBattleStarter, whose coroutine loads the save, deploys the starter
 * army where needed, and builds and presses the button for the requested kind. Crowd battles go
 * through MakeCrowdArmies and a level made in memory instead of one read from a file.
 */
#include "content/launch/QuickBattle.h"

#include "content/launch/ArmyGrant.h"
#include "content/launch/MenuButton.h"
#include "content/missions/CampaignMissions.h"
#include "content/scenes/SessionObjects.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "game/modes/LevelStarter.h"
#include "game/modes/LevelStarterRandom.h"
#include "game/modes/SandboxLevel.h"
#include "game/catalogue/Catalogue.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SandboxLevelData.h"

#include <memory>
#include <random>
#include <utility>

namespace bw::launch {

namespace {

class QuickBattleStarter : public Component {
public:
    QuickBattleStarter() = default;
    QuickBattleStarter(const QuickBattleStarter&) = default;

    QuickBattleRequest request;

protected:
    // The request is assigned only after AddComponent returns, so it is read from here on and not
    // in the constructor.
    void Start() override { StartCoroutine(Open()); }

private:
    Routine Open() {
        PersistenData* store = PersistenData::instance();
        if (!store) co_return;
        co_await store->LoadAll();
        if (!PersistenData::settings || !PersistenData::gameData) {
            Debug::LogError("The save could not be loaded; no battle is started.");
            co_return;
        }
        if (PersistenData::myAnimals.empty() || PersistenData::settings->deployedArmy.empty()) {
            // A player who owns no animal (a first run, or a progress file rejected) or deploys none:
            // the army the first-army chooser would grant.
            std::string error;
            if (!GrantAndDeploy(StarterArmy(), error)) {
                Debug::LogError("The starter army could not be deployed: " + error);
                co_return;
            }
            PersistenData::SaveData();
        }
        switch (request.kind) {
            case QuickBattleKind::mission: {
                const missions::CampaignMission* mission = missions::FindCampaignMission(request.mission);
                if (!mission) {
                    Debug::LogError("There is no campaign mission " + std::to_string(request.mission) + ".");
                    co_return;
                }
                LevelStarter* button = MakeMenuButton<LevelStarter>("MissionButton");
                // The day's data goes in while the button is still inactive, so it is complete
                // before SetActive shows it.
                missions::ConfigureLevelStarter(*mission, *button);
                button->gameObject()->SetActive(true);
                button->PressButton();
                break;
            }
            case QuickBattleKind::random: {
                auto* button = MakeMenuButton<LevelStarterRandom>("RandomMissionButton");
                button->levelIndex = 1;  // open from the first day
                button->gameObject()->SetActive(true);  // showing it draws the enemy army
                button->PressButton();
                break;
            }
            case QuickBattleKind::level: {
                const std::optional<SandboxLevelData> level = PersistenData::ReadLevelFile(request.levelFile);
                if (!level) {
                    Debug::LogError("The custom level cannot be read: " + request.levelFile);
                    co_return;
                }
                if (!level->IsPlayable()) {
                    Debug::LogError("The custom level needs a newer version of the game: " + request.levelFile);
                    co_return;
                }
                auto* entry = MakeMenuButton<SandboxLevel>("SandboxLevelEntry");
                entry->gameObject()->SetActive(true);
                entry->SetLevelData(*level);
                entry->PlayLevel();
                break;
            }
            case QuickBattleKind::crowd:
                PlayCrowd();
                break;
        }
    }

    // Replaces the deployment with the crowd's allies, even if the save already had an army, and
    // puts the enemies into a level of a single wave.
    void PlayCrowd() const {
        const CrowdArmies armies = MakeCrowdArmies(request.perSide);
        std::string error;
        // No species in the catalogue or a perSide below 1 gives empty armies, which stop here
        // before GrantAndDeploy runs.
        if (armies.allies.empty() || !GrantAndDeploy(armies.allies, error)) {
            Debug::LogError("The crowd battle's army could not be deployed: " + error);
            return;
        }
        PersistenData::SaveData();
        Ondata wave;
        wave.enemyDeployment = ArmyPlaceType::standard;
        wave.enemyAnimals = armies.enemies;
        const SandboxLevelData level("bench", 0, "crowd", "01/01/2024", PlacerStateType::forrest, 0, {wave});
        auto* entry = MakeMenuButton<SandboxLevel>("SandboxLevelEntry");
        entry->gameObject()->SetActive(true);
        entry->SetLevelData(level);
        entry->PlayLevel();
    }
};

}  // namespace

CrowdArmies MakeCrowdArmies(int perSide) {
    CrowdArmies armies;
    const auto species = static_cast<int32_t>(Catalogue::animals().size());
    if (species <= 0 || perSide <= 0) return armies;
    // The fixed seed makes the picks repeat. The standard fixes the generator's sequence but
    // leaves the distribution's method to the library, so another toolchain may give other armies.
    std::mt19937 pick(2024);
    // Both bounds are inclusive, hence species - 1; the check above keeps the range from becoming
    // 0 to -1.
    std::uniform_int_distribution<int32_t> any(0, species - 1);
    for (auto* side : {&armies.allies, &armies.enemies}) {
        for (int i = 0; i < perSide; ++i) {
            // One generator runs on through both sides, body before head. With perSide 200 the
            // allies take the first 400 picks and the enemies the next 400, so a new perSide
            // changes the enemies too.
            const int32_t body = any(pick);
            side->push_back({body, any(pick)});
        }
    }
    return armies;
}

void RegisterQuickBattle(QuickBattleRequest request) {
    // The callback shares ownership of the request, which so outlives this call, and copies it out
    // each time the scene is built.
    auto shared = std::make_shared<QuickBattleRequest>(std::move(request));
    SceneManager::RegisterScene(kQuickBattleScene, [shared](Scene&) {
        scenes::CreateSessionObjects();
        GameObject::Create("QuickBattle")->AddComponent<QuickBattleStarter>()->request = *shared;
    });
}

}  // namespace bw::launch
