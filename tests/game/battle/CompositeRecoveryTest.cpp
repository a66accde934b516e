// Every body/head pairing must survive a ragdoll and stand up again without the physics blowing up:
// after recovery no collider moves faster than the ragdoll's speed guard allows.
#include "content/ContentRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "tests/game/battle/TestSpecies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bw {
namespace {

constexpr float kStep = 0.02f;
constexpr float kLongFrame = 0.1f;
constexpr float kSpeedGuard = 15.0f;
constexpr int kGrid = 6;  // units ragdolled together, 5 m apart on a 6 x 6 grid
constexpr size_t kBatch = kGrid * kGrid;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Spawns the pairings in batches, knocks each batch down at once, lets it get up, and reports every
// unit that did not come back animated, in its rest pose, slower than the guard.
void ExpectEveryPairingRecovers(test::HeadlessWorld& world, const std::vector<std::pair<int, int>>& pairings) {
    GameObject* ground = world.Spawn("ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({80, 1, 80});

    for (size_t first = 0; first < pairings.size(); first += kBatch) {
        std::vector<AnimalBody*> units;
        for (size_t i = first; i < pairings.size() && i < first + kBatch; ++i) {
            AnimalBody* unit = CTools::MegerAnimal(pairings[i].first, pairings[i].second);
            ASSERT_NE(unit, nullptr) << pairings[i].first << "/" << pairings[i].second;
            const auto slot = static_cast<float>(i - first);
            const float side = static_cast<float>(kGrid);
            unit->transform()->SetPosition(
                {std::fmod(slot, side) * 5.0f - 12.5f, unit->posy, std::floor(slot / side) * 5.0f - 12.5f});
            unit->Setfaction(factionType::ally);
            units.push_back(unit);
        }
        world.StepFrames(2, kStep);
        for (AnimalBody* unit : units) unit->EnableAnimationAndPlayIdle(true);
        // Long frames of several fixed steps each: the physics runs at its own rate, the rest of the
        // frame (drawing, overlays) less often.
        world.StepSeconds(1.0f, kLongFrame);
        for (AnimalBody* unit : units) {
            EXPECT_EQ(unit->LifeState, AnimalBody::LifeStateType::ragdolled) << unit->GetAnimalName();
        }
        world.StepSeconds(units.front()->ragdollDuration + units.front()->ragdollSmoothDuration - 0.9f, kLongFrame);
        world.StepFrames(10, kStep);  // a few steps on the movement body after standing up

        for (AnimalBody* unit : units) {
            const std::string who = unit->GetAnimalName();
            EXPECT_EQ(unit->LifeState, AnimalBody::LifeStateType::animated) << who;
            ASSERT_NE(unit->GetMovementBody(), nullptr) << who;
            EXPECT_LE(unit->GetMovementBody()->velocity().magnitude(), kSpeedGuard) << who;
            EXPECT_TRUE(Finite(unit->transform()->position())) << who;
            for (size_t c = 0; c < unit->currentColliders.size(); ++c) {
                const Collider* collider = unit->currentColliders[c].get();
                ASSERT_NE(collider, nullptr) << who;
                EXPECT_EQ(collider->attachedRigidbody(), unit->GetMovementBody()) << who << " " << collider->name();
                EXPECT_LT(Vector3::Distance(collider->transform()->localPosition(), unit->positionAndEuler[0][c]),
                          1e-3f)
                    << who << " " << collider->name();
            }
        }
        for (AnimalBody* unit : units) Object::Destroy(unit->gameObject());
        world.Step(kStep);
    }
}

class CompositeRecovery : public test::SpeciesTest {};

TEST_F(CompositeRecovery, EveryPairingOfSmallSpeciesStandsUpAgain) {
    Use({{.species = animalName::deer, .mass = 70, .scale = 1.2f, .bodyColliders = 2},
         {.species = animalName::crow, .mass = 8, .scale = 0.6f, .bodyColliders = 3},
         {.species = animalName::ant, .mass = 3, .scale = 0.5f, .bodyColliders = 1, .headCollider = false},
         {.species = animalName::elephant, .mass = 400, .scale = 1.8f, .bodyColliders = 3}});
    const int species[] = {0, 1, 3, 24};
    std::vector<std::pair<int, int>> pairings;
    for (int body : species) {
        for (int head : species) pairings.emplace_back(body, head);
    }
    ExpectEveryPairingRecovers(world, pairings);
}

// The game's own 35 species, all 1,225 pairings, once their content is registered.
TEST(GameSpecies, EveryCompositeStandsUpAgainAfterARagdoll) {
    RegisterAllContent();
    if (!Catalogue::HasBuilder()) GTEST_SKIP() << "no species content is registered in this build";
    test::HeadlessWorld world;
    std::vector<std::pair<int, int>> pairings;
    for (int body = 0; body < animalNameCount; ++body) {
        for (int head = 0; head < animalNameCount; ++head) pairings.emplace_back(body, head);
    }
    ExpectEveryPairingRecovers(world, pairings);
}

}  // namespace
}  // namespace bw
