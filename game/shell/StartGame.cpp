/*
 * Requests the "menu" scene once in Start and, independently of that, moves a UI element each
 * frame. Update keeps no position of its own: it reads the element's anchored position, may
 * replace it with a random one, adds the player's push and a drift, clamps the sum and writes it
 * back.
 */
#include "game/shell/StartGame.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Paths.h"
#include "engine/ui/RectTransform.h"
#include "game/control/ControllersManager.h"

#include <cmath>

namespace bw {

namespace {
constexpr float kPushSpeed = 300.0f;
constexpr float kDriftSpeed = 100.0f;
constexpr float kReadyProgress = 0.9f;

bool JumpPressed() {
    return Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Backspace) ||
           Input::GetKeyDown(KeyCode::Return) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1);
}
}  // namespace

void StartGame::Start() {
    Debug::Log(Paths::persistentDataPath());
    AsyncOperation loading = SceneManager::LoadSceneAsync("menu");
    if (loading.valid()) StartCoroutine(WatchLoading(std::move(loading)));
}

// Taken by value so the coroutine holds the operation itself across frames, after Start has
// returned.
Routine StartGame::WatchLoading(AsyncOperation loading) {
    // The switch completes by itself; watching only lasts until the scene is ready.
    while (loading.progress() < kReadyProgress) co_await NextFrame();
}

void StartGame::Update() {
    RectTransform* element = movableObject.get();
    if (!element) return;
    const int halfX = limitX / 2;
    const int halfY = limitY / 2;
    Vector2 position = element->anchoredPosition();
    if (JumpPressed()) {
        // x is drawn before y: a seeded run replays the same jumps.
        const int x = Random::Range(-halfX, halfX);
        const int y = Random::Range(-halfY, halfY);
        position = Vector2(static_cast<float>(x), static_cast<float>(y));
    }
    const float dt = Time::deltaTime();
    const float t = Time::time();
    // The two readings add up: a sum of 1 moves the element 300 units a second, or 6 in a 0.02 s
    // frame.
    position.y += (ControllersManager::GetMouseMove() + ControllersManager::GetMouseMoveY()) * kPushSpeed * dt;
    position.x += (ControllersManager::GetMouseMoveH() + ControllersManager::GetMouseMoveX()) * kPushSpeed * dt;
    // The sine sets a speed, not a place: away from the limits x sways over about 100 units and y
    // over about 50.
    position.x += std::sin(2.0f * t) * kDriftSpeed * dt;
    position.y += std::cos(4.0f * t) * kDriftSpeed * dt;
    // Clamping comes last so that neither push nor drift carries the element past the limits.
    position.x = Mathf::Clamp(position.x, static_cast<float>(-halfX), static_cast<float>(halfX));
    position.y = Mathf::Clamp(position.y, static_cast<float>(-halfY), static_cast<float>(halfY));
    element->SetAnchoredPosition(position);
}

}  // namespace bw
