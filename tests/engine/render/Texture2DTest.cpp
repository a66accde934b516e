#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

TEST(Texture2D, WrittenPixelsReachTheDeviceOnlyOnApply) {
    Texture2D texture(1, 1);
    EXPECT_EQ(texture.DevicePixel(0, 0), Color::white);
    texture.SetPixel(0, 0, Color::red);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::red);
    EXPECT_EQ(texture.DevicePixel(0, 0), Color::white) << "not drawn before Apply";
    const uint64_t applies = texture.applyCount();
    texture.Apply();
    EXPECT_EQ(texture.DevicePixel(0, 0), Color::red);
    EXPECT_EQ(texture.applyCount(), applies + 1);
}

TEST(Texture2D, ReadsOutsideTheTextureWrapOrClamp) {
    Texture2D texture(2, 2);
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
    for (const Case& c : cases) {
        texture.wrapMode = c.mode;
        EXPECT_EQ(texture.GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST(Texture2D, BadWritesAreIgnored) {
    LogCapture log;
    Texture2D texture(2, 1);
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
