// The picture stage of the publisher's test pop-up: one picture of its set with the game stopped, and
// a continue button that waits 2 s of real time (or for the host to say its native advert is up).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace bw {

class Button;
class GameObject;

class PopComponent : public Component {
public:
    PopComponent() = default;
    PopComponent(const PopComponent&) = default;
    static constexpr float kButtonWait = 2.0f;

    std::vector<Ref<GameObject>> images;
    Ref<Button> continueButton;

    // One picture at random, time scale 0, the button held back.
    void Show();
    // Pictures hidden, time scale 1.
    void Continue();
    // The host's answer: the button may be pressed now.
    void Native_CallBack();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HideImages();
    Routine EnableButtonLater();
};

}  // namespace bw
