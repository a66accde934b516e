/*
 * Keeps one screen size and DPI for the whole program, 1280 x 720 at 96 until set, and registers a
 * reset that restores those values.
 */
#include "engine/render/Screen.h"

#include "engine/core/StaticReset.h"

namespace bw {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
const bool g_reset = StaticReset::Register("Screen", [] { S() = ScreenState{}; });
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
void Screen::SetSize(int width, int height) {
    (void)g_reset;
    // Zero or negative sizes become 1, so callers can divide by either side.
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }

}  // namespace bw
