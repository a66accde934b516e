// The loading panel's little animation: each time the panel is shown it moves on to the next set of
// frames, so successive loadings do not all look the same, and it flips frames every 0.075 s.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/LoadingSpriteArray.h"

#include <vector>

namespace bw {

class Image;

class LoadingPanel : public Component {
public:
    LoadingPanel() = default;
    LoadingPanel(const LoadingPanel&) = default;

    // --- authored on the panel
    Ref<Image> loadingSprite;                      // where the frames show
    std::vector<LoadingSpriteArray> spritesArray;  // the sets of frames

    int _index = 0;                // the set shown
    int _currentIndex = 0;         // the next frame of that set
    float _delyUpdateTime = 0.0f;  // game time of the next frame change

    static constexpr float kFrameTime = 0.075f;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace bw
