// The graphics quality of the pause menu's slider: three levels, each a platform quality level
// (multisampling, shadows), a set of the main camera's image effects and an animation detail distance.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {

class Camera;
class PostProcessingStack;
class Slider;

class QualityManager : public Component {
public:
    Ref<Slider> slider;

    static inline int QualituIndex = -1;  // the level in force; -1 before the first choice
    static inline int qualityLevelCount = 3;
    // The slider has set a level this run; nothing picks one for the player after that.
    static inline bool chosenInMenu = false;

    // Applies a level (0 low, 1 high, anything else max); the level already in force is left alone.
    static void SetQuality(int index);
    // Bound to the slider's change: moves at most one level per change.
    void updateSlider();

    // The level's image effects on a stack, which is switched on whatever the level.
    static void ApplyEffects(PostProcessingStack& stack, int index);
    // The platform level a quality index runs on.
    static int PlatformLevel(int index);
    // Keeps the level in force on the scene's main camera (each scene brings a new one) and takes
    // over a level set on the platform directly (the session reset does that). Once a frame.
    static void KeepInStep();

    static void ResetStatics();

protected:
    void Start() override;
};

}  // namespace bw
