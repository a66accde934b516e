/*
 * Plays a flip-book on one image: enabling the panel picks the frame set, and each due update
 * shows one frame and schedules the next.
 */
#include "game/shell/LoadingPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace bw {

void LoadingPanel::OnEnable() {
    if (spritesArray.empty()) return;
    // Starting from the default 0, three sets play in the order 1, 2, 0.
    _index = (_index + 1) % static_cast<int>(spritesArray.size());
}

void LoadingPanel::Update() {
    if (Time::time() <= _delyUpdateTime) return;
    if (_index < 0 || _index >= static_cast<int>(spritesArray.size())) return;
    const auto& frames = spritesArray[static_cast<size_t>(_index)].sprites;
    if (frames.empty()) return;
    // The frame position carries over between sets, so it can lie past the end of a shorter one.
    if (_currentIndex >= static_cast<int>(frames.size())) _currentIndex = 0;
    _delyUpdateTime = Time::time() + kFrameTime;
    if (loadingSprite) loadingSprite->SetSprite(frames[static_cast<size_t>(_currentIndex)]);
    ++_currentIndex;
}

}  // namespace bw
