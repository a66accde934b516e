// Turns input into UI events once a frame, in its Update: the pointer (mouse and fingers) enters,
// leaves, presses, clicks, drags and scrolls the topmost element under it; arrow keys, stick and
// d-pad move the current selection; submit and cancel go to the selected element.
// Put one on an object of the scene; the first one enabled is `current`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace bw {

class EventSystem final : public Component {
public:
    EventSystem() = default;
    // A copy keeps the settings, not the selection or the pointers' state.
    EventSystem(const EventSystem& other);
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old selection and selects this one (null clears it). Selecting from inside a
    // select or deselect handler is refused with an error.
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return selecting_; }
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    // Selected when the event system starts.
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = object; }

    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }
    // Pixels a press must travel before it becomes a drag.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }
    // A held direction moves once, again after `repeatDelay`, then this many times a second.
    float inputActionsPerSecond() const { return inputActionsPerSecond_; }
    void SetInputActionsPerSecond(float rate) { inputActionsPerSecond_ = rate; }
    float repeatDelay() const { return repeatDelay_; }
    void SetRepeatDelay(float seconds) { repeatDelay_ = seconds; }
    // The named axes and buttons it reads.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";

    // Whether the pointer (-1 the mouse, else a finger id) is over a UI element.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The elements under a screen point, topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool SendMoveEvent();
    void SendSubmitAndCancel();
    void ProcessMouse();
    bool ProcessTouches();
    GameObject* RaycastTop(Vector2 screenPoint) const;
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* pressed);
    void ReleasePointers();

    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool selecting_ = false;
    bool sendNavigationEvents_ = true;
    int pixelDragThreshold_ = 10;
    float inputActionsPerSecond_ = 10.0f;
    float repeatDelay_ = 0.5f;

    // Navigation repeat state.
    Vector2 lastRawMove_;
    int consecutiveMoves_ = 0;
    float previousMoveTime_ = 0.0f;

    std::array<PointerEventData, 3> mouse_{PointerEventData(this), PointerEventData(this), PointerEventData(this)};
    bool mouseSeen_ = false;
    std::map<int, PointerEventData> touches_;
};

}  // namespace bw
