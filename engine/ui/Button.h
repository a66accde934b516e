// A button: raises onClick when clicked with the left button or the finger, or submitted while selected.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace bw {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    UIEvent<> onClick;

    // What a click does: raises onClick when the button is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace bw
