// The flat battle scene: the mode's controller is attached with both anchors in place, and the
// anchors face each other far enough apart for both placement boxes.
#include "content/field/FieldScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/battle/BattlefieldManager.h"
#include "game/deployment/AnimalPlacer.h"
#include "support/HeadlessWorld.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace bw::field {
namespace {

class FieldScene : public test::WorldTest {};

TEST_F(FieldScene, AttachesTheModeWithBothAnchorsFacingEachOther) {
    Register();
    int attached = 0;
    bool anchorsSet = false;
    world.world().Provide<ModeControllerFactory, test::StandInModeControllers>()->attach =
        [&](BattlefieldManager& manager) {
            ++attached;
            anchorsSet = manager.armyPos1 && manager.armyPos2;
        };
    ASSERT_TRUE(SceneManager::LoadScene(kFieldSceneName));
    world.Step();
    EXPECT_EQ(attached, 1);
    EXPECT_TRUE(anchorsSet) << "the mode was attached before the anchors were set";

    auto* manager = FindObjectOfType<BattlefieldManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "BattlefieldManager");
    Transform* a = manager->armyPos1.get();
    Transform* b = manager->armyPos2.get();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a, manager->transform()->Find("armyPos1"));
    EXPECT_EQ(b, manager->transform()->Find("armyPos2"));
    const Vector3 apart = b->position() - a->position();
    EXPECT_NEAR(apart.magnitude(), kAnchorDistance, 1e-3f);
    // Each anchor looks at the other one.
    EXPECT_GT(Vector3::Dot(a->forward(), apart.normalized()), 0.999f);
    EXPECT_GT(Vector3::Dot(b->forward(), (-apart).normalized()), 0.999f);
    // Both placement boxes (half-depth along the forward axis) fit between the anchors.
    EXPECT_GE(kAnchorDistance, 2.0f * static_cast<float>(AnimalPlacer::placeLimitsY));
}

}  // namespace
}  // namespace bw::field
