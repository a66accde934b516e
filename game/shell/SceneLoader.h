// The scene flow: the loading routine (pause closed, music and screen faded, loading panel shown,
// scene loaded and let in), the screen fades and the cut-scene bars, and the overlay root and main
// camera it finds once and keeps, with the texture of the overlay's solid boxes. The World owns it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "game/battle/SceneFlow.h"

#include <memory>

namespace bw {

class Image;
class Texture2D;

class SceneLoader final : public SceneFlow {
public:
    GameObject* Canvas() override;
    // Cached until it goes.
    Camera* MainCamera() override;
    // False without a main camera.
    bool IsInFrontOfCamera(Vector3 point) override;
    // A solid box of the colour over the rectangle, in the immediate-mode overlay.
    void SetBackgroundColor(const Rect& rect, Color color) override;
    // Logged with its banner lines.
    void StartLoadLevelAsync(std::string_view levelName) override;
    // Saves the settings and starts the loading routine on the session controller.
    void LoadLevelAsync(std::string_view levelName) override;
    Routine LoadLevel(CTools& controller, std::string levelName) override;
    // A message goes to the feed in grey.
    void StartLoading(std::string_view message) override;
    void LoadingFinish() override;
    // Fades "fadeScreen" from its colour to the target; dropped while another fade runs.
    void FadeScreenByColor(Color target) override;
    // Six steps 0.02 s apart.
    Routine FadeScreen(Color target, Color start) override;
    Coroutine SlideCutSceneBars(bool show) override;

private:
    GameObject* CanvasElement(std::string_view path);
    Image* FadeScreenImage();
    void SetActive(std::string_view path, bool active);
    Routine SlideBars(bool show);

    Ref<GameObject> canvas_;
    Ref<Camera> mainCamera_;
    std::shared_ptr<Texture2D> backgroundTex_;
    GUIStyle boxStyle_;
    Color currentColor_ = Color(0.0f, 0.0f, 0.0f, 0.0f);
};

}  // namespace bw
