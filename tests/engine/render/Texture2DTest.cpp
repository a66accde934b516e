/*
 * Tests the two pictures a texture keeps: the pixels that scripts write and the ones the device
 * draws from, with Apply carrying the first over to the second. While both are equal they are one
 * list in memory, which the tests check by comparing addresses, and a write then separates them.
 * The rest covers reads outside the texture, which wrap or clamp, and writes that do not fit,
 * which change nothing.
 */
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

TEST(Texture2D, WrittenPixelsReachTheDeviceOnlyOnApply) {
    Texture2D texture(1, 1);
    // A new texture is white on the device side too, before any Apply.
    EXPECT_EQ(texture.DevicePixel(0, 0), Color::white);
    texture.SetPixel(0, 0, Color::red);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::red);
    EXPECT_EQ(texture.DevicePixel(0, 0), Color::white) << "not drawn before Apply";
    const uint64_t applies = texture.applyCount();
    texture.Apply();
    EXPECT_EQ(texture.DevicePixel(0, 0), Color::red);
    EXPECT_EQ(texture.applyCount(), applies + 1);
}

TEST(Texture2D, AnAppliedPictureIsHeldOnceUntilWrittenAgain) {
    Texture2D texture(2, 1);
    texture.SetPixels({Color::red, Color::green});
    texture.Apply();
    EXPECT_EQ(&texture.GetPixels(), &texture.devicePixels()) << "applied and not written since: one list";

    // Every way of writing after an Apply leaves the device's picture as it was applied.
    const auto writes = {
        +[](Texture2D& t) { t.SetPixel(1, 0, Color::blue); },
        +[](Texture2D& t) { t.SetPixels({Color::black, Color::blue}); },
    };
    // The unary plus turns each lambda into a plain function pointer, without which the braced
    // list would have no single element type.
    for (const auto write : writes) {
        // The copy starts out equal to the applied original, and the original is not written in
        // this loop, so both rounds begin alike.
        Texture2D copy = texture;  // a copy writes apart from its original too
        write(copy);
        EXPECT_NE(&copy.GetPixels(), &copy.devicePixels());
        EXPECT_EQ(copy.GetPixel(1, 0), Color::blue);
        EXPECT_EQ(copy.DevicePixel(1, 0), Color::green);
        EXPECT_EQ(texture.GetPixel(1, 0), Color::green) << "the original is untouched";
        EXPECT_EQ(texture.DevicePixel(1, 0), Color::green);
        copy.Apply();
        EXPECT_EQ(copy.DevicePixel(1, 0), Color::blue);
    }
    const auto solid = Texture2D::Solid(Color::red, 2, 2);
    EXPECT_EQ(&solid->GetPixels(), &solid->devicePixels());
    EXPECT_EQ(solid->DevicePixel(1, 1), Color::red);
}

TEST(Texture2D, ReadsOutsideTheTextureWrapOrClamp) {
    Texture2D texture(2, 2);
    // This puts red at (0,0), green at (1,0), blue at (0,1) and black at (1,1).
    texture.SetPixels({Color::red, Color::green, Color::blue, Color::black});  // bottom row first
    struct Case {
        TextureWrapMode mode;
        int x, y;
        Color expected;
    };
    const std::vector<Case> cases = {
        {TextureWrapMode::Repeat, 0, 0, Color::red},  {TextureWrapMode::Repeat, 1, 1, Color::black},
        {TextureWrapMode::Repeat, 2, 0, Color::red},  {TextureWrapMode::Repeat, -1, 0, Color::green},
        {TextureWrapMode::Repeat, 0, 3, Color::blue}, {TextureWrapMode::Clamp, 5, 0, Color::green},
        {TextureWrapMode::Clamp, -3, 9, Color::blue}, {TextureWrapMode::Clamp, 1, -2, Color::green},
    };
    // Repeat takes the index modulo the size and keeps it positive: x = -1 becomes 1 (green), y =
    // 3 becomes 1 (blue). Clamp stops at the nearest edge: (-3, 9) becomes (0, 1), which is blue.
    for (const Case& c : cases) {
        texture.wrapMode = c.mode;
        EXPECT_EQ(texture.GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST(Texture2D, BadWritesAreIgnored) {
    // Must be in place before the bad writes, whose message it is to catch.
    LogCapture log;
    Texture2D texture(2, 1);
    // A write outside is dropped and not wrapped as a read would be. The list below fails for
    // another reason: it has one color for two pixels.
    texture.SetPixel(5, 0, Color::red);
    texture.SetPixels({Color::red});
    EXPECT_EQ(texture.GetPixels(), (std::vector<Color>{Color::white, Color::white}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetPixels"));

    const auto solid = Texture2D::Solid(Color::cyan, 3, 2);
    EXPECT_EQ(solid->width(), 3);
    EXPECT_EQ(solid->DevicePixel(2, 1), Color::cyan) << "a solid texture comes applied";
}

}  // namespace
}  // namespace bw
