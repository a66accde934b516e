/*
 * Checks how a clip stores its keys and derives times from them, with no component playing it.
 * Keys are added under a child path, and each path gathers its position, rotation and scale keys
 * in one track. The latest key over the tracks gives the length unless one is set, and WrapTime
 * brings a running time within that length.
 */
#include "engine/animation/AnimationClip.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using test::WorldTest;
using AnimationClipTest = WorldTest;

TEST_F(AnimationClipTest, LengthFollowsTheLastKeyOfAnyTrackUnlessSet) {
    AnimationClip clip("walk");
    EXPECT_FLOAT_EQ(clip.length(), 0.0f);
    clip.AddPositionKey("body", 0.0f, Vector3::zero);
    clip.AddPositionKey("body", 0.5f, Vector3::up);
    clip.AddEulerKey("body/head", 1.25f, {0, 30, 0});
    clip.AddScaleKey("", 0.75f, Vector3::one);
    EXPECT_FLOAT_EQ(clip.length(), 1.25f);

    clip.SetLength(2.0f);
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    clip.SetLength(-1.0f);
    // A negative length is refused with a warning and also drops the length set before, so the
    // clip falls back to its last key at 1.25, not to 2.
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "length"));
    EXPECT_FLOAT_EQ(clip.length(), 1.25f);
}

TEST_F(AnimationClipTest, TracksAreFoundByTheirExactPath) {
    AnimationClip clip("nod");
    clip.AddPositionKey("body/head", 0.0f, Vector3::zero);
    clip.AddRotationKey("body/head", 0.5f, Quaternion::Euler(20, 0, 0));
    clip.AddPositionKey("body", 0.0f, Vector3::zero);
    ASSERT_EQ(clip.tracks().size(), 2u);
    const ClipTrack* head = clip.FindTrack("body/head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->position.size(), 1u);
    EXPECT_EQ(head->rotation.size(), 1u);
    EXPECT_TRUE(head->scale.empty());
    EXPECT_EQ(clip.FindTrack("head"), nullptr);
    // Asking for a track that exists returns that same track, not a copy or a second one.
    EXPECT_EQ(&clip.Track("body"), clip.FindTrack("body"));
}

TEST_F(AnimationClipTest, WrapTimePlacesARunningTimeInsideTheClip) {
    AnimationClip clip("cycle");
    clip.AddPositionKey("", 0.0f, Vector3::zero);
    clip.AddPositionKey("", 2.0f, Vector3::one);
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    // The clip lasts 2 seconds. Looping -0.5 counts back from the end to 1.5, and 4.0 lands on the
    // start. PingPong at 2.5 is 0.5 into the way back, so 1.5; a round trip takes 4, so 4.5 gives
    // 0.5.
    const Case cases[] = {
        {WrapMode::Loop, 0.5f, 0.5f},    {WrapMode::Loop, 2.5f, 0.5f},     {WrapMode::Loop, 4.0f, 0.0f},
        {WrapMode::Loop, -0.5f, 1.5f},   {WrapMode::PingPong, 2.5f, 1.5f}, {WrapMode::PingPong, 4.5f, 0.5f},
        {WrapMode::Once, 3.0f, 2.0f},    {WrapMode::Once, -1.0f, 0.0f},    {WrapMode::ClampForever, 9.0f, 2.0f},
        {WrapMode::Default, 3.0f, 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(clip.WrapTime(c.time, c.mode), c.expected, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
    AnimationClip empty("empty");
    // An empty clip has length 0, which leaves no period to wrap by, so the result is 0.
    EXPECT_FLOAT_EQ(empty.WrapTime(3.0f, WrapMode::Loop), 0.0f);
}

}  // namespace
}  // namespace bw
