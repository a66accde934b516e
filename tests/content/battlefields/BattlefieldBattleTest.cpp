// A real battle on a real map: the mode controller lands on the map's BattlefieldManager, places
// both armies at its anchors, and the fight that follows stays on the map's ground.
#include "content/ContentRegistration.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "game/modes/ModeScene.h"
#include "game/persistence/PlacerStateType.h"

#include <cmath>

namespace bw {
namespace {

class BattlefieldBattle : public test::ModeScene {};

TEST_F(BattlefieldBattle, ACampaignFightOnTheIslandPlacesBothArmiesAtTheAnchorsAndKeepsThemOnTheSand) {
    RegisterAllContent();
    DeployArmy(animalName::boar, 4);
    GameModeManager::gameMode = GameModeType::Campaign;
    GameModeManager::playerSpawnPos = 0;
    GameModeManager::waves = {Wave(animalName::wolf, 5, ArmyPlaceType::spear)};
    Ondata::currentWave = 0;
    const std::string map(PlacerStateTypeName(PlacerStateType::island));
    ASSERT_TRUE(SceneManager::LoadScene(map));
    world.Step(kDt);
    world.Step(kDt);

    auto* manager = FindObjectOfType<BattlefieldManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->gameObject()->GetComponent<CampaignMode>(), nullptr) << "the mode controller is attached";
    ASSERT_TRUE(StepUntil([] { return CTools::fightStarted; }, 10.0f)) << "the fight opens";
    const std::vector<AnimalBody*> allies = Living(factionType::ally);
    const std::vector<AnimalBody*> enemies = Living(factionType::enemy);
    ASSERT_EQ(allies.size(), 4u);
    ASSERT_EQ(enemies.size(), 5u);
    for (const AnimalBody* unit : allies)
        EXPECT_LT(Vector3::Distance(unit->transform()->position(), manager->armyPos1->position()), 14.0f);
    for (const AnimalBody* unit : enemies)
        EXPECT_LT(Vector3::Distance(unit->transform()->position(), manager->armyPos2->position()), 14.0f);

    // Let them fight a while: the living keep their footing on the island.
    world.StepSeconds(8.0f, kDt);
    int standing = 0;
    for (const auto& unit : CTools::aliveAnimals) {
        if (!unit || !unit->isAlive()) continue;
        ++standing;
        const Vector3 p = unit->transform()->position();
        EXPECT_NEAR(p.y, 0.0f, 0.2f);
        // The first static collider under it (the units themselves all move on bodies).
        float ground = -1000.0f;
        for (const RaycastHit& hit : Physics::RaycastAll(Ray(p + Vector3::up * 3.0f, Vector3::down), 6.0f)) {
            if (hit.rigidbody()) continue;
            ground = hit.point.y;
            break;
        }
        EXPECT_NEAR(ground, 0.0f, 0.05f) << "a living unit at " << p.x << ", " << p.z << " has no sand under it";
    }
    EXPECT_GT(standing, 0);
    for (const LogRecord& record : world.log().Records())
        EXPECT_NE(record.level, LogLevel::Error) << record.message;
}

}  // namespace
}  // namespace bw
