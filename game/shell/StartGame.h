// The start-up scene: hands over to the headquarters "menu" as soon as it has loaded, and meanwhile
// keeps a UI element drifting about the screen that the player can push around or make jump.
#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace bw {

class RectTransform;

class StartGame : public Component {
public:
    StartGame() = default;
    StartGame(const StartGame&) = default;

    // --- authored in the scene
    Ref<RectTransform> movableObject;  // optional: nothing moves without it
    int limitX = 500;                  // the element stays within half of these either side of the centre
    int limitY = 300;

protected:
    void Start() override;
    void Update() override;

private:
    Routine WatchLoading(AsyncOperation loading);
};

}  // namespace bw
