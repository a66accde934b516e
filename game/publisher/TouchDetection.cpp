/*
 * Turns each new touch, or a mouse click where that is allowed, into one ray per camera. The names
 * hit go to `ShowADManager::ClickEvent` and then, as one text, to the test panel. `touched` is
 * emptied at every press and so describes the latest one, while `touchCount` runs on.
 */
#include "game/publisher/TouchDetection.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/publisher/NativeTestManager.h"
#include "game/publisher/ShowADManager.h"

#include <algorithm>

namespace bw {

void TouchDetection::Update() {
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) Touched(touch.position);
    // A click on the overlay is the overlay's; only one past it stands for a finger on the scene.
    EventSystem* events = EventSystem::current();
    // Without an event system there is no overlay to ask about, and the click counts.
    if (mouseAsTouch && Input::GetMouseButtonDown(0) && !(events && events->IsPointerOverGameObject())) {
        const Vector3 mouse = Input::mousePosition();
        Touched(Vector2(mouse.x, mouse.y));
    }
    if (Input::GetKeyDown(KeyCode::P)) ListCameras();
    if (Input::GetKeyDown(KeyCode::L))
        if (NativeTestManager* panel = NativeTestManager::instance()) panel->Close();
}

void TouchDetection::Touched(Vector2 screenPosition) {
    ++touchCount;
    touched.clear();
    for (Camera* camera : Camera::allCameras()) {
        RaycastHit hit;
        if (!Physics::Raycast(camera->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0.0f)), hit,
                              kRayLength))
            continue;
        // Two cameras that see the same object make one press of it.
        const std::string& name = hit.collider->gameObject()->name();
        // Compared by name, so two different objects that share a name also count as one press.
        if (std::find(touched.begin(), touched.end(), name) != touched.end()) continue;
        touched.push_back(name);
        ShowADManager::ClickEvent(name);
    }
    // A touch that hits nothing is still counted and reported, with no names below the first line.
    std::string text = std::to_string(touchCount) + "你点击到了这些按钮：";
    for (const std::string& name : touched) text += "\n" + name;
    NativeTestManager::Report(text);
}

void TouchDetection::ListCameras() {
    std::string text = "正在使用的摄像机们为：";
    for (Camera* camera : Camera::allCameras()) text += "\n" + camera->gameObject()->name();
    NativeTestManager::Report(text);
}

}  // namespace bw
