// "QX_Canvas": the phone build's front screen with its start button and loading bar, and a pause
// panel with a text that others raise (`ShowPausePanel`). `TipTimer` is a second, counting reminder.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/publisher/PanelFocus.h"

#include <string_view>

namespace bw {

class Button;
class GameObject;
class Slider;
class Text;

class QX_CanvasController : public Component {
public:
    QX_CanvasController() = default;
    QX_CanvasController(const QX_CanvasController&) = default;
    static constexpr const char* kObjectName = "QX_Canvas";
    static QX_CanvasController* instance();

    Ref<GameObject> HomePanel, LoadingPanel, PausePanel;
    Ref<Text> _infoText;
    Ref<Button> StartButton, PauseButton;
    Ref<Slider> LoadingSlider;
    float MINI_LOADING_TIME = 2.0f;
    float progressValue = 0.0f;

    // The class-wide events: every panel closed; the pause panel shown with a text.
    static void ALL_QX_Panel_Close();
    static void ShowPausePanel(std::string_view text);
    void StartGame();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CloseAll();
    void ShowPause(std::string_view text);
    Routine Load();
    PanelFocus pauseFocus_;
};

class TipTimer : public Component {
public:
    TipTimer() = default;
    TipTimer(const TipTimer&) = default;
    static constexpr float kFirst = 60.0f;
    static constexpr float kEvery = 48.0f;
    Ref<GameObject> TipPanel;
    Ref<Button> Confirm_btn;
    Ref<Text> Confirm_Text;
    void Confirm();

protected:
    void Start() override;

private:
    Routine Run();
    Routine Show();
};

}  // namespace bw
