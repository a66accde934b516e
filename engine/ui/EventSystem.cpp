/*
 * Polls input once a frame and turns it into calls on the handler interfaces of UI objects. Update
 * gives the selected object first claim on the keys, then sends a move or submit and cancel, then
 * handles the fingers or, when there are none, the mouse. For each pointer a raycast fills its
 * PointerEventData; ProcessPress records there who took the press and who may drag, and
 * ProcessDrag and the release step act on that record in later frames. Targets are read again
 * through their Ref between handler calls, since a handler can change the selection or the pointer
 * state.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

// Enabled systems in the order they were enabled, as raw pointers that OnDisable takes out. The
// function-local static is built on first use, so it does not depend on the order in which other
// static objects are initialised.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> all;
    return all;
}
const bool g_reset = StaticReset::Register("EventSystem", [] { Systems().clear(); });

// Compared with the length of the whole vector, not with each axis: (0.5, 0.4) has a squared
// length of 0.41, above 0.36, and so counts as a move.
constexpr float kMoveDeadZone = 0.6f;
constexpr float kDoubleClickSeconds = 0.3f;

MoveDirection DirectionOf(Vector2 move) {
    if (move.sqrMagnitude() < kMoveDeadZone * kMoveDeadZone) return MoveDirection::None;
    // The stronger axis wins; an exact tie such as (0.7, 0.7) falls through to the vertical one
    // and gives Up.
    if (std::fabs(move.x) > std::fabs(move.y)) return move.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

// The nearest object that is `a` or above it and also `b` or above it.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Climbs from `a`, so the first match is the deepest shared object. Two buttons in one panel
    // give the panel; if `a` is itself above `b`, the result is `a`.
    for (Transform* t = a->transform(); t; t = t->parent()) {
        if (b->transform() == t || b->transform()->IsChildOf(t)) return t->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
    if (eventSystem) eventSystem->SetSelectedGameObject(object);
}

// Members not listed fall back to their default initialisers, so the pointer records in mouse_ are
// built with this object as their event system, not with `other`.
EventSystem::EventSystem(const EventSystem& other)
    : Component(other),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis),
      submitButton(other.submitButton),
      cancelButton(other.cancelButton),
      firstSelected_(other.firstSelected_),
      sendNavigationEvents_(other.sendNavigationEvents_),
      pixelDragThreshold_(other.pixelDragThreshold_),
      inputActionsPerSecond_(other.inputActionsPerSecond_),
      repeatDelay_(other.repeatDelay_) {}

EventSystem* EventSystem::current() {
    (void)g_reset;
    // When the front system is disabled, the next one enabled takes over without further work.
    return Systems().empty() ? nullptr : Systems().front();
}

void EventSystem::OnEnable() {
    InputSystem::Get();  // sampled from the next frame on, whoever asks first
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    // Runs before the removal, so exit handlers called from here still find this system in the
    // list.
    ReleasePointers();
    auto& all = Systems();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void EventSystem::Start() {
    // A selection made before Start wins over the configured first one.
    if (firstSelected_ && !selected_) SetSelectedGameObject(firstSelected_.get());
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // Handlers run while selecting_ is set; a nested call would change selected_ halfway through
    // the deselect and select pair.
    if (selecting_) {
        Debug::LogErrorf("Attempting to select {} while already selecting an object.",
                         selected ? selected->name() : std::string("nothing"));
        return;
    }
    if (selected == selected_.get()) return;
    selecting_ = true;
    BaseEventData data(this);
    // The old object hears of it while selected_ still names it; the new one is told only after
    // selected_ has changed.
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
    selected_ = selected;
    if (selected) ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
    selecting_ = false;
    // A control under the pointer shows its hover only while nothing else has the focus.
    for (Selectable* selectable : Selectable::allSelectables())
        if (selectable->IsPointerInside()) selectable->RefreshState();
}

void EventSystem::Update() {
    // Only the front system acts, otherwise several enabled ones would each send the same input.
    if (current() != this) return;
    // A selected element that used this frame's keys (a text field) keeps them from navigation.
    bool used = false;
    if (GameObject* selected = selected_.get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
        used = data.used;
    }
    if (sendNavigationEvents_ && !used) {
        // Submit and cancel are skipped only when a handler marked the move as used; a move that
        // nobody used does not block them.
        if (!SendMoveEvent()) SendSubmitAndCancel();
    }
    // Any touch this frame, even one that is just ending, keeps the mouse from being processed.
    if (!ProcessTouches() && Input::mousePresent()) ProcessMouse();
}

// ---------------------------------------------------------------- navigation

bool EventSystem::SendMoveEvent() {
    const float now = Time::unscaledTime();
    const Vector2 raw(Input::GetAxisRaw(horizontalAxis), Input::GetAxisRaw(verticalAxis));
    // Must be read before lastRawMove_ is overwritten below.
    const bool wasHeld = lastRawMove_.sqrMagnitude() >= kMoveDeadZone * kMoveDeadZone;
    // A positive dot product means less than 90 degrees apart. Sliding from right to a diagonal
    // continues the repeat, while (1, 0) to (0, 1) gives 0 and counts as a fresh press.
    const bool sameWay = wasHeld && Vector2::Dot(raw, lastRawMove_) > 0.0f;
    lastRawMove_ = raw;
    const MoveDirection dir = DirectionOf(raw);
    if (dir == MoveDirection::None) {
        consecutiveMoves_ = 0;
        return false;
    }
    // A fresh press moves at once; holding it repeats after a pause, then steadily.
    if (sameWay) {
        // With a delay of 0.5 and a rate of 10, a direction held from time 0 moves at 0, 0.5, 0.6,
        // 0.7 and so on. The lower bound keeps a rate of 0 from dividing by zero.
        const float wait = consecutiveMoves_ == 1 ? repeatDelay_ : 1.0f / Mathf::Max(inputActionsPerSecond_, 0.001f);
        // A hair of slack, so a repeat due exactly now is not lost to rounding of the clock.
        if (now + 1e-4f < previousMoveTime_ + wait) return false;
    } else {
        consecutiveMoves_ = 0;
    }
    // Counted even with nothing selected, so an object selected while the direction is held waits
    // for the next repeat.
    ++consecutiveMoves_;
    previousMoveTime_ = now;
    GameObject* selected = selected_.get();
    if (!selected) return false;
    AxisEventData data(this);
    data.moveVector = raw;
    data.moveDir = dir;
    ExecuteEvents::Execute(selected, data, &IMoveHandler::OnMove);
    return data.used;
}

void EventSystem::SendSubmitAndCancel() {
    GameObject* selected = selected_.get();
    if (!selected) return;
    BaseEventData data(this);
    if (Input::GetButtonDown(submitButton)) ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
    // The submit handler may have moved or cleared the selection, so cancel goes to whatever is
    // selected now.
    if (Input::GetButtonDown(cancelButton) && selected_.get()) {
        ExecuteEvents::Execute(selected_.get(), data, &ICancelHandler::OnCancel);
    }
}

// ---------------------------------------------------------------- pointers

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    const UISystem* ui = UISystem::Find();
    if (!ui) return nullptr;
    const auto hits = ui->Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<GameObject*> out;
    if (const UISystem* ui = UISystem::Find()) {
        for (const auto& hit : ui->Raycast(screenPoint)) out.push_back(hit.object);
    }
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Hover is tracked only in the left button's record, so every negative id is answered from
    // there.
    if (pointerId < 0) return static_cast<bool>(mouse_[0].pointerEnter);
    const auto it = touches_.find(pointerId);
    return it != touches_.end() && static_cast<bool>(it->second.pointerEnter);
}

void EventSystem::ProcessMouse() {
    const Vector3 p = Input::mousePosition();
    const Vector2 position(p.x, p.y);
    GameObject* hit = RaycastTop(position);
    // The three buttons share one position and one raycast but keep separate press and drag state,
    // under ids -1, -2 and -3.
    for (int b = 0; b < 3; ++b) {
        PointerEventData& data = mouse_[static_cast<size_t>(b)];
        data.pointerId = -1 - b;
        data.button = static_cast<PointerButton>(b);
        // Uses the position of the last frame, so it must come before the assignment below. The
        // first frame has no earlier position and reports no movement instead of a jump.
        data.delta = mouseSeen_ ? position - data.position : Vector2::zero;
        data.position = position;
        // Only the left record carries the wheel, so one turn is sent once and not three times.
        data.scrollDelta = b == 0 ? Input::mouseScrollDelta() : Vector2::zero;
        data.pointerCurrentRaycast = hit;
    }
    mouseSeen_ = true;

    PointerEventData& left = mouse_[0];
    // Press and release come before the drag step: a release clears pointerDrag, so no drag event
    // follows it in the same frame.
    ProcessPress(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    HandlePointerExitAndEnter(left, left.pointerCurrentRaycast.get());
    ProcessDrag(left);
    for (int b = 1; b < 3; ++b) {
        PointerEventData& data = mouse_[static_cast<size_t>(b)];
        ProcessPress(data, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b));
        ProcessDrag(data);
    }
    if (left.IsScrolling()) {
        ExecuteEvents::ExecuteHierarchy(left.pointerCurrentRaycast.get(), left, &IScrollHandler::OnScroll);
    }
}

bool EventSystem::ProcessTouches() {
    const auto& touches = Input::touches();
    for (const Touch& touch : touches) {
        // Finds the finger's existing record or starts a new one; isNew then stands for "no
        // earlier position".
        auto [it, isNew] = touches_.try_emplace(touch.fingerId, PointerEventData(this));
        PointerEventData& data = it->second;
        data.pointerId = touch.fingerId;
        data.button = PointerButton::Left;
        data.delta = isNew ? Vector2::zero : touch.position - data.position;
        data.position = touch.position;
        data.pointerCurrentRaycast = RaycastTop(touch.position);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPress(data, pressed, released);
        if (released) {
            // A lifted finger hovers over nothing, so its objects get their exit before the record
            // is dropped.
            HandlePointerExitAndEnter(data, nullptr);
            touches_.erase(it);
            continue;
        }
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.get());
        ProcessDrag(data);
    }
    return !touches.empty();
}

// Both flags can be true in one frame; the press is handled first, so a very short click still
// completes.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* current = data.pointerCurrentRaycast.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero;
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = current;
        // Done before the down handlers run, so a selection they make is not dropped again.
        DeselectIfSelectionChanged(current);
        // Makes the enter event arrive before the down event, which matters for a finger, as it
        // had no hover before it touched.
        if (data.button == PointerButton::Left && data.pointerEnter.get() != current) {
            HandlePointerExitAndEnter(data, current);
        }
        GameObject* taker = ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
        // An object that takes clicks but not presses is still remembered, or the release would
        // have nothing to match.
        if (!taker) taker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        const float now = Time::unscaledTime();
        // The gap is measured from the previous press: presses on one object at 1.0, 1.2 and 1.4
        // seconds count 1, 2, 3, and one at 1.8 starts again at 1.
        if (taker && taker == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = taker;
        // Kept apart from pointerPress, which the release clears, so that the next press can be
        // compared with it.
        data.lastPress = taker;
        data.rawPointerPress = current;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        if (GameObject* drag = data.pointerDrag.get()) {
            // The handler may clear useDragThreshold here, which is why the flag is set to true
            // earlier in this branch.
            ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    if (released) {
        if (GameObject* press = data.pointerPress.get())
            ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
        // Looked up from what is under the pointer now. Pressing one button and releasing over
        // another gives two different objects and no click; releasing over another child of the
        // same button still clicks.
        GameObject* clickTaker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        GameObject* press = data.pointerPress.get();
        if (press && press == clickTaker && data.eligibleForClick) {
            ExecuteEvents::Execute(press, data, &IPointerClickHandler::OnPointerClick);
        } else if (data.pointerDrag && data.dragging) {
            // The drop target hears of the drop before the dragged object gets its end event,
            // while pointerDrag is still set.
            ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging) {
            ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and just starts the drag.
        const bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Once it drags, the press no longer ends in a click on whatever it went down on.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        // Cleared so that the release does not send a second up event to this object.
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Iterates over a copy, because an exit handler could lead to a change of the list itself.
        const auto hovered = data.hovered;
        for (const auto& h : hovered) {
            if (GameObject* o = h.get()) ExecuteEvents::Execute(o, data, &IPointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    // Objects at or above the shared root stay entered. Going from one button to its neighbour in
    // a panel sends exit to the first and enter to the second, and nothing to the panel.
    GameObject* root = CommonRoot(data.pointerEnter.get(), newEnter);
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (root && root->transform() == t) break;
            ExecuteEvents::Execute(t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h.get() == t->gameObject(); });
        }
    }
    data.pointerEnter = newEnter;
    // Goes from the child upwards, stopping below the root, or at the top of the hierarchy when
    // there is none. Moving from a child to its own parent makes the parent the root, so nothing
    // is entered twice.
    for (Transform* t = newEnter->transform(); t && t->gameObject() != root; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t->gameObject());
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    // Pressing on something that cannot be selected (or on nothing) drops the selection.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    // Pressing inside the object already selected leaves it alone. Nothing new is selected here;
    // that is left to the handlers of the press.
    if (selectable != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ReleasePointers() {
    // The exits are sent first, since replacing the record would lose the list of hovered objects.
    for (auto& data : mouse_) {
        HandlePointerExitAndEnter(data, nullptr);
        data = PointerEventData(this);
    }
    for (auto& [id, data] : touches_) HandlePointerExitAndEnter(data, nullptr);
    touches_.clear();
    // The pointer may be elsewhere when the system is enabled again, so its first movement then
    // starts from zero.
    mouseSeen_ = false;
}

}  // namespace bw
