/*
 * Checks how AnimationManager chooses between playing a clip continuously and posing the bones at
 * intervals, depending on the distance to the camera. A test places a unit, steps the world so
 * that the manager can decide, and then reads flagstate (true while sampled), updateTime (when it
 * decides next) and the state of the Animation component. Requests for clips go through the same
 * manager, which keeps the chosen clip in animationClip across both modes. Life state and the
 * static CTools::animationsON can overrule a request or a change of mode.
 */
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimationManager.h"
#include "game/battle/CTools.h"
#include "tests/game/battle/TestSpecies.h"

#include <gtest/gtest.h>

#include <memory>

namespace bw {
namespace {

constexpr float kStep = 0.02f;

class ClipPlayer : public test::SpeciesTest {
protected:
    void SetUp() override {
        Use({{.species = animalName::deer}});
        camera = SpawnCamera({0, 1, 0});
    }
    // A unit whose body root stands `distance` in front of the camera.
    AnimalBody* UnitAt(float distance) { return SpawnUnit(animalName::deer, animalName::deer, 0, distance); }
    static Transform* Torso(AnimalBody* unit) { return unit->transform()->Find("torso"); }

    Camera* camera = nullptr;
};

TEST_F(ClipPlayer, TheSampleRateFallsWithDistance) {
    struct Case {
        float distance, period;
    };
    // The period grows far more slowly than the distance: from 20 to 1000, fifty times as far, it
    // becomes about six times as long. Even an absurd distance gives a finite 2 seconds.
    const Case cases[] = {{15.05f, 0.01f}, {20.0f, 0.0253f}, {100.0f, 0.0843f}, {1000.0f, 0.1528f}, {1e32f, 2.0f}};
    for (const Case& c : cases) EXPECT_NEAR(AnimationManager::SamplePeriod(c.distance), c.period, 5e-4f) << c.distance;
}

TEST_F(ClipPlayer, NearPartsPlayOnAndFarPartsAreSampled) {
    struct Case {
        float distance;
        bool sampled;
    };
    // The two nearest cases lie just on either side of the limit for continuous play, which is
    // therefore between 14.9 and 15.05.
    for (const Case c : {Case{14.9f, false}, Case{15.05f, true}, Case{40.0f, true}}) {
        // The body root stands on the ground below the camera, so its distance is along a slant.
        AnimalBody* unit = SpawnUnit(animalName::deer, animalName::deer, 0, std::sqrt(c.distance * c.distance - 1.0f));
        AnimationManager* player = unit->animationManager.get();
        world.StepFrames(2, kStep);  // fixed steps reach a component from its second frame
        ASSERT_GT(player->updateTime, 0.0f);
        const float decidedAt = Time::time();
        // updateTime is a point on the world clock, which runs on from case to case, so the
        // current time is taken off to get the interval. This works because the decision was made
        // in the frame that has just run.
        const float period = player->updateTime - decidedAt;
        EXPECT_EQ(player->flagstate, c.sampled) << c.distance;
        if (c.sampled) {
            EXPECT_NEAR(period, AnimationManager::SamplePeriod(c.distance), 1e-3f) << c.distance;
            EXPECT_FALSE(player->anim()->isPlaying()) << "nothing plays continuously far away";
        } else {
            // A near part looks at its distance again after 0.8 to 1.4 seconds, much less often
            // than a sampled one. The small margin absorbs rounding in the subtraction of two
            // clock times.
            EXPECT_GE(period, 0.8f - 1e-4f);
            EXPECT_LE(period, 1.4f + 1e-4f);
            EXPECT_TRUE(player->anim()->IsPlaying("idle"));
        }
        // The unit is removed, with a step to let that take effect, so that each distance is tried
        // with one unit in the scene.
        Object::Destroy(unit->gameObject());
        world.Step(kStep);
    }
}

TEST_F(ClipPlayer, ADistantPartShowsItsClipOnlyInFrontOfTheCameraAndFasterThanRealTime) {
    AnimalBody* unit = UnitAt(60.0f);
    AnimationManager* player = unit->animationManager.get();
    world.StepSeconds(0.5f, kStep);
    ASSERT_TRUE(player->flagstate);
    const AnimationState* idle = player->anim()->GetState("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->enabled()) << "enabled only for the moment of a sample";
    // Advanced by 1.3 x the period at every sample: about 1.3 x the time that has passed.
    EXPECT_NEAR(idle->time(), 1.3f * Time::time(), 0.15f);
    EXPECT_NE(Torso(unit)->localPosition(), Vector3(0, 1.0f, 0)) << "the sampled pose is on the bones";

    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // One step passes after the turn before the values are noted, so a sample taken during that
    // step cannot be mistaken for one taken behind the camera.
    world.Step(kStep);
    const float frozenAt = idle->time();
    const Vector3 pose = Torso(unit)->localPosition();
    world.StepSeconds(0.5f, kStep);
    EXPECT_FLOAT_EQ(idle->time(), frozenAt) << "nothing is sampled behind the camera";
    EXPECT_EQ(Torso(unit)->localPosition(), pose);
}

TEST_F(ClipPlayer, AClipAskedForWhileSampledShowsFromTheNextSample) {
    AnimalBody* unit = UnitAt(40.0f);
    AnimationManager* player = unit->animationManager.get();
    world.StepSeconds(0.3f, kStep);
    ASSERT_TRUE(player->flagstate);
    // The request is accepted and stored although nothing starts: true means that the clip was
    // taken, not that it is playing.
    EXPECT_TRUE(player->PlayAnimation(unit->anim_walk));
    EXPECT_EQ(player->animationClip, unit->anim_walk);
    EXPECT_FALSE(player->anim()->isPlaying()) << "nothing starts playing";
    const float walkBefore = player->anim()->GetState("walk")->time();
    world.StepSeconds(0.2f, kStep);
    EXPECT_GT(player->anim()->GetState("walk")->time(), walkBefore) << "the walk is what is sampled now";

    unit->transform()->SetPosition({0, 0, 5});
    // A sampled part decides again after a short period, so 0.2 seconds are enough to notice the
    // move. In the other direction a near part could take up to 1.4 seconds.
    world.StepSeconds(0.2f, kStep);
    EXPECT_FALSE(player->flagstate);
    EXPECT_TRUE(player->anim()->IsPlaying("walk")) << "back near, the requested clip plays on";
}

TEST_F(ClipPlayer, ADeadOrRagdolledUnitRefusesToAnimate) {
    AnimalBody* unit = UnitAt(5.0f);
    world.Step(kStep);
    AnimationManager* player = unit->animationManager.get();
    ASSERT_TRUE(player->playAnims());
    EXPECT_FALSE(player->IsAnimDead());

    unit->LifeState = AnimalBody::LifeStateType::ragdolled;
    EXPECT_TRUE(player->IsAnimDead());
    EXPECT_FALSE(player->playAnims());
    // The life state is set back first, so that the zero life alone has to cause the refusals
    // below.
    unit->LifeState = AnimalBody::LifeStateType::animated;
    unit->currentpartlife = 0;
    EXPECT_FALSE(player->PlayAnimation(unit->anim_walk));
    EXPECT_FALSE(player->FadeAnimaion(unit->anim_walk, 0.3f));
    EXPECT_FALSE(player->FadeAfter(0.1f, unit->anim_walk, 0.3f));
    EXPECT_FALSE(player->anim()->enabled());
    // A refused request must leave the stored clip as it was, or the walk would show up later as
    // the current clip.
    EXPECT_NE(player->animationClip, unit->anim_walk);
    // The head asks its own unit, at the root of its hierarchy.
    EXPECT_FALSE(unit->GetSelectHead()->animationManager->PlayAnimation(unit->GetSelectHead()->anim_attack));
}

TEST_F(ClipPlayer, WithAnimationsSwitchedOffTheLevelOfDetailChangesNothing) {
    AnimalBody* unit = UnitAt(5.0f);
    AnimationManager* player = unit->animationManager.get();
    world.StepSeconds(1.5f, kStep);
    ASSERT_FALSE(player->flagstate);
    CTools::animationsON = false;
    unit->transform()->SetPosition({0, 0, 60});
    // Three seconds cover at least two of the longest near intervals of 1.4 seconds, so a check of
    // the distance was due and must have left the mode alone.
    world.StepSeconds(3.0f, kStep);
    EXPECT_FALSE(player->flagstate);
    EXPECT_TRUE(player->anim()->IsPlaying("idle"));

    player->SetEnabled(false);
    EXPECT_FALSE(player->anim()->enabled());
    player->SetEnabled(true);
    EXPECT_FALSE(player->anim()->enabled()) << "switched on, it follows the animations switch";

    CTools::animationsON = true;
    // This is shorter than the 0.8 seconds between two near checks, so the unit's new distance has
    // to be taken up without waiting for another full interval.
    world.StepSeconds(0.1f, kStep);
    EXPECT_TRUE(player->anim()->enabled());
    EXPECT_TRUE(player->flagstate);
}

TEST_F(ClipPlayer, ClipsRegisterOnceAndFadeOnRequest) {
    AnimalBody* unit = UnitAt(5.0f);
    AnimationManager* player = unit->animationManager.get();
    // False means that nothing was added, both for a clip that is already registered and for null.
    EXPECT_FALSE(player->AddAnimationClip(unit->anim_walk)) << "registered at creation";
    EXPECT_FALSE(player->AddAnimationClip(nullptr));
    auto roar = std::make_shared<AnimationClip>("roar");
    roar->AddPositionKey("torso", 0, {0, 1, 0});
    roar->AddPositionKey("torso", 1, {0, 1.5f, 0});
    EXPECT_TRUE(player->AddAnimationClip(roar));
    EXPECT_NE(player->anim()->GetState("roar"), nullptr);

    world.Step(kStep);
    // The call returns true when the fade is accepted, half a second before it begins. At 0.4
    // seconds the roar must still be silent, and at 0.6 it plays, in the middle of its fade from
    // 0.5 to 0.7.
    ASSERT_TRUE(player->FadeAfter(0.5f, roar, 0.2f));
    world.StepSeconds(0.4f, kStep);
    EXPECT_FALSE(player->anim()->IsPlaying("roar"));
    world.StepSeconds(0.2f, kStep);
    EXPECT_TRUE(player->anim()->IsPlaying("roar"));
    EXPECT_EQ(player->animationClip, roar);
    EXPECT_EQ(player->anim()->cullingType(), AnimationCullingType::BasedOnRenderers);
}

}  // namespace
}  // namespace bw
