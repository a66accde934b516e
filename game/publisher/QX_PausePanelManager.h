// The healthy-gaming reminder: a panel that interrupts play at fixed intervals and leads to a pause
// panel that stops the game. The host can show it with its own text, or with a callback of its own
// that runs when the player continues (only a method registered for that object).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/publisher/PanelFocus.h"

#include <memory>

#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Button;
class GameObject;
class Image;
struct Sprite;
class Text;

// The pause panel: stops time while shown; its button waits 2 s of real time.
class QX_PausePanelController : public Component {
public:
    QX_PausePanelController() = default;
    QX_PausePanelController(const QX_PausePanelController&) = default;
    static constexpr const char* PanelName = "QX_PausePanel";
    static constexpr float kButtonWait = 2.0f;
    float PauseTimeScale = 1.0f;  // the scale time comes back to, as it stood when the panel opened
    Ref<Button> button;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine EnableButtonLater();
};

class QX_PausePanelManager : public Component {
public:
    QX_PausePanelManager() = default;
    QX_PausePanelManager(const QX_PausePanelManager&) = default;
    static constexpr const char* kObjectName = "QX_PausePanelManager";
    static constexpr const char* kSuffix = "_HBQX";
    static QX_PausePanelManager* instance();

    std::string 健康提示 = "健康游戏提醒：请合理安排游戏时间。";
    std::vector<std::shared_ptr<const Sprite>> 宣传图;
    bool 定时提示 = true;
    float TipDelay = 30.0f;
    bool 跨场景展示 = true;
    Ref<GameObject> TipPanel;
    Ref<Text> TipPanelText;
    Ref<Button> TipButton;
    Ref<Text> TipButtonText;
    Ref<GameObject> PausePanel;
    Ref<Image> PausePicture;
    Ref<Button> PauseButton;
    float m_TimeScale = 1.0f;  // the same, as it stood at the last reminder

    // The periodic reminder.
    void ShowTip();
    // The host's text instead.
    void ShowTip(std::string_view text);
    // The host's text with the button held back for `seconds` of real time, counting down on it.
    void ShowTip(std::string_view text, int seconds);
    // The host's text; continuing sends `method` with `value` to `object`.
    void ShowTip(GameObject* object, std::string_view method, std::string_view value, std::string_view text);
    void OpenPause();
    void Continue();
    static bool CallbackPending();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Routine Repeat();
    Routine CountDown(int seconds);
    Routine RunPendingLater();
    void ShowTipPanel();
    bool showing_ = false;
    PanelFocus tipFocus_, pauseFocus_;
};

}  // namespace bw
