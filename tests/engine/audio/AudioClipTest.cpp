/*
 * Checks creating a clip and copying samples in and out of it, with sizes and offsets counted in
 * frames of one sample per channel. A bad argument gives null or false and one logged error, and a
 * refused write leaves the data as it was.
 */
#include "engine/audio/AudioClip.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

using test::WorldTest;
using AudioClipTest = WorldTest;

TEST_F(AudioClipTest, CreateMakesASilentClipOfTheAskedShape) {
    auto clip = AudioClip::Create("hit", 22050, 2, 44100);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "hit");
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // 22050 frames of 2 channels are 44100 floats, while the length stays 22050 / 44100 = 0.5 s
    // whatever the channel count.
    ASSERT_EQ(clip->data().size(), 44100u);
    for (float s : clip->data()) ASSERT_EQ(s, 0.0f);
    EXPECT_NE(clip->id(), AudioClip::Create("other", 1, 1, 8000)->id());
}

TEST_F(AudioClipTest, CreateRefusesShapesThatCannotExist) {
    struct Case {
        int samples, channels, frequency;
    };
    for (const Case& c : {Case{-1, 1, 44100}, Case{100, 0, 44100}, Case{100, 1, 0}, Case{100, 2, -8000}}) {
        EXPECT_EQ(AudioClip::Create("bad", c.samples, c.channels, c.frequency), nullptr)
            << c.samples << " " << c.channels << " " << c.frequency;
    }
    EXPECT_EQ(world.log().Count(LogLevel::Error), 4);
}

TEST_F(AudioClipTest, SetDataAndGetDataStayInsideTheClip) {
    auto clip = AudioClip::Create("stereo", 4, 2, 8000);
    const std::vector<float> frames = {0.1f, -0.1f, 0.2f, -0.2f};  // two frames
    // The offset is in frames, so 1 skips the first two floats.
    ASSERT_TRUE(clip->SetData(frames, 1));
    std::vector<float> out(8, 9.0f);
    ASSERT_TRUE(clip->GetData(out, 0));
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0.1f, -0.1f, 0.2f, -0.2f, 0, 0}));

    EXPECT_FALSE(clip->SetData(frames, 3)) << "the second frame would fall off the end";
    EXPECT_FALSE(clip->SetData(frames, -1));
    // Ten floats are five frames, one more than the clip holds.
    std::vector<float> tooMany(10);
    EXPECT_FALSE(clip->GetData(tooMany, 0));
    EXPECT_EQ(world.log().Count(LogLevel::Error), 3);
    ASSERT_TRUE(clip->GetData(out, 0));
    // Index 6 is the left sample of frame 3, the first float that the refused write at offset 3
    // would have set to 0.1.
    EXPECT_FLOAT_EQ(out[6], 0.0f) << "a refused write changes nothing";
}

}  // namespace
}  // namespace bw
