/*
 * Leads the player from the home panel through the loading of scene 1 to a pause panel, and runs a
 * separate timed reminder. The canvas survives the scene change, so its Load coroutine can go on
 * after the new scene is in and raise the pause panel there. CloseAll is the common way back to a
 * bare screen and also returns the pause button's focus. TipTimer reaches the canvas through the
 * static ShowPausePanel, which does nothing when no canvas exists.
 */
#include "game/publisher/QX_CanvasController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameClock.h"
#include "game/publisher/QXADManager.h"
#include "game/publisher/SoleInstance.h"

#include <algorithm>
#include <string>

namespace bw {

namespace {
constexpr float kFullAt = 0.9f;  // an asynchronous load holds at 0.9 until it is activated
}  // namespace

QX_CanvasController* QX_CanvasController::instance() { return SoleInstance<QX_CanvasController>(); }

void QX_CanvasController::Awake() {
    if (!ClaimSole(this)) return;
    SceneManager::DontDestroyOnLoad(gameObject());
}

void QX_CanvasController::OnDestroy() {
    // Load may still be holding the clock under this name; without this release the hold would
    // outlive the canvas.
    GameClock::Release(kObjectName);
    ReleaseSole(this);
}

void QX_CanvasController::Start() {
    Ref<QX_CanvasController> self = this;
    if (StartButton) StartButton->onClick.AddListener([self] {
        if (self) self->StartGame();
    });
    if (PauseButton) PauseButton->onClick.AddListener([self] {
        if (self) self->CloseAll();
    });
    if (LoadingSlider) LoadingSlider->SetInteractable(false);
    // Closed first, so that the home panel is the one panel left open whatever the scene had
    // active.
    CloseAll();
    if (HomePanel) HomePanel->SetActive(true);
    // The start button is the screen's one control: Return and the pad's A press it at once.
    EventSystem* events = EventSystem::current();
    if (events && StartButton) events->SetSelectedGameObject(StartButton->gameObject());
}

void QX_CanvasController::LateUpdate() { pauseFocus_.Keep(PauseButton.get()); }

void QX_CanvasController::CloseAll() {
    for (GameObject* panel : {HomePanel.get(), LoadingPanel.get(), PausePanel.get()})
        if (panel) panel->SetActive(false);
    pauseFocus_.GiveBack(PauseButton.get());
}

void QX_CanvasController::ALL_QX_Panel_Close() {
    if (QX_CanvasController* canvas = instance()) canvas->CloseAll();
}

void QX_CanvasController::ShowPausePanel(std::string_view text) {
    if (QX_CanvasController* canvas = instance()) canvas->ShowPause(text);
}

void QX_CanvasController::ShowPause(std::string_view text) {
    // The adverts are asked for even when no pause panel is assigned.
    QXADManager::ShowOV();
    if (PausePanel) {
        PausePanel->SetActive(true);
        pauseFocus_.Take(PauseButton.get());
    }
    if (_infoText) _infoText->SetText(text);
}

void QX_CanvasController::StartGame() {
    CloseAll();
    if (LoadingPanel) LoadingPanel->SetActive(true);
    StartCoroutine(Load());
}

Routine QX_CanvasController::Load() {
    const float started = Time::realtimeSinceStartup();
    AsyncOperation load = SceneManager::LoadSceneAsync(1);
    while (!load.isDone()) {
        // The load's own progress stops at 0.9, so from there the bar is shown full: 0.45 stays
        // 0.45, 0.9 becomes 1.
        progressValue = load.progress() >= kFullAt ? 1.0f : load.progress();
        if (LoadingSlider) LoadingSlider->SetValue(progressValue);
        co_await NextFrame();
    }
    progressValue = 1.0f;
    if (LoadingSlider) LoadingSlider->SetValue(progressValue);
    // A quick load still shows the bar for the least loading time, with the new scene held still.
    const float left = MINI_LOADING_TIME - (Time::realtimeSinceStartup() - started);
    // With the least time at 2 s, a load of 0.5 s leaves 1.5 s to wait, and one of 3 s gives -1
    // and skips the wait. The wait counts real time because the game clock is held meanwhile.
    if (left > 0.0f) {
        GameClock::Hold(kObjectName);
        co_await WaitForSecondsRealtime(left);
    }
    GameClock::Release(kObjectName);
    // This must come before the pause panel is raised, as CloseAll would hide that panel too.
    CloseAll();
    ShowPausePanel("进入游戏");
}

// ---------------------------------------------------------------- the counting reminder

void TipTimer::Start() {
    if (TipPanel) TipPanel->SetActive(false);
    Ref<TipTimer> self = this;
    if (Confirm_btn) Confirm_btn->onClick.AddListener([self] {
        if (self) self->Confirm();
    });
    StartCoroutine(Run());
}

Routine TipTimer::Run() {
    co_await WaitForSeconds(kFirst);
    for (;;) {
        // Started and not awaited, so the countdown does not lengthen the interval: reminders come
        // at 60 s, 108 s, 156 s and so on. Awaiting its three seconds would stretch 48 to 51.
        StartCoroutine(Show());
        co_await WaitForSeconds(kEvery);
    }
}

Routine TipTimer::Show() {
    if (TipPanel) TipPanel->SetActive(true);
    // The button stays locked while 3, 2 and 1 each stand for a second, so the reminder cannot be
    // dismissed before then.
    if (Confirm_btn) Confirm_btn->SetInteractable(false);
    for (const char* count : {"3", "2", "1"}) {
        if (Confirm_Text) Confirm_Text->SetText(count);
        co_await WaitForSeconds(1.0f);
    }
    if (Confirm_Text) Confirm_Text->SetText("确认");
    if (Confirm_btn) Confirm_btn->SetInteractable(true);
}

void TipTimer::Confirm() {
    // Without a canvas no pause panel appears, but the reminder is still hidden.
    QX_CanvasController::ShowPausePanel("继续游戏");
    if (TipPanel) TipPanel->SetActive(false);
}

}  // namespace bw
