// Every battle map loads as a scene with its anchors facing each other over open, solid ground.
#include "content/ContentRegistration.h"
#include "content/battlefields/Battlefields.h"
#include "content/species/SpeciesCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/PlacerStateType.h"
#include "support/HeadlessWorld.h"
#include "support/StandIns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bw {
namespace {

class BattlefieldScene : public test::WorldTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Saved before the registrations below, so that TearDown can put the shared builder back
        // for the next test.
        previousCatalogue_ = Catalogue::builder();
        // The map alone: no mode controller placing armies or making a camera.
        world.world().Provide<ModeControllerFactory, test::StandInModeControllers>();
        RegisterAllContent();
        species::SpeciesCatalogue::Register();
    }
    void TearDown() override { Catalogue::SetBuilder(previousCatalogue_); }

    std::string MapName() const { return std::string(PlacerStateTypeName(static_cast<PlacerStateType>(GetParam()))); }

    // The ground under a point: the first static collider a ray straight down meets, skipping `skip`.
    static bool GroundUnder(Vector3 point, RaycastHit& ground, const Transform* skip = nullptr) {
        // The ray starts 3 above the point and is 8 long, so it ends 5 below: a point at height 0
        // is probed from 3 down to -5. Hits are tried in the order RaycastAll returns them. When
        // nothing is left after skipping, `ground` stays as the caller passed it and must not be
        // read.
        for (const RaycastHit& hit : Physics::RaycastAll(Ray(point + Vector3(0.0f, 3.0f, 0.0f), Vector3::down), 8.0f)) {
            if (skip && hit.collider->transform()->IsChildOf(skip)) continue;
            ground = hit;
            return true;
        }
        return false;
    }

    // Local points of a placement box the armies can stand on: its corners, edges and middle, and
    // every unit of every formation at a few army sizes.
    static std::vector<Vector3> PlacementPoints() {
        // The limits are half sizes, since the factors below run from -1 to 1. placeLimitsY is the
        // depth and goes on the local z axis.
        const auto lx = static_cast<float>(AnimalPlacer::placeLimitsX);
        const auto ly = static_cast<float>(AnimalPlacer::placeLimitsY);
        std::vector<Vector3> points;
        // Five by five factors give 25 points, with the box's corners among them.
        for (float fx : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
            for (float fz : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) points.emplace_back(fx * lx, 0.0f, fz * ly);
        // Starts at 1, so formation value 0 is left out. Each formation adds 1 + 5 + 12 + 30 + 45
        // = 93 points; a new formation is covered as soon as ArmyPlaceTypeCount grows.
        for (int f = 1; f < ArmyPlaceTypeCount; ++f)
            for (int n : {1, 5, 12, 30, 45})
                for (int i = 0; i < n; ++i)
                    points.push_back(AnimalPlacer::GetFormationOffset(static_cast<ArmyPlaceType>(f), i, n));
        return points;
    }

private:
    Catalogue::Builder previousCatalogue_;
};

// Goes from the scene's look to its anchors, then the ground, and last a unit placed on it. The
// early checks are assertions where later lines dereference the result, so a map without anchors
// stops here with its name.
TEST_P(BattlefieldScene, LoadsWithFacingAnchorsOverOpenGroundAndAUnitStaysStoodOnIt) {
    ASSERT_TRUE(SceneManager::HasScene(MapName()));
    ASSERT_TRUE(SceneManager::LoadScene(MapName()));
    world.Step();
    world.Step();

    // The map's own look, and no camera of its own: the placer brings the battle camera.
    EXPECT_TRUE(Camera::allCameras().empty()) << MapName() << " has a camera";
    ASSERT_NE(RenderSettings::active(), nullptr) << MapName() << " has no sky";
    bool sun = false;
    // One directional light with shadows is enough; other lights may be present with or without
    // them.
    for (const Light* light : Light::allLights())
        sun = sun || (light->type == LightType::Directional && light->shadows != LightShadows::None);
    EXPECT_TRUE(sun) << MapName() << " has no sun casting shadows";
    ASSERT_NE(CTools::instance(), nullptr);

    const std::vector<BattlefieldManager*> managers = FindObjectsOfType<BattlefieldManager>();
    ASSERT_EQ(managers.size(), 1u) << MapName();
    const BattlefieldManager& manager = *managers.front();
    EXPECT_EQ(manager.gameObject()->name(), "BattlefieldManager");
    ASSERT_TRUE(manager.armyPos1 && manager.armyPos2) << MapName();
    const Transform& first = *manager.armyPos1;
    const Transform& second = *manager.armyPos2;
    const Vector3 across = second.position() - first.position();
    // Each box reaches placeLimitsY from its anchor towards the other, so the distance has to
    // exceed twice that.
    EXPECT_GT(across.magnitude(), 2.0f * static_cast<float>(AnimalPlacer::placeLimitsY))
        << "the two placement boxes must not overlap";
    // Both directions have length one, so the dot product is the cosine of the angle between them:
    // above 0.99 allows about 8 degrees off. The 0.999 for the up axes below allows about 2.5.
    EXPECT_GT(Vector3::Dot(first.forward(), across.normalized()), 0.99f) << "armyPos1 faces armyPos2";
    EXPECT_GT(Vector3::Dot(second.forward(), -across.normalized()), 0.99f) << "armyPos2 faces armyPos1";
    EXPECT_GT(Vector3::Dot(first.up(), Vector3::up), 0.999f);
    EXPECT_GT(Vector3::Dot(second.up(), Vector3::up), 0.999f);

    // Open, level ground under both boxes and along the field between them.
    std::vector<Vector3> world_points;
    for (const Transform* anchor : {&first, &second}) {
        for (const Vector3& local : PlacementPoints())
            world_points.push_back(anchor->position() + local.x * anchor->right() + local.z * anchor->forward());
    }
    // Nine points from anchor to anchor. 0.125 is exact in binary, so t reaches 1.0 without
    // rounding and the second anchor itself is sampled.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) world_points.push_back(first.position() + across * t);
    int missing = 0;
    for (const Vector3& p : world_points) {
        RaycastHit ground;
        const bool hit = GroundUnder(p, ground);
        // Level means within 0.15 of the first anchor's height, also for points around the second
        // one. With that anchor at 0, ground at 0.1 passes and a prop's top at 0.5 counts as
        // missing. `hit` is tested first because `ground` holds a result only then.
        if (!hit || std::fabs(ground.point.y - first.position().y) > 0.15f) {
            // Each miss is counted but only the first five are spelled out, so a map with a large
            // hole doesn't flood the log; the total follows below.
            if (++missing <= 5)
                ADD_FAILURE() << MapName() << ": no level ground at " << p.x << ", " << p.z
                              << (hit ? " (something at height " + std::to_string(ground.point.y) + ")" : "");
        }
    }
    EXPECT_EQ(missing, 0) << MapName() << ": of " << world_points.size() << " points";

    // Whatever is knocked out of the fight comes down on something: ground, a sea floor, or a floor
    // far below a map in the sky.
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees make a full circle of radius 100 around the origin. Step 3 is
        // 90 degrees, giving (100, 100, 0). From height 100 a ray of 1000 reaches down to -900, so
        // even a floor far below is found.
        const float a = static_cast<float>(i) * 30.0f * Mathf::Deg2Rad;
        const Vector3 above(std::sin(a) * 100.0f, 100.0f, std::cos(a) * 100.0f);
        RaycastHit landing;
        EXPECT_TRUE(Physics::Raycast(above, Vector3::down, landing, 1000.0f))
            << MapName() << ": the fallen drop for ever at " << above.x << ", " << above.z;
    }

    // A unit at the enemy box's far corner stays stood on the ground.
    AnimalBody* unit = CTools::MegerAnimal(0, 1);
    ASSERT_NE(unit, nullptr);
    const auto lx = static_cast<float>(AnimalPlacer::placeLimitsX);
    const auto ly = static_cast<float>(AnimalPlacer::placeLimitsY);
    // The second anchor faces the first, so going against its forward leads to the back edge of
    // its box, the side away from the other army.
    const Vector3 corner = second.position() + lx * second.right() - ly * second.forward();
    unit->transform()->SetPositionAndRotation(corner, second.rotation());
    unit->Setfaction(factionType::enemy);
    // Two seconds give a unit time to sink, slide or tip off the ground. Height and sideways drift
    // are then checked apart, with 0.1 allowed for the first and less than 1 for the second.
    world.StepSeconds(2.0f);
    const Vector3 now = unit->transform()->position();
    EXPECT_NEAR(now.y, corner.y, 0.1f) << MapName();
    EXPECT_LT((Vector3(now.x, 0.0f, now.z) - Vector3(corner.x, 0.0f, corner.z)).magnitude(), 1.0f) << MapName();
    RaycastHit ground;
    // The unit's own colliders are skipped; the ray starts above it and could otherwise report the
    // unit as its own ground.
    ASSERT_TRUE(GroundUnder(now, ground, unit->transform())) << MapName();
    EXPECT_NEAR(ground.point.y, corner.y, 0.15f) << MapName();
    EXPECT_EQ(ground.rigidbody(), nullptr) << "the ground is static";
}

// Checks the area units are confined to, from both sides: it must be large enough for every
// sampled army position, and small enough that its border still lies on ground.
TEST_P(BattlefieldScene, ItsPlaygroundHoldsBothArmiesAndEndsWhereTheGroundStillIs) {
    ASSERT_TRUE(SceneManager::LoadScene(MapName()));
    world.Step();
    world.Step();
    const BattlefieldManager* manager = BattlefieldManager::Current();
    ASSERT_NE(manager, nullptr) << MapName();
    const Playground& ground = manager->playground;
    ASSERT_TRUE(ground.bounded) << MapName();
    for (const Transform* anchor : {manager->armyPos1.get(), manager->armyPos2.get()}) {
        for (const Vector3& local : PlacementPoints()) {
            const Vector3 p = anchor->position() + local.x * anchor->right() + local.z * anchor->forward();
            EXPECT_TRUE(ground.Contains(p)) << MapName() << ": the army stands off the field at " << p.x << ", " << p.z;
        }
    }
    // The edge itself is on level ground: where a unit stops, it still stands on the map.
    const float height = manager->armyPos1->position().y;
    // Counts edge samples without ground at the first anchor's height, over all areas of the
    // playground together.
    int missing = 0;
    for (const Playground::Area& area : ground.areas) {
        // Nine steps along each of four sides, so 36 samples per area, with each corner taken
        // twice. halfSize.y is the extent along world z. For a half size of (20, 10), fx = 0.5 and
        // fz = -1 give the offsets (10, -10) on one side and (-20, 5) on another.
        for (float fx = -1.0f; fx <= 1.0f; fx += 0.25f) {
            for (float fz : {-1.0f, 1.0f}) {
                for (const Vector3 p : {area.centre + Vector3(fx * area.halfSize.x, 0.0f, fz * area.halfSize.y),
                                        area.centre + Vector3(fz * area.halfSize.x, 0.0f, fx * area.halfSize.y)}) {
                    // Unlike GroundUnder, which stops at its first accepted hit, any hit at the
                    // right height will do.
                    bool level = false;
                    // Props may stand on the edge; under them there is ground all the same.
                    for (const RaycastHit& h :
                         Physics::RaycastAll(Ray(Vector3(p.x, height + 3.0f, p.z), Vector3::down), 8.0f))
                        level = level || std::fabs(h.point.y - height) < 0.15f;
                    // The count goes up only when the sample isn't level, because && skips the
                    // increment otherwise; the first three are reported by position.
                    if (!level && ++missing <= 3)
                        ADD_FAILURE() << MapName() << ": no ground at the edge at " << p.x << ", " << p.z;
                }
            }
        }
    }
    EXPECT_EQ(missing, 0) << MapName();
}

INSTANTIATE_TEST_SUITE_P(AllMaps, BattlefieldScene, ::testing::Range(0, PlacerStateTypeCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(PlacerStateTypeName(static_cast<PlacerStateType>(param.param)));
                         });

using BattlefieldRegistry = test::WorldTest;

// Covers both ends of the valid range: the count itself is the first value past the last map, and
// -1 lies just below the first. Building either has to return quietly and leave the world without
// a manager or a controller.
TEST_F(BattlefieldRegistry, EveryMapIsASceneAndAValueThatIsNoMapBuildsNothing) {
    RegisterAllContent();
    for (std::string_view name : PlacerStateTypeNames) EXPECT_TRUE(SceneManager::HasScene(name)) << name;
    battlefields::Build(static_cast<PlacerStateType>(PlacerStateTypeCount));
    battlefields::Build(static_cast<PlacerStateType>(-1));
    // Objects made by Build would have had a frame to come up before the searches below.
    world.Step();
    EXPECT_EQ(FindObjectOfType<BattlefieldManager>(), nullptr);
    EXPECT_EQ(FindObjectOfType<CTools>(), nullptr);
}

}  // namespace
}  // namespace bw
