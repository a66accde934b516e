// Runs a World in real time until the game quits, the process is interrupted, or a frame limit is hit.
#pragma once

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
    static void Quit();
    static bool isQuitting();
    static bool isPlaying();
};

}  // namespace bw
