/*
 * Runs particle effects in a headless world and checks when they emit, age, stop and clean up.
 * Time moves on through world steps or a direct Simulate call, so the counts and ages follow from
 * the step lengths. Emit adds particles at once, without Play or a step, and the tests of shapes,
 * spaces and limits use it to avoid timing. An effect has two phases to end: emission stops first,
 * and the effect counts as stopped once its last particle is gone.
 */
#include "RenderTestHelpers.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

#include <vector>

namespace bw {
namespace {

using test::ExpectVectorNear;

class ParticleSystemTest : public test::WorldTest {
protected:
    // An effect that does not start by itself, so each test says when it plays.
    ParticleSystem* SpawnEffect(const std::string& name = "effect", GameObject* parent = nullptr) {
        GameObject* object = world.Spawn(name, parent);
        // The object is inactive while the component is added, because on an active one the effect
        // would start playing right there, before playOnAwake could be cleared.
        object->SetActive(false);
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        object->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, LoopingEffectPlaysOnUntilStoppedThenItsParticlesDieOut) {
    ParticleSystem* ps = SpawnEffect();
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 20.0f;
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    // 180 steps of 1/60 s make 3 s, so an effect that failed to loop would have finished after its
    // 1 s cycle and 0.5 s lifetime.
    world.StepFrames(180, 1.0f / 60.0f);  // three cycles
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    // 20 per second living 0.5 s: about ten alive at any moment.
    EXPECT_NEAR(ps->particleCount(), 10, 1);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive()) << "stopping leaves the living particles to finish";
    // After 20 steps, 0.33 s, the youngest particles are still within their 0.5 s. After 40 steps,
    // 0.67 s, even those are gone.
    world.StepFrames(20, 1.0f / 60.0f);
    EXPECT_GT(ps->particleCount(), 0);
    world.StepFrames(20, 1.0f / 60.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, OneShotEffectStopsByItselfWhenItsCycleAndParticlesAreOver) {
    ParticleSystem* ps = SpawnEffect();
    ps->main.duration = 0.5f;
    ps->main.loop = false;
    ps->main.startLifetime = 0.2f;
    ps->emission.rateOverTime = 0.0f;
    // Each burst is a time and a count. The checks depend on the exact step lengths: at t = 0.25
    // the first burst is still expected to be complete although its lifetime is 0.2 s, so
    // splitting or resizing a step means working the counts out again.
    ps->emission.bursts = {{0.0f, 12}, {0.3f, 5}};

    ps->Play();
    world.Step(0.1f);
    EXPECT_EQ(ps->particleCount(), 12) << "the burst at 0 fires in the first step";
    world.Step(0.15f);
    EXPECT_EQ(ps->particleCount(), 12);
    world.Step(0.1f);  // t = 0.35: the second burst is out, the first has died
    EXPECT_EQ(ps->particleCount(), 5);
    // The steps add up to 0.51 s, but time() is held at the duration of 0.5. The five particles
    // left keep isPlaying true after isEmitting has turned false.
    world.Step(0.16f);  // the cycle ended at 0.5 while the last burst lives on
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
    world.Step(0.1f);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesStandStillAtTimeScaleZeroUnlessTheyUseRealTime) {
    ParticleSystem* scaled = SpawnEffect("scaled");
    ParticleSystem* real = SpawnEffect("real");
    for (ParticleSystem* ps : {scaled, real}) {
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {{0.0f, 3}};
        ps->main.startSpeed = 2.0f;
        ps->Play();
    }
    // Both effects take the same first step, so their difference shows up once the time scale
    // drops to zero.
    real->main.useUnscaledTime = true;
    world.Step(0.1f);
    ASSERT_EQ(scaled->particleCount(), 3);
    const Vector3 before = scaled->particles()[0].position;
    const float realAge = real->particles()[0].age;

    Time::SetTimeScale(0.0f);
    // Ten frames of 0.1 s add 1 s to the age of the real-time particles, while the scaled effect's
    // clock stays at exactly 0.1.
    world.StepFrames(10, 0.1f);
    ExpectVectorNear(scaled->particles()[0].position, before);
    EXPECT_EQ(scaled->time(), 0.1f);
    EXPECT_NEAR(real->particles()[0].age, realAge + 1.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ShapesEmitWithinTheirVolumeAtTheStartSpeed) {
    // The distance limit is measured from the emitter. The box keeps its limit of 0.87 although
    // the radius is set to 2 for each case, so the radius must not affect it.
    struct Case {
        ParticleSystem::ShapeType shape;
        float maxDistance;
        bool forwardOnly;
    };
    const std::vector<Case> cases = {
        {ParticleSystem::ShapeType::Sphere, 2.0f, false},
        {ParticleSystem::ShapeType::Hemisphere, 2.0f, true},
        {ParticleSystem::ShapeType::Cone, 2.0f, true},
        {ParticleSystem::ShapeType::Box, 0.87f, true},  // half the diagonal of the unit box
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = SpawnEffect();
        ps->shape.shapeType = c.shape;
        ps->shape.radius = 2.0f;
        ps->main.startSpeed = FloatRange(3.0f, 4.0f);
        // No step follows, so the positions checked are those at birth, before any movement could
        // carry a particle out of its shape.
        ps->Emit(200);
        ASSERT_EQ(ps->particleCount(), 200);
        for (const auto& p : ps->particles()) {
            EXPECT_LE(p.position.magnitude(), c.maxDistance + 1e-4f);
            EXPECT_GE(p.velocity.magnitude(), 3.0f - 1e-4f);
            EXPECT_LE(p.velocity.magnitude(), 4.0f + 1e-4f);
            if (c.forwardOnly) {
                EXPECT_GE(p.velocity.z, 0.0f);
            }
        }
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindWhenTheEffectMoves) {
    ParticleSystem* local = SpawnEffect("local");
    ParticleSystem* global = SpawnEffect("global");
    global->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    for (ParticleSystem* ps : {local, global}) {
        // With no speed and no shape the particle is born exactly at the emitter, so any later
        // offset comes from the move alone. The move has to follow Emit, or both effects would
        // emit at the new place.
        ps->main.startSpeed = 0.0f;
        ps->shape.enabled = false;
        ps->Emit(1);
        ps->transform()->SetPosition(Vector3(5, 0, 0));
    }
    ExpectVectorNear(local->WorldPosition(local->particles()[0]), Vector3(5, 0, 0));
    ExpectVectorNear(global->WorldPosition(global->particles()[0]), Vector3::zero);
}

TEST_F(ParticleSystemTest, GravityPullsAndLifetimeModulesFadeAndShrink) {
    ParticleSystem* ps = SpawnEffect();
    ps->main.gravityModifier = 1.0f;
    ps->main.startSpeed = 0.0f;
    ps->main.startLifetime = 2.0f;
    ps->main.startSize = 2.0f;
    ps->shape.enabled = false;
    ps->colorOverLifetime.enabled = true;
    ps->sizeOverLifetime.enabled = true;
    ps->Emit(1);
    // One second is half of the 2 s lifetime, so alpha is down to 0.5 and the start size of 2 to
    // 1. Gravity at full strength gives -9.81 after that second.
    ps->Simulate(1.0f);
    const auto& p = ps->particles().at(0);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.size, 1.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, PlayReachesChildrenAndMaxParticlesCapsEmission) {
    ParticleSystem* parent = SpawnEffect("parent");
    ParticleSystem* child = SpawnEffect("child", parent->gameObject());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying()) << "told to leave the children alone";
    // The parent was already stopped by the call before, yet this one must still reach the child.
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());

    child->main.maxParticles = 5;
    // Emission over the limit is cut short, not refused: of nine particles, five are created.
    child->Emit(9);
    EXPECT_EQ(child->particleCount(), 5);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenTheObjectComesToLife) {
    GameObject* object = world.Spawn("smoke");
    // The object is already active here, unlike in SpawnEffect, so adding the component is enough
    // to start the effect.
    auto* ps = object->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    world.StepFrames(30);
    EXPECT_GT(ps->particleCount(), 0);
    // Deactivating drops the living particles at once instead of letting them die out as Stop
    // does.
    object->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    object->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0.0f) << "a re-enabled effect starts a fresh cycle";
}

TEST_F(ParticleSystemTest, StopActionsRunOnceTheLastParticleIsGone) {
    ParticleSystem* destroyed = SpawnEffect("destroyed");
    ParticleSystem* disabled = SpawnEffect("disabled");
    destroyed->main.stopAction = ParticleSystem::StopAction::Destroy;
    disabled->main.stopAction = ParticleSystem::StopAction::Disable;
    // A Ref turns false once its object is destroyed, so it can be tested afterwards, where a raw
    // pointer would dangle. The disabled object lives on, so a raw pointer will do for it.
    Ref<GameObject> destroyedObject = destroyed->gameObject();
    GameObject* disabledObject = disabled->gameObject();
    for (ParticleSystem* ps : {destroyed, disabled}) {
        ps->main.loop = false;
        ps->main.duration = 0.2f;
        ps->main.startLifetime = 0.3f;
        ps->emission.rateOverTime = 0.0f;
        // The burst comes at 0.15 s, shortly before the cycle ends at 0.2, and lives 0.3 s, to
        // about 0.45. The check at 0.4 s therefore falls between the end of the cycle and the last
        // death, and the one at 0.6 s after both.
        ps->emission.bursts = {{0.15f, 3}};
        ps->Play();
    }
    world.StepFrames(20, 0.02f);  // 0.4 s: cycle over, the burst's particles still alive
    EXPECT_TRUE(destroyed->isPlaying());
    EXPECT_GT(destroyed->particleCount(), 0);
    EXPECT_TRUE(destroyedObject);
    EXPECT_TRUE(disabledObject->activeSelf());
    world.StepFrames(10, 0.02f);
    EXPECT_FALSE(destroyedObject);
    EXPECT_FALSE(disabledObject->activeSelf());
}

TEST_F(ParticleSystemTest, HeadlessFrameCountsTheParticlesEachCameraSees) {
    Camera* camera = test::SpawnCamera(world);
    ParticleSystem* ps = SpawnEffect();
    ps->Emit(7);
    // The step draws the frame that lastFrame() then returns, so emitting has to come first. Views
    // are looked up by camera, and the result is checked for null before its count is read.
    world.Step();
    const RecordedView* view = RenderSystem::Instance().nullBackend()->lastFrame().Find(camera);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->particleCount, 7);
}

}  // namespace
}  // namespace bw
