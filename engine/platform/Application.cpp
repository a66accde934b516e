/*
 * Steps a World frame by frame, either headless at a slept rate or with a window that is polled,
 * drawn and presented around the step. Both loops share atomic flags with the signal handler and
 * the static setters, and test the quit flag only between frames. Neither loop clears that flag on
 * entry: after Quit, a new Run returns 0 until the StaticReset callback has cleared it.
 */
#include "engine/platform/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace bw {

namespace {
std::atomic<bool> g_quit{false};
std::atomic<bool> g_playing{false};
std::atomic<int> g_targetFrameRate{-1};
// g_playing is left out because the loops set and clear it themselves.
const bool g_reset = StaticReset::Register("Application", [] {
    g_quit = false;
    g_targetFrameRate = -1;
});
// A signal handler may do very little, so this one just sets the flag; the frame in progress still
// finishes.
extern "C" void OnInterrupt(int) { g_quit = true; }
}  // namespace

int Application::Run(World& world, const RunOptions& options) {
    (void)g_reset;
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    using Clock = std::chrono::steady_clock;
    // The floor of 1 keeps a zero or negative rate from dividing by zero: 60 gives about 16.7 ms a
    // frame, 0 gives a full second.
    const auto frameLength = std::chrono::duration<double>(1.0 / std::max(1.0f, options.targetFrameRate));
    auto last = Clock::now();
    int frames = 0;
    g_playing = true;
    while (!g_quit && (options.maxFrames <= 0 || frames < options.maxFrames)) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // No game time has passed before the first frame, so it steps by zero.
        world.Step(frames == 0 ? 0.0f : dt);
        ++frames;
        // Measured from the frame's start, so the step's own time counts: at 60 a step of 5 ms
        // leaves about 11.7 ms to sleep, and an overlong step leaves none.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameLength));
    }
    g_playing = false;
    return frames;
}

int Application::Run(World& world, Window& window, const RunOptions& options) {
    (void)g_reset;
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frames = 0;
    g_playing = true;
    while (!g_quit && (options.maxFrames <= 0 || frames < options.maxFrames)) {
        // Leaving here skips the step, so this pass is not counted in the result.
        if (!window.PollEvents()) break;
        const auto now = Clock::now();
        // A frame is never longer than a quarter second of game time: after a stall (a dragged
        // window, a debugger) the game carries on instead of jumping ahead.
        float dt = std::min(0.25f, std::chrono::duration<float>(now - last).count());
        if (window.offscreen()) dt = 1.0f / 60.0f;  // nobody watches: run game time at a steady 60 Hz
        last = now;
        window.BeginFrame();
        world.Step(frames == 0 ? 0.0f : dt);
        ++frames;
        const bool lastFrame = options.maxFrames > 0 && frames == options.maxFrames;
        // A run without a frame limit, or one that ends before reaching it, writes no screenshot.
        if (lastFrame && !options.screenshotPath.empty()) {
            if (WritePng(options.screenshotPath, window.drawableWidth(), window.drawableHeight(), window.ReadPixels()))
                Debug::Logf("Screenshot written to {}", options.screenshotPath);
        }
        window.Present();
        // Vertical sync paces a visible window by itself; an offscreen one runs as fast as it can.
        if (const auto deadline = FrameDeadline(now, g_targetFrameRate, window.vsync() || window.offscreen()))
            std::this_thread::sleep_until(*deadline);
    }
    g_playing = false;
    return frames;
}

void Application::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }
int Application::targetFrameRate() { return g_targetFrameRate; }

std::optional<Application::Clock::time_point> Application::FrameDeadline(Clock::time_point frameStart,
                                                                         int framesPerSecond, bool pacedElsewhere) {
    // Rates of 0 and below, the start value -1 included, leave before the division; 120 gives a
    // deadline about 8.3 ms after frameStart.
    if (pacedElsewhere || framesPerSecond <= 0) return std::nullopt;
    const auto length = std::chrono::duration<double>(1.0 / framesPerSecond);
    return frameStart + std::chrono::duration_cast<Clock::duration>(length);
}

void Application::Quit() { g_quit = true; }
bool Application::isQuitting() { return g_quit; }
bool Application::isPlaying() { return g_playing; }

}  // namespace bw
