// Runs a World in real time until the game quits, the process is interrupted, or a frame limit is hit.
#pragma once

namespace bw {

class World;

struct RunOptions {
    int maxFrames = 0;          // 0: no limit
    float targetFrameRate = 60; // the headless loop sleeps to this rate
};

class Application {
public:
    // Returns the number of frames run.
    static int Run(World& world, const RunOptions& options);
    static void Quit();
    static bool isQuitting();
    static bool isPlaying();
};

}  // namespace bw
