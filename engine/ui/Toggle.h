// An on/off switch: flips when clicked or submitted, raises onValueChanged with the new state, and
// shows its mark graphic only while on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace bw {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* mark);

    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Flip();
    void ShowMark(bool instant);

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace bw
