// Base of the widgets the player can select and operate (buttons, toggles, sliders, scroll bars,
// drop-down lists, text fields): whether it is interactable, the colours its graphic takes in each
// state, and where keyboard and gamepad navigation goes from it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace bw {

class Selectable;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor = Color::FromRGBA8(245, 245, 245);
    Color pressedColor = Color::FromRGBA8(200, 200, 200);
    Color selectedColor = Color::FromRGBA8(245, 245, 245);
    Color disabledColor = Color::FromRGBA8(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // real seconds
};

struct Navigation {
    // Automatic picks the nearest selectable in the direction asked; Explicit uses the four targets.
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint };

    Selectable() = default;
    // A copy keeps the settings, not the pointer or selection state.
    Selectable(const Selectable& other);
    Selectable& operator=(const Selectable&) = delete;

    // Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& allSelectables();

    bool interactable() const { return interactable_; }
    // Turning it off while it is selected clears the event system's selection.
    void SetInteractable(bool value);
    virtual bool IsInteractable() const { return interactable_; }

    Transition transition() const { return transition_; }
    void SetTransition(Transition value) { transition_ = value; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    const Navigation& navigation() const { return navigation_; }
    void SetNavigation(const Navigation& value) { navigation_ = value; }

    SelectionState currentSelectionState() const;
    bool IsPointerInside() const { return isPointerInside_; }
    // Shows the state again (after the focus has moved elsewhere).
    void RefreshState() { EvaluateAndTransition(); }
    bool IsHighlighted() const { return isActiveAndEnabled() && IsInteractable() && isPointerInside_; }
    bool IsPressed() const { return isActiveAndEnabled() && IsInteractable() && isPointerDown_; }

    // The selectable that navigation in this direction would reach, or null.
    Selectable* FindSelectable(Vector2 direction) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    // Makes this the event system's current selection.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Controls that change a value along one axis (sliders, scroll bars) keep that axis's keys under
    // automatic navigation.
    enum class ValueAxis { None, Horizontal, Vertical };
    virtual ValueAxis valueAxis() const { return ValueAxis::None; }
    // +1 or -1 when a move should step the value along its axis (nothing to navigate to that way),
    // 0 when it should move the selection instead.
    int ValueStepSign(MoveDirection direction) const;

    // Shows `state` on the target graphic; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    // Moves the selection to `target` when there is one.
    void Navigate(AxisEventData& eventData, Selectable* target);
    // Shown as pressed without a pointer (a submit), until the fade has had its time.
    void FlashPressed();
    // Whether this can be navigated to: active, interactable, navigable and on a shown canvas.
    bool IsNavigationTarget() const;

private:
    Routine EndFlash(float seconds);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    Navigation navigation_;

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    bool flashing_ = false;
};

}  // namespace bw
