// A slide-out panel on the right edge: its button toggles it between shut ("<", a 5 % strip) and open
// (">"), sliding along the test panel's curve.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/publisher/SlideOut.h"

namespace bw {

class Button;
class RectTransform;
class Text;

class PopOutController : public Component {
public:
    PopOutController() = default;
    PopOutController(const PopOutController&) = default;
    static constexpr const char* kClosedLabel = "<";
    static constexpr const char* kOpenLabel = ">";

    Ref<RectTransform> panel;
    Ref<Button> button;
    Ref<Text> label;

    void Toggle();
    const SlideOut& slide() const { return slide_; }

protected:
    void Start() override;
    void Update() override;

private:
    SlideOut slide_;
};

}  // namespace bw
