/*
 * Runs a BattlefieldManager in a headless world to pin down two of its duties. Adding the
 * component hands it to the registered mode controller factory, which here runs a callback the
 * test supplies. Army anchors are looked up by spawn position, and the player's and the enemy's
 * lookups must give opposite ones.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/BattlefieldManager.h"
#include "support/HeadlessWorld.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class Battlefield : public test::WorldTest {};

// Stands in for the mode controller the modes attach.
class ModeStandIn : public Component {};

TEST_F(Battlefield, TheSceneGetsItsModeControllerOnTheSameObject) {
    int attached = 0;
    auto* modes = world.world().Provide<ModeControllerFactory, test::StandInModeControllers>();
    modes->attach = [&attached](BattlefieldManager& field) {
        ++attached;
        field.gameObject()->AddComponent<ModeStandIn>();
    };
    GameObject* o = world.Spawn("Battlefield");
    // No step is run before the checks, so the callback must fire inside AddComponent itself.
    o->AddComponent<BattlefieldManager>();
    EXPECT_EQ(attached, 1);
    EXPECT_NE(o->GetComponent<ModeStandIn>(), nullptr);

    modes->attach = nullptr;
    EXPECT_NE(world.Spawn("Bare")->AddComponent<BattlefieldManager>(), nullptr) << "no mode, no controller";
}

TEST_F(Battlefield, TheInvertedSideSwapsTheArmies) {
    auto* field = world.Spawn("Battlefield")->AddComponent<BattlefieldManager>();
    field->armyPos1 = world.Spawn("armyPos1", field->gameObject())->transform();
    field->armyPos2 = world.Spawn("armyPos2", field->gameObject())->transform();
    struct Case {
        int playerSpawnPos;
        const char* player;
        const char* enemy;
    };
    const Case cases[] = {{0, "armyPos1", "armyPos2"}, {1, "armyPos2", "armyPos1"}};
    for (const Case& c : cases) {
        EXPECT_EQ(field->PlayerArmyAnchor(c.playerSpawnPos)->gameObject()->name(), c.player) << c.playerSpawnPos;
        EXPECT_EQ(field->EnemyArmyAnchor(c.playerSpawnPos)->gameObject()->name(), c.enemy) << c.playerSpawnPos;
    }
    // Position 1 maps the player to armyPos2, so this lookup meets the destroyed anchor. The test
    // does not clear the field, so the manager has to notice that the object is gone.
    Object::Destroy(field->armyPos2->gameObject());
    world.Step();
    EXPECT_EQ(field->PlayerArmyAnchor(1), nullptr) << "a removed anchor reads as none";
}

}  // namespace
}  // namespace bw
