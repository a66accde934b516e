/*
 * Checks how weights move when one clip fades into another and how the pose follows them. The
 * clips hold still poses, so the position of a part shows the weights directly, without any motion
 * of the clip mixed in. Calls to Play, CrossFade and Blend set the targets, and the stepped frames
 * then move the weights and write the pose. Where the weights on a part add up to less than one,
 * its rest pose fills the remainder.
 */
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace bw {
namespace {

using test::WorldTest;

// Clips that hold one pose each, so a blend shows directly in the transform.
std::shared_ptr<const AnimationClip> Hold(const char* name, const char* path, Vector3 position,
                                          Quaternion rotation = Quaternion::identity) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddPositionKey(path, 0.0f, position);
    // The second, equal position key gives the clip a length of 1 second without moving anything.
    // Looping keeps it playing, so a fade is not cut short by the clip's end.
    clip->AddPositionKey(path, 1.0f, position);
    clip->AddRotationKey(path, 0.0f, rotation);
    clip->SetWrapMode(WrapMode::Loop);
    return clip;
}

class AnimationCrossFade : public WorldTest {
protected:
    void SetUp() override {
        unit = world.Spawn("unit");
        body = world.Spawn("body", unit);
        head = world.Spawn("head", body);
        // Rest height 1 against the nod clip's 11 leaves a span of 10, so a weight w puts the head
        // at 1 + 10w.
        head->transform()->SetLocalPosition({0, 1, 0});  // its rest pose
        anim = unit->AddComponent<Animation>();
        anim->AddClip(Hold("left", "body", {-1, 0, 0}), "left");
        anim->AddClip(Hold("right", "body", {1, 0, 0}, Quaternion::Euler(0, 90, 0)), "right");
        anim->AddClip(Hold("nod", "body/head", {0, 11, 0}), "nod");
    }
    float weight(const char* name) { return anim->GetState(name)->weight(); }
    Vector3 bodyAt() const { return body->transform()->localPosition(); }

    GameObject* unit = nullptr;
    GameObject* body = nullptr;
    GameObject* head = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationCrossFade, HalfwayThroughTheFadeBothClipsHaveAboutHalfWeight) {
    anim->Play("left");
    world.Step(0.1f);
    ASSERT_TRUE(anim->CrossFade("right", 0.5f));
    // Two frames of 0.125 make 0.25 seconds, half of the 0.5 second fade.
    world.StepFrames(2, 0.125f);
    EXPECT_NEAR(weight("left"), 0.5f, 0.01f);
    EXPECT_NEAR(weight("right"), 0.5f, 0.01f);
    EXPECT_TRUE(anim->IsPlaying("left"));
    EXPECT_TRUE(anim->IsPlaying("right"));
    // The pose is the weighted blend: halfway in position, 45 degrees of the right clip's quarter turn.
    EXPECT_NEAR(bodyAt().x, 0.0f, 0.02f);
    EXPECT_NEAR(Quaternion::Angle(body->transform()->localRotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 1.0f);

    world.StepFrames(2, 0.125f);
    EXPECT_FALSE(anim->IsPlaying("left")) << "a clip faded out stops";
    EXPECT_FLOAT_EQ(weight("right"), 1.0f);
    EXPECT_FALSE(anim->GetState("right")->fading());
    EXPECT_NEAR(bodyAt().x, 1.0f, 1e-4f);
}

TEST_F(AnimationCrossFade, FadingBackMidwayStartsFromTheCurrentWeights) {
    anim->Play("left");
    anim->CrossFade("right", 0.5f);
    world.StepFrames(2, 0.125f);
    ASSERT_NEAR(weight("left"), 0.5f, 1e-4f);
    anim->CrossFade("left", 0.5f);
    world.StepFrames(2, 0.125f);
    // Left climbs from 0.5 towards 1 over 0.5 seconds, so after half of that it stands at 0.75.
    // Had the fade begun from 0, it would be at 0.5.
    EXPECT_NEAR(weight("left"), 0.75f, 1e-4f);
    EXPECT_NEAR(weight("right"), 0.25f, 1e-4f);
    world.StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(weight("left"), 1.0f);
    EXPECT_FALSE(anim->IsPlaying("right"));
    EXPECT_NEAR(bodyAt().x, -1.0f, 1e-4f);
}

TEST_F(AnimationCrossFade, FadesRunOnGameTime) {
    anim->Play("left");
    anim->CrossFade("right", 0.4f);
    world.Step(0.1f);
    Time::SetTimeScale(0.0f);
    // A time scale of 0 stops the fade: 0.1 of 0.4 seconds has passed, and the weight stays at
    // 0.25 through ten frames.
    world.StepFrames(10, 0.1f);
    EXPECT_NEAR(weight("right"), 0.25f, 1e-4f);
    Time::SetTimeScale(0.5f);
    // At half scale the two frames add 0.1 seconds of game time, which brings the fade to 0.2 of
    // 0.4.
    world.StepFrames(2, 0.1f);
    EXPECT_NEAR(weight("right"), 0.5f, 1e-4f);
}

TEST_F(AnimationCrossFade, ACrossFadeOfNoLengthIsAPlay) {
    anim->Play("left");
    anim->CrossFade("right", 0.0f);
    // The old clip is off as soon as the call returns, before any frame has run.
    EXPECT_FALSE(anim->IsPlaying("left"));
    world.Step(0.1f);
    EXPECT_NEAR(bodyAt().x, 1.0f, 1e-4f);
}

TEST_F(AnimationCrossFade, PartsOnlyOneClipAnimatesBlendWithTheirRestPose) {
    anim->Play("left");
    world.Step(0.1f);
    anim->CrossFade("nod", 0.5f);
    world.StepFrames(2, 0.125f);
    // Body: half of "left" over a rest pose of 0. Head: from its rest height 1 halfway to 11.
    EXPECT_NEAR(bodyAt().x, -0.5f, 0.02f);
    EXPECT_NEAR(head->transform()->localPosition().y, 6.0f, 0.1f);
    world.StepFrames(2, 0.125f);
    EXPECT_NEAR(head->transform()->localPosition().y, 11.0f, 1e-4f);
    EXPECT_FALSE(anim->IsPlaying("left"));
    EXPECT_NEAR(bodyAt().x, 0.0f, 1e-4f) << "the faded-out clip handed the body back to its rest pose";
}

TEST_F(AnimationCrossFade, BlendSetsOneClipsShareWithoutStoppingTheOthers) {
    anim->Blend("nod", 0.25f, 0.0f);
    world.Step(0.1f);
    EXPECT_NEAR(head->transform()->localPosition().y, 1.0f + 0.25f * 10.0f, 1e-4f);
    anim->Play("left");
    // Unlike Blend, Play stops the clips already running, which is why nod has to be blended in
    // again below.
    EXPECT_FALSE(anim->IsPlaying("nod"));
    anim->Blend("nod", 0.5f, 0.2f);  // starts again from weight 0
    world.Step(0.1f);
    // The weight rises to 0.5 over 0.2 seconds, so one frame of 0.1 brings it to 0.25.
    EXPECT_NEAR(weight("nod"), 0.25f, 1e-4f);
    world.Step(0.1f);
    EXPECT_TRUE(anim->IsPlaying("nod"));
    EXPECT_TRUE(anim->IsPlaying("left"));
    EXPECT_NEAR(weight("nod"), 0.5f, 1e-4f);
    EXPECT_NEAR(bodyAt().x, -1.0f, 1e-4f) << "the clips touch different parts, so both show in full";
    EXPECT_NEAR(head->transform()->localPosition().y, 6.0f, 1e-4f);

    anim->Blend("nod", 0.0f, 0.1f);
    world.StepFrames(2, 0.1f);
    // CrossFade stops the clip it fades out, while a Blend to weight 0 leaves the state playing
    // with no effect on the pose.
    EXPECT_TRUE(anim->IsPlaying("nod")) << "blended to nothing, but not stopped";
    EXPECT_NEAR(head->transform()->localPosition().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace bw
