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
#include "game/persistence/PersistenData.h"

#include <memory>
#include <utility>

namespace bw::launch {

namespace {

class QuickBattleStarter : public Component {
public:
    QuickBattleStarter() = default;
    QuickBattleStarter(const QuickBattleStarter&) = default;

    QuickBattleRequest request;

protected:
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
        }
    }
};

}  // namespace

void RegisterQuickBattle(QuickBattleRequest request) {
    auto shared = std::make_shared<QuickBattleRequest>(std::move(request));
    SceneManager::RegisterScene(kQuickBattleScene, [shared](Scene&) {
        scenes::CreateSessionObjects();
        GameObject::Create("QuickBattle")->AddComponent<QuickBattleStarter>()->request = *shared;
    });
}

}  // namespace bw::launch
