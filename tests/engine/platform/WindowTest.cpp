/*
 * Opens offscreen windows and checks that a frame really goes from clear to pixels to an image on
 * disk. Frame pacing is checked apart from any window: the deadline is worked out from a start
 * time passed in, so that test has nothing to wait for. Tests that open a window build a
 * HeadlessWorld first and end at once if no window comes back, since the later calls go through
 * that pointer.
 */
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace bw {
namespace {

WindowOptions Offscreen(int width, int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    return options;
}

// The real window back end, offscreen on the software renderer: what CI and screenshots use.
TEST(OffscreenWindow, ClearsPresentsAndReadsBackItsPixels) {
    test::HeadlessWorld world;
    auto window = Window::Open(Offscreen(320, 200));
    ASSERT_NE(window, nullptr) << "no OpenGL 3.3 context offscreen";
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 200);
    EXPECT_NE(SystemInfo::graphicsDeviceName(), "Null Device (headless)");

    // Nothing is drawn between BeginFrame and the read, so the first pixel still holds the clear
    // colour.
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
    // A PNG begins with a non-text byte followed by the letters PNG, so the comparison skips
    // magic[0].
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(FramePacing, AWindowWithoutVerticalSyncWaitsOutTheRestOfTheTargetFrame) {
    using Clock = Application::Clock;
    const Clock::time_point start{std::chrono::seconds(5)};
    struct Case {
        int rate;
        bool pacedElsewhere;
        double waitMs;  // < 0: no wait
    };
    // A target of 60 fps means a wait of 16.67 ms, and 30 fps one of 33.33 ms. A rate of 0 or
    // below yields no deadline, and neither does a window paced elsewhere.
    const Case cases[] = {
        {60, false, 1000.0 / 60.0}, {30, false, 1000.0 / 30.0}, {60, true, -1}, {-1, false, -1}, {0, false, -1},
    };
    for (const Case& c : cases) {
        const auto deadline = Application::FrameDeadline(start, c.rate, c.pacedElsewhere);
        ASSERT_EQ(deadline.has_value(), c.waitMs >= 0) << c.rate << " fps, paced elsewhere " << c.pacedElsewhere;
        if (deadline) {
            const std::chrono::duration<double, std::milli> wait = *deadline - start;
            EXPECT_NEAR(wait.count(), c.waitMs, 0.001) << c.rate << " fps";
        }
    }
}

TEST(OffscreenWindow, KnowsWhetherVerticalSyncPacesIt) {
    test::HeadlessWorld world;
    WindowOptions options = Offscreen(64, 64);
    options.vsync = false;
    auto window = Window::Open(options);
    ASSERT_NE(window, nullptr) << "no OpenGL 3.3 context offscreen";
    EXPECT_FALSE(window->vsync()) << "vertical sync was not asked for";
}

}  // namespace
}  // namespace bw
