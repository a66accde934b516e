// The size of the game's screen (the window, or the headless back end's chosen size) in pixels.
#pragma once

namespace bw {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Set by the window back end when the window is created or resized; tests pick a size too.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace bw
