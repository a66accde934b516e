// The species in motion, through the real frame loop: the blow of every body brings every head
// where it can hit, and every one of the 1,225 composites ragdolls and gets up again in one piece.
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "tests/content/SpeciesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::ShippedSpecies;

std::string Pair(int b, int h) {
    return std::string(species::SpeciesTable::Rows()[static_cast<size_t>(b)].nameID) + " with the head of " +
           species::SpeciesTable::Rows()[static_cast<size_t>(h)].nameID;
}

// Poses the unit as its attack clip has it at `share` of the clip, and nothing else playing.
void PoseAttack(AnimalBody* unit, float share) {
    auto* anim = unit->GetComponent<Animation>();
    if (!anim) anim = unit->gameObject()->AddComponent<Animation>();
    anim->AddClip(unit->anim_attack, "attack");
    std::vector<std::string> names;
    for (const AnimationState& state : anim->states()) names.push_back(state.name());
    for (const std::string& name : names) anim->GetState(name)->SetEnabled(false);
    AnimationState* attack = anim->GetState("attack");
    attack->SetEnabled(true);
    attack->SetWeight(1.0f);
    attack->SetTime(share * attack->length());
    anim->Sample();
    attack->SetEnabled(false);
}

// The hit test runs at a fifth of the attack clip, round the head's attack point. By then every body
// has brought its head low enough, and far enough forward, to reach the smallest of its foes.
TEST_F(ShippedSpecies, TheBlowBringsEveryHeadWithinReach) {
    for (int b = 0; b < animalNameCount; ++b) {
        for (int h = 0; h < animalNameCount; ++h) {
            AnimalBody* unit = CTools::MegerAnimal(b, h);
            ASSERT_NE(unit, nullptr) << Pair(b, h);
            float chest = 0.0f;  // how far the body reaches forward at most: foes it finds stand against it
            for (const Collider* c : unit->currentColliders) {
                if (!c->transform()->IsChildOf(unit->GetSelectHead()->transform())) {
                    const PrimitiveShape shape = c->shape();
                    const float reach = shape.kind == PrimitiveShape::Kind::Box
                                            ? std::max({shape.size.x, shape.size.y, shape.size.z}) * 0.5f
                                            : std::max(shape.radius, shape.height * 0.5f);
                    chest = std::max(chest, unit->transform()->InverseTransformPoint(c->worldCenter()).z + reach);
                }
            }
            PoseAttack(unit, 0.2f);
            const Vector3 blow =
                unit->transform()->InverseTransformPoint(unit->GetSelectHead()->attackPoint->position());
            // The hit capsule runs from 0.9 below the attack point to 0.6 above it; it must cross the
            // band from 0.2 to 1.0 where every animal has a part to hit.
            EXPECT_GE(blow.y + 0.6f, 0.2f) << Pair(b, h) << " strikes under the ground at " << blow.y;
            EXPECT_LE(blow.y - 0.9f, 1.0f) << Pair(b, h) << " strikes over every head at " << blow.y;
            EXPECT_GE(blow.z, 0.15f) << Pair(b, h) << " does not strike ahead";
            EXPECT_LE(blow.z, 2.0f) << Pair(b, h) << " strikes beyond the foe it has found";
            if (b == h) {
                EXPECT_GE(blow.y, 0.05f) << Pair(b, h);
                EXPECT_LE(blow.y, 1.3f) << Pair(b, h);
                EXPECT_GE(blow.z, 0.3f) << Pair(b, h);
                EXPECT_LE(blow.z, chest + 1.1f) << Pair(b, h) << " strikes beyond the foe it has found";
            }
            Object::Destroy(unit->gameObject());
        }
        world.Step(1.0f / 60.0f);
    }
}

// Every collider of a unit, and where its centre started.
struct Watched {
    AnimalBody* unit = nullptr;
    int body = 0, head = 0;
    Vector3 start;
    float top = 0.0f;  // highest collider centre before the fall
};

// One body species with each of the 35 heads, side by side; together the cases cover all 1,225.
class SpeciesRagdoll : public ShippedSpecies, public ::testing::WithParamInterface<int> {};

TEST_P(SpeciesRagdoll, EveryHeadOnThisBodyRagdollsAndGetsUpInOnePiece) {
    GameObject* ground = world.Spawn("ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    constexpr float kDt = 1.0f / 30.0f;
    constexpr float kGap = 7.0f;

    const int b = GetParam();
    std::vector<Watched> units;
    for (int h = 0; h < animalNameCount; ++h) {
        Watched w{CTools::MegerAnimal(b, h),
                  b,
                  h,
                  {kGap * static_cast<float>(h % 7), 0, kGap * static_cast<float>(h / 7)},
                  0};
        ASSERT_NE(w.unit, nullptr) << Pair(b, h);
        w.unit->transform()->SetPosition(w.start);
        units.push_back(w);
    }
    world.StepFrames(2, kDt);
    for (Watched& w : units) {
        for (const auto& c : w.unit->currentColliders) w.top = std::max(w.top, c->worldCenter().y);
        w.unit->EnableAnimationAndPlayIdle(true);
    }
    const float ragdoll = units.front().unit->ragdollDuration;
    const float back = ragdoll + units.front().unit->ragdollSmoothDuration;
    // While limp: nothing sinks through the ground, is flung up or flies off.
    bool flungApart = false;
    for (float t = 0.0f; t < ragdoll - 0.2f && !flungApart; t += kDt) {
        world.Step(kDt);
        for (const Watched& w : units) {
            ASSERT_EQ(w.unit->LifeState, AnimalBody::LifeStateType::ragdolled) << Pair(w.body, w.head);
            for (const auto& c : w.unit->currentColliders) {
                const Vector3 p = c->worldCenter();
                const Vector3 off = p - w.start;
                const bool apart =
                    !std::isfinite(p.x) || p.y < -0.3f || p.y > w.top + 0.6f || std::hypot(off.x, off.z) > 4.5f;
                EXPECT_FALSE(apart) << Pair(w.body, w.head) << ": '" << c->gameObject()->name() << "' at "
                                    << p.ToString() << " after " << t << " s";
                flungApart = flungApart || apart;
            }
        }
    }
    ASSERT_FALSE(flungApart);
    world.StepSeconds(back - ragdoll + 0.5f, kDt);
    for (const Watched& w : units) {
        AnimalBody* u = w.unit;
        EXPECT_EQ(u->LifeState, AnimalBody::LifeStateType::animated) << Pair(w.body, w.head);
        EXPECT_NE(u->GetMovementBody(), nullptr) << Pair(w.body, w.head);
        for (size_t i = 0; i < u->currentColliders.size(); ++i) {
            const Collider* c = u->currentColliders[i].get();
            ASSERT_NE(c, nullptr);
            EXPECT_LT((c->transform()->localPosition() - u->positionAndEuler[0][i]).magnitude(), 1e-3f)
                << Pair(w.body, w.head) << " '" << c->gameObject()->name() << "' is not back in its rest pose";
            const Rigidbody* body = c->attachedRigidbody();
            if (body) {
                EXPECT_LE(body->velocity().magnitude(), 15.0f) << Pair(w.body, w.head);
                EXPECT_LE(body->angularVelocity().magnitude(), 15.0f) << Pair(w.body, w.head);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllBodies, SpeciesRagdoll, ::testing::Range(0, animalNameCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(species::SpeciesTable::Rows()[static_cast<size_t>(param.param)].nameID);
                         });

}  // namespace
}  // namespace bw
