#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace bw {
namespace {

// The real window back end, offscreen on the software renderer: what CI and screenshots use.
TEST(OffscreenWindow, ClearsPresentsAndReadsBackItsPixels) {
    test::HeadlessWorld world;
    WindowOptions options;
    options.width = 320;
    options.height = 200;
    options.offscreen = true;
    auto window = Window::Open(options);
    ASSERT_NE(window, nullptr) << "no OpenGL 3.3 context offscreen";
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 200);
    EXPECT_NE(SystemInfo::graphicsDeviceName(), "Null Device (headless)");

    window->BeginFrame();
    const auto pixels = window->ReadPixels();
    ASSERT_EQ(pixels.size(), 320u * 200u * 4u);
    EXPECT_EQ(pixels[0], 48);  // the sky-blue clear colour, 0.19 of 255
    EXPECT_EQ(pixels[3], 255);
    EXPECT_TRUE(window->PollEvents());
    window->Present();

    const std::string path = world.dataDir() + "/frame.png";
    ASSERT_TRUE(WritePng(path, 320, 200, pixels));
    std::ifstream png(path, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
}  // namespace bw
