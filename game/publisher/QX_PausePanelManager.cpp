#include "game/publisher/QX_PausePanelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameClock.h"
#include "game/publisher/HostCallbacks.h"
#include "game/publisher/QXADManager.h"
#include "game/publisher/SoleInstance.h"

#include <cstdlib>

namespace bw {

namespace {
constexpr float kPendingDelay = 0.1f;

// The callback waiting for the player to continue.
struct Pending {
    Ref<GameObject> pendingObject;
    std::string pendingObjectName, MethodName, CallBackValue;
    bool set = false;
};
Pending& PendingCallback() { return World::Current().State<Pending>(); }

}  // namespace

// ---------------------------------------------------------------- the pause panel

// The game clock remembers the scale to come back to, so that the game's own pause menu opened or closed
// meanwhile neither lets time run under the panel nor leaves it stopped after both are gone.
void QX_PausePanelController::OnEnable() {
    PauseTimeScale = GameClock::runningScale();
    GameClock::Hold(PanelName);
    if (button) button->SetInteractable(false);
    StartCoroutine(EnableButtonLater());
}

Routine QX_PausePanelController::EnableButtonLater() {
    co_await WaitForSecondsRealtime(kButtonWait);
    if (button) button->SetInteractable(true);
}

void QX_PausePanelController::OnDisable() { GameClock::Release(PanelName); }

// ---------------------------------------------------------------- the reminder

QX_PausePanelManager* QX_PausePanelManager::instance() { return SoleInstance<QX_PausePanelManager>(); }

bool QX_PausePanelManager::CallbackPending() { return PendingCallback().set; }

void QX_PausePanelManager::Awake() {
    if (!ClaimSole(this)) return;
    if (跨场景展示) SceneManager::DontDestroyOnLoad(gameObject());
    HostCallbacks::Get().Register(this, "ShowTip", [this](std::string_view text) { ShowTip(text); });
}

void QX_PausePanelManager::OnDestroy() {
    HostCallbacks::Get().Unregister(this);
    ReleaseSole(this);
}

void QX_PausePanelManager::Start() {
    Ref<QX_PausePanelManager> self = this;
    if (TipButton) TipButton->onClick.AddListener([self] {
        if (self) self->OpenPause();
    });
    if (PauseButton) PauseButton->onClick.AddListener([self] {
        if (self) self->Continue();
    });
    if (TipPanel) TipPanel->SetActive(false);
    if (PausePanel) PausePanel->SetActive(false);
    if (定时提示) StartCoroutine(Repeat());
}

void QX_PausePanelManager::LateUpdate() {
    tipFocus_.Keep(TipButton.get());
    pauseFocus_.Keep(PauseButton.get());
}

// Real time: the reminder keeps its rhythm while the pause panel has stopped the game.
Routine QX_PausePanelManager::Repeat() {
    co_await WaitForSecondsRealtime(TipDelay * 1.5f);
    for (;;) {
        ShowTip();
        co_await WaitForSecondsRealtime(TipDelay);
    }
}

void QX_PausePanelManager::ShowTip() {
    m_TimeScale = GameClock::runningScale();
    if (CallbackPending()) return;
    ShowTip(健康提示);
}

void QX_PausePanelManager::ShowTip(std::string_view text) {
    if (CallbackPending()) return;
    if (TipPanelText) TipPanelText->SetText(text);
    ShowTipPanel();
}

void QX_PausePanelManager::ShowTipPanel() {
    if (!TipPanel) return;
    TipPanel->SetActive(true);
    tipFocus_.Take(TipButton.get());
}

void QX_PausePanelManager::ShowTip(std::string_view text, int seconds) {
    if (CallbackPending()) return;
    ShowTip(text);
    StartCoroutine(CountDown(seconds));
}

Routine QX_PausePanelManager::CountDown(int seconds) {
    if (!TipButton || !TipButtonText) co_return;
    const std::string label = TipButtonText->text();
    TipButton->SetInteractable(false);
    for (int left = seconds; left > 0; --left) {
        TipButtonText->SetText(label + "(" + std::to_string(left) + ")");
        co_await WaitForSecondsRealtime(1.0f);
    }
    TipButtonText->SetText(label);
    TipButton->SetInteractable(true);
}

void QX_PausePanelManager::ShowTip(GameObject* object, std::string_view method, std::string_view value,
                                   std::string_view text) {
    if (!object) return;
    const std::string name = object->name();
    Debug::Log(name + "(" + name + kSuffix + ")的 " + std::string(method) + " 方法调用了弹窗.\n值为：" +
               std::string(value) + " ,提示信息为： " + std::string(text));
    Pending& pending = PendingCallback();
    object->SetName(name + kSuffix);
    pending.pendingObject = object;
    pending.pendingObjectName = name;
    pending.MethodName = std::string(method);
    pending.CallBackValue = std::string(value);
    if (TipPanelText) TipPanelText->SetText(text);
    ShowTipPanel();
    pending.set = true;
}

void QX_PausePanelManager::OpenPause() {
    if (TipPanel) TipPanel->SetActive(false);
    tipFocus_.GiveBack(TipButton.get());
    if (PausePicture && !宣传图.empty())
        PausePicture->SetSprite(宣传图[static_cast<size_t>(Random::Range(0, static_cast<int>(宣传图.size())))]);
    if (PausePanel) {
        PausePanel->SetActive(true);
        // The button has the focus from the start but answers only once its wait is over.
        pauseFocus_.Take(PauseButton.get());
    }
    QXADManager::ShowOV();
}

void QX_PausePanelManager::Continue() {
    if (CallbackPending()) StartCoroutine(RunPendingLater());
    // Hiding the panel lets go of the clock.
    if (PausePanel) PausePanel->SetActive(false);
    pauseFocus_.GiveBack(PauseButton.get());
}

// The remembered method goes to the renamed object, and through the registry only: the host cannot
// reach anything by way of the pause panel that it could not call directly.
Routine QX_PausePanelManager::RunPendingLater() {
    co_await WaitForSecondsRealtime(kPendingDelay);
    Pending& pending = PendingCallback();
    if (!pending.set) co_return;
    Ref<GameObject> object = pending.pendingObject;
    const std::string name = pending.pendingObjectName;
    const std::string method = pending.MethodName;
    const std::string value = pending.CallBackValue;
    pending = Pending{};
    if (object) {
        HostCallbacks::Get().Dispatch(name + kSuffix, method, value);
        if (object) object->SetName(name);
    }
    Debug::Log("CallBack");
}

}  // namespace bw
