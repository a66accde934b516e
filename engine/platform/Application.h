// Runs a World in real time until the game quits, the process is interrupted, or a frame limit is hit.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace bw {

class World;
class Window;

struct RunOptions {
    int maxFrames = 0;           // 0: no limit
    float targetFrameRate = 60;  // the headless loop sleeps to this rate
    std::string screenshotPath;  // written after the last frame (with a window)
};

class Application {
public:
    // Returns the number of frames run.
    static int Run(World& world, const RunOptions& options);
    // The same with a window: real time between frames, events first, the picture shown after.
    static int Run(World& world, Window& window, const RunOptions& options);
    // The frame rate the game asks for; -1 (the start value) asks for none. A window whose frames are
    // not paced by vertical sync waits out the rest of each frame to keep to it.
    static void SetTargetFrameRate(int framesPerSecond);
    static int targetFrameRate();
    using Clock = std::chrono::steady_clock;
    // When a frame begun at frameStart should hand over to the next: one frame length later while a
    // rate is asked for and nothing else paces the frames; none otherwise.
    static std::optional<Clock::time_point> FrameDeadline(Clock::time_point frameStart, int framesPerSecond,
                                                          bool pacedElsewhere);
    static void Quit();
    static bool isQuitting();
    static bool isPlaying();
};

}  // namespace bw
