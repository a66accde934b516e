// The platform's graphics quality levels 0 (low) to 2 (high): what each level asks of the renderer,
// and which one is in force. The game picks a level by device and from the pause menu's slider.
#pragma once

#include <string>
#include <vector>

namespace bw {

struct QualityLevel {
    std::string name;
    int antiAliasing;  // multisample count: 0, 2, 4 or 8
    bool shadows;
    float shadowDistance;  // world units
    int pixelLightCount;   // lights shaded per pixel; the rest per vertex
    float lodBias;
};

class QualitySettings {
public:
    static constexpr int kLevelCount = 3;

    static int GetQualityLevel();
    // An index outside 0..2 is logged and ignored. `applyExpensiveChanges` is taken for the device
    // reset the real back end may need; the headless one has nothing to reset.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const QualityLevel& current();
    static const QualityLevel& level(int index);
    static std::vector<std::string> names();
};

}  // namespace bw
