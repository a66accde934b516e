// The keys of a battle, shown along the bottom of the screen from the moment the armies stand
// until a few seconds into the fight, so a new player knows how to move, bite, dodge, switch and
// pause without opening the pause menu first. Not shown in phone mode, which has its own buttons.
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace bw {

class ControlsHint : public Component {
public:
    ControlsHint() = default;
    ControlsHint(const ControlsHint&) = default;

    // Game seconds after the fight opens that the hint stays, the last of them fading out.
    static constexpr float kShownSeconds = 8.0f;
    static constexpr float kFadeSeconds = 1.5f;

    // The lines shown, in the current language.
    static std::vector<std::string> Lines();
    // The hint's opacity now: 1 before and early in the fight, 0 once it has faded.
    float Alpha() const;

    // The height of the hint's row; the message feed stands above it while the hint shows.
    static constexpr float kRowHeight = 30.0f;

protected:
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    float fightOpenedAt_ = -1.0f;
};

}  // namespace bw
