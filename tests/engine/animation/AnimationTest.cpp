/*
 * Checks playback of clips on a small hierarchy: the clock of each state, the pose written to the
 * children, and the conditions under which either stands still. A test starts a clip through the
 * component, steps the world in frames of 0.25 seconds and reads local positions. The two shared
 * clips last 1 second and travel 10 units, so a distance is ten times the clip time. Stopping a
 * clip leaves its last pose in place, so tests that reuse a part put it back by hand.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::WorldTest;

// A unit with a body and a head: "move" carries the body 10 forward in a second, "raise" lifts the head.
class AnimationPlayback : public WorldTest {
protected:
    void SetUp() override {
        unit = world.Spawn("unit");
        body = world.Spawn("body", unit);
        head = world.Spawn("head", body);
        anim = unit->AddComponent<Animation>();

        // Keys go in through a non-const pointer, because the fixture's own pointers are to const
        // clips and cannot add any.
        auto m = std::make_shared<AnimationClip>("move");
        m->AddPositionKey("body", 0.0f, {0, 0, 0});
        m->AddPositionKey("body", 1.0f, {0, 0, 10});
        move = m;
        auto r = std::make_shared<AnimationClip>("raise");
        r->AddPositionKey("body/head", 0.0f, {0, 0, 0});
        r->AddPositionKey("body/head", 1.0f, {0, 10, 0});
        raise = r;
        anim->AddClip(move, "move");
        anim->AddClip(raise, "raise");
    }

    float bodyZ() const { return body->transform()->localPosition().z; }
    float headY() const { return head->transform()->localPosition().y; }

    GameObject* unit = nullptr;
    GameObject* body = nullptr;
    GameObject* head = nullptr;
    Animation* anim = nullptr;
    std::shared_ptr<const AnimationClip> move;
    std::shared_ptr<const AnimationClip> raise;
};

TEST_F(AnimationPlayback, PlayCarriesTheChildAlongTheClipByGameTime) {
    ASSERT_TRUE(anim->Play("move"));
    EXPECT_TRUE(anim->IsPlaying("move"));
    // Two frames of 0.25 take the clip to 0.5 seconds, halfway along its 10 units.
    world.StepFrames(2, 0.25f);
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f);
    EXPECT_NEAR(anim->GetState("move")->time(), 0.5f, 1e-5f);
    EXPECT_NEAR(anim->GetState("move")->normalizedTime(), 0.5f, 1e-5f);

    Time::SetTimeScale(0.0f);
    world.StepFrames(4, 0.25f);
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f) << "game time stands still, and so does the clip";
}

TEST_F(AnimationPlayback, ThePoseIsWrittenAfterUpdateAndBeforeLateUpdate) {
    // Records the body's position in both callbacks, so the moment the pose is written can be told
    // from which list sees it first.
    class Probe : public Component {
    public:
        Transform* watched = nullptr;
        std::vector<float> inUpdate, inLateUpdate;

    protected:
        void Update() override { inUpdate.push_back(watched->localPosition().z); }
        void LateUpdate() override { inLateUpdate.push_back(watched->localPosition().z); }
    };
    auto* probe = world.Spawn("probe")->AddComponent<Probe>();
    probe->watched = body->transform();
    anim->Play("move");
    world.StepFrames(2, 0.25f);
    ASSERT_EQ(probe->inUpdate.size(), 2u);
    // In the first frame Update still reads 0 while LateUpdate reads 2.5. The second Update reads
    // that same 2.5, so each pose lands between the two callbacks of its frame.
    EXPECT_NEAR(probe->inUpdate[0], 0.0f, 1e-4f);
    EXPECT_NEAR(probe->inLateUpdate[0], 2.5f, 1e-4f);
    EXPECT_NEAR(probe->inUpdate[1], 2.5f, 1e-4f);
    EXPECT_NEAR(probe->inLateUpdate[1], 5.0f, 1e-4f);
}

TEST_F(AnimationPlayback, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        WrapMode mode;
        float expectedZ;  // after 1.25 s of a 1 s clip
        bool stillPlaying;
        float stateTime;
    };
    // Five frames make 1.25 seconds. Loop is then 0.25 into its second run, at 2.5, and PingPong
    // is 0.25 into the way back, at 7.5. The state's time runs on unwrapped to 1.25 in the modes
    // that keep playing; only the sampled position is folded into the clip.
    const Case cases[] = {
        {WrapMode::Once, 10.0f, false, 0.0f},     // shows the last frame, stops and rewinds
        {WrapMode::Default, 10.0f, false, 0.0f},  // Default is Once
        {WrapMode::Loop, 2.5f, true, 1.25f},          {WrapMode::PingPong, 7.5f, true, 1.25f},
        {WrapMode::ClampForever, 10.0f, true, 1.25f},  // holds the last frame and keeps playing
    };
    for (const Case& c : cases) {
        // Stop rewinds the state but does not move the body, so both are reset before the next
        // mode is tried.
        anim->Stop();
        body->transform()->SetLocalPosition(Vector3::zero);
        anim->GetState("move")->SetWrapMode(c.mode);
        anim->Play("move");
        world.StepFrames(5, 0.25f);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_NEAR(bodyZ(), c.expectedZ, 1e-4f);
        EXPECT_EQ(anim->IsPlaying("move"), c.stillPlaying);
        EXPECT_NEAR(anim->GetState("move")->time(), c.stateTime, 1e-5f);
    }
}

TEST_F(AnimationPlayback, TheWrapModeFallsBackFromStateToClipToComponent) {
    // A copy takes the Loop mode, so the shared clip stays at Default for the component's mode to
    // apply to it below.
    auto looping = std::make_shared<AnimationClip>(*move);
    looping->SetWrapMode(WrapMode::Loop);
    anim->AddClip(looping, "looping");
    anim->Play("looping");
    world.StepFrames(5, 0.25f);
    EXPECT_TRUE(anim->IsPlaying("looping")) << "the clip's own mode";

    anim->SetWrapMode(WrapMode::ClampForever);
    anim->Play("move");
    world.StepFrames(5, 0.25f);
    EXPECT_TRUE(anim->IsPlaying("move")) << "the component's mode for a clip left at Default";
    EXPECT_NEAR(bodyZ(), 10.0f, 1e-4f);

    anim->GetState("move")->SetWrapMode(WrapMode::Once);
    // The state's time is already past the clip's end at 1.25, so one more frame under Once is
    // enough to stop it.
    world.Step(0.25f);
    EXPECT_FALSE(anim->IsPlaying("move")) << "the state's own mode wins";
}

TEST_F(AnimationPlayback, SpeedIsPerClip) {
    anim->GetState("move")->SetSpeed(2.0f);
    anim->Play("move");
    // Blend at full weight and with no fade adds the second clip without stopping the first, so
    // two speeds can be compared in one frame.
    anim->Blend("raise", 1.0f, 0.0f);
    world.Step(0.25f);
    // Speed 2 turns 0.25 seconds into 0.5 of clip time, so the body is at 5, while the head at
    // normal speed is at 2.5.
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f);
    EXPECT_NEAR(headY(), 2.5f, 1e-4f);

    anim->GetState("move")->SetSpeed(0.0f);
    world.Step(0.25f);
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f) << "speed 0 holds the frame";
    anim->GetState("move")->SetSpeed(-1.0f);
    world.Step(0.25f);
    // From clip time 0.5 the frame runs back 0.25, which puts the body at 2.5.
    EXPECT_NEAR(bodyZ(), 2.5f, 1e-4f) << "negative speed plays backwards";
}

TEST_F(AnimationPlayback, PlayStopsAndRewindsTheOthersButKeepsItsOwnTime) {
    anim->Play("raise");
    world.StepFrames(2, 0.25f);
    AnimationState* moveState = anim->GetState("move");
    // Time and speed are set before Play, and Play must leave both as they are: the pose at 5
    // after three more frames comes from this time alone.
    moveState->SetTime(0.5f);
    moveState->SetSpeed(0.0f);
    ASSERT_TRUE(anim->Play("move"));
    EXPECT_FALSE(anim->IsPlaying("raise"));
    EXPECT_FLOAT_EQ(anim->GetState("raise")->time(), 0.0f);
    world.StepFrames(3, 0.25f);
    // A clip set to a time with speed 0 rests on that frame.
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f);
    EXPECT_NEAR(headY(), 5.0f, 1e-4f) << "a stopped clip leaves its last pose alone";

    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    // Stop rewinds even a clip that Play left at the time it was given.
    EXPECT_FLOAT_EQ(moveState->time(), 0.0f);
}

TEST_F(AnimationPlayback, RequestsForUnknownClipsAreLoggedAndRefused) {
    EXPECT_FALSE(anim->Play("jump"));
    EXPECT_FALSE(anim->CrossFade("jump", 0.2f));
    EXPECT_FALSE(anim->AddClip(nullptr, "jump"));
    EXPECT_FALSE(anim->Play()) << "no default clip";
    // One warning for each refused call: an unknown name in Play and in CrossFade, a null clip,
    // and Play with no default clip set.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 4);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "jump"));
    EXPECT_EQ(anim->GetClip("jump"), nullptr);
    // The component hands back the very clip it was given, compared by pointer.
    EXPECT_EQ(anim->GetClip("move"), move);
    EXPECT_EQ(anim->GetClipCount(), 2);
}

TEST_F(AnimationPlayback, AddingUnderAnExistingNameReplacesTheClip) {
    auto other = std::make_shared<AnimationClip>("other");
    other->AddPositionKey("body", 0.0f, {0, 0, -4});
    anim->Play("move");
    world.Step(0.25f);
    // The clip is exchanged while its name is playing. The next frame poses from the new clip's
    // single key at -4, and the count stays at 2 because the name is reused.
    anim->AddClip(other, "move");
    world.Step(0.25f);
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_NEAR(bodyZ(), -4.0f, 1e-4f);
    anim->RemoveClip("move");
    EXPECT_EQ(anim->GetState("move"), nullptr);
    // One more frame runs after the playing clip was removed, to show that the update copes with
    // the missing state.
    world.Step(0.25f);
}

TEST_F(AnimationPlayback, SampleOnADisabledComponentPosesTheObjectOnce) {
    anim->SetEnabled(false);
    AnimationState* state = anim->GetState("move");
    state->SetEnabled(true);
    state->SetTime(0.5f);
    // Sample writes the pose at once, with no frame stepped and although the component is off. It
    // needs an enabled state and takes the time as set.
    anim->Sample();
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f);

    // Nothing runs on by itself while the component is off.
    body->transform()->SetLocalPosition({0, 0, 1});
    world.StepFrames(4, 0.25f);
    EXPECT_NEAR(bodyZ(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(state->time(), 0.5f);

    // The distant-unit pattern: enable the state, sample, disable it again, move its time on.
    state->SetEnabled(false);
    for (float t : {0.2f, 0.7f}) {
        state->SetEnabled(true);
        state->SetWeight(1.0f);
        state->SetTime(t);
        anim->Sample();
        state->SetEnabled(false);
        // The two times give 2 and 7; the second pose is what the body still holds when the last
        // Sample finds nothing enabled.
        EXPECT_NEAR(bodyZ(), 10.0f * t, 1e-4f);
    }
    anim->Sample();  // no enabled state: nothing to pose
    EXPECT_NEAR(bodyZ(), 7.0f, 1e-4f);
}

TEST_F(AnimationPlayback, DisablingTheComponentHoldsPlaybackAndEnablingGoesOn) {
    anim->Play("move");
    world.Step(0.25f);
    anim->SetEnabled(false);
    world.StepFrames(2, 0.25f);
    EXPECT_NEAR(bodyZ(), 2.5f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying("move")) << "the state stays on; only its updates stop";
    anim->SetEnabled(true);
    world.Step(0.25f);
    // The clock stood still while the component was off: 0.25 before and 0.25 after make 0.5, so
    // the body is at 5. Had the two held frames counted, it would be at 10.
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f);
}

TEST_F(AnimationPlayback, RotationAndScaleTracksArePosedToo) {
    auto turn = std::make_shared<AnimationClip>("turn");
    turn->AddEulerKey("body/head", 0.0f, {0, 0, 0});
    turn->AddEulerKey("body/head", 1.0f, {0, 90, 0});
    // The empty path means the object that carries the component, so this track scales the unit
    // itself: halfway from 1 to 3 is 2.
    turn->AddScaleKey("", 0.0f, {1, 1, 1});
    turn->AddScaleKey("", 1.0f, {3, 3, 3});
    anim->AddClip(turn, "turn");
    anim->Play("turn");
    world.StepFrames(2, 0.25f);
    EXPECT_NEAR(Quaternion::Angle(head->transform()->localRotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.1f);
    EXPECT_EQ(unit->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(AnimationPlayback, AMissingChildPathIsLoggedOnceAndTheRestStillPlays) {
    auto clip = std::make_shared<AnimationClip>("wag");
    clip->AddPositionKey("body/tail", 0.0f, Vector3::zero);
    clip->AddPositionKey("body/tail", 1.0f, Vector3::one);
    clip->AddPositionKey("body", 0.0f, Vector3::zero);
    clip->AddPositionKey("body", 1.0f, {0, 0, 4});
    anim->AddClip(clip, "wag");
    anim->Play("wag");
    world.StepFrames(3, 0.25f);
    // The body track shares the clip with the missing path and still reaches three quarters of 4.
    EXPECT_NEAR(bodyZ(), 3.0f, 1e-4f);
    // Three frames pass over the missing path, yet it is reported once, not once per frame.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "body/tail"));
}

TEST_F(AnimationPlayback, CopiesOfATemplateAnimateTheirOwnChildren) {
    GameObject* tmpl = GameObject::CreateTemplate("Runner");
    GameObject* legs = GameObject::CreateTemplate("body");
    // The legs are named "body" to match the path in the move clip, and they must be attached
    // before copying so that each copy has a child to animate.
    legs->transform()->SetParent(tmpl->transform(), false);
    auto* tmplAnim = tmpl->AddComponent<Animation>();
    tmplAnim->SetClip(move);  // registered under its own name and played when a copy wakes
    tmplAnim->GetState("move")->SetWrapMode(WrapMode::Loop);

    GameObject* a = Instantiate(tmpl);
    GameObject* b = Instantiate(tmpl);
    world.StepFrames(2, 0.25f);
    b->GetComponent<Animation>()->Stop();
    // The first copy plays three frames, reaching 7.5, while the second was stopped after two and
    // stays at 5. The states belong to the copies and are not shared.
    world.Step(0.25f);
    EXPECT_NEAR(a->transform()->Find("body")->localPosition().z, 7.5f, 1e-4f);
    EXPECT_NEAR(b->transform()->Find("body")->localPosition().z, 5.0f, 1e-4f);
    EXPECT_EQ(legs->transform()->localPosition(), Vector3::zero) << "the template itself never moves";
    EXPECT_TRUE(a->GetComponent<Animation>()->IsPlaying("move"));

    // Copies take the setting as it stands when they are made, so this one wakes without playing.
    tmplAnim->SetPlayAutomatically(false);
    GameObject* c = Instantiate(tmpl);
    EXPECT_FALSE(c->GetComponent<Animation>()->isPlaying());
}

TEST_F(AnimationPlayback, DestroyedAndDeactivatedAnimationsLeaveTheSystem) {
    AnimationSystem& system = AnimationSystem::Get();
    EXPECT_EQ(system.animationCount(), 1u);
    GameObject* other = world.Spawn("other");
    other->AddComponent<Animation>();
    EXPECT_EQ(system.animationCount(), 2u);
    other->SetActive(false);
    // An inactive object leaves the count straight away, with no frame in between.
    EXPECT_EQ(system.animationCount(), 1u);
    other->SetActive(true);
    // The object is active and counted again when it is destroyed, and the count is read after a
    // frame has run. The unit's own clip plays through that removal and still reaches 5 after two
    // frames.
    Object::Destroy(other);
    anim->Play("move");
    world.Step(0.25f);
    EXPECT_EQ(system.animationCount(), 1u);
    world.Step(0.25f);
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f);
}

// Culling through the render module's visibility query.
TEST_F(AnimationPlayback, RendererCullingSkipsThePoseButNotTheClockWhileUnseen) {
    // With BasedOnRenderers an unseen object keeps its clock running but gets no pose;
    // AlwaysAnimate poses it whatever the query answers.
    struct Case {
        AnimationCullingType culling;
        bool visible;
        bool posed;
    };
    const Case cases[] = {
        {AnimationCullingType::AlwaysAnimate, true, true},
        {AnimationCullingType::AlwaysAnimate, false, true},
        {AnimationCullingType::BasedOnRenderers, true, true},
        {AnimationCullingType::BasedOnRenderers, false, false},
    };
    std::vector<std::string> asked;
    for (const Case& c : cases) {
        asked.clear();
        // The query is static and serves every Animation, so each case installs its own. It takes
        // the answer by value and notes the names it was asked about.
        Animation::SetVisibilityQuery([&asked, visible = c.visible](const GameObject& o) {
            asked.push_back(o.name());
            return visible;
        });
        anim->SetCullingType(c.culling);
        anim->Stop();
        body->transform()->SetLocalPosition(Vector3::zero);
        anim->Play("move");
        world.StepFrames(2, 0.25f);
        // The trace packs both inputs into one number: the culling type times ten, plus 1 when
        // visible.
        SCOPED_TRACE(static_cast<int>(c.culling) * 10 + c.visible);
        EXPECT_NEAR(bodyZ(), c.posed ? 5.0f : 0.0f, 1e-4f);
        // The time reaches 0.5 in all four cases, so an object coming back into view shows the
        // pose it would have had by then.
        EXPECT_NEAR(anim->GetState("move")->time(), 0.5f, 1e-5f);
        if (c.culling == AnimationCullingType::BasedOnRenderers) {
            ASSERT_FALSE(asked.empty());
            // The first object asked about is the one that carries the component.
            EXPECT_EQ(asked.front(), "unit");
        }
    }
    // Sample poses whatever the culling says.
    anim->Sample();
    EXPECT_NEAR(bodyZ(), 5.0f, 1e-4f);
}

TEST_F(AnimationPlayback, WithoutAVisibilityQueryEverythingCountsAsVisible) {
    Animation::SetVisibilityQuery([](const GameObject&) { return false; });
    EXPECT_FALSE(Animation::IsVisible(*unit));
    // The static reset drops the installed query, and with none installed the same unit changes
    // from unseen to visible.
    StaticReset::RunAll();
    EXPECT_TRUE(Animation::IsVisible(*unit));
    anim->SetCullingType(AnimationCullingType::BasedOnRenderers);
    anim->Play("move");
    world.Step(0.25f);
    // With renderer culling on and no query to answer, the clip is posed as usual, a quarter of
    // the way at 2.5.
    EXPECT_NEAR(bodyZ(), 2.5f, 1e-4f);
}

}  // namespace
}  // namespace bw
