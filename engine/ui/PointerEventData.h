// What the event system tells a UI element about a pointer (mouse or finger), a navigation move or a
// submit. Objects are held by handles: a pointer's press may outlive the object it went down on.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace bw {

class EventSystem;

enum class MoveDirection { Left, Up, Right, Down, None };
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct BaseEventData {
    explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
    // The event system's current selection.
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* object);
};

struct AxisEventData : BaseEventData {
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

struct PointerEventData : BaseEventData {
    using BaseEventData::BaseEventData;

    int pointerId = -1;  // -1, -2, -3 the mouse buttons; a finger's id for touches
    PointerButton button = PointerButton::Left;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;    // wheel notches this frame

    Ref<GameObject> pointerCurrentRaycast;  // the topmost element under the pointer
    Ref<GameObject> pointerPressRaycast;    // the same, when the press began
    Ref<GameObject> pointerEnter;           // the element the pointer is over, as last told
    Ref<GameObject> pointerPress;           // the element that took the press and may get the click
    Ref<GameObject> rawPointerPress;        // the element under the pointer at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;           // the element that would be (or is being) dragged
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and everything above it that was told

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;  // real time of the last click

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace bw
