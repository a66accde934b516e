// The session controller's scene flow: the overlay root, the loading routine with its music and
// screen fades and loading panel, the cut-scene bars, and the camera and overlay helpers.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CTools.h"
#include "game/core/GameServices.h"
#include "game/core/HeadquartersLink.h"
#include "game/persistence/PersistenData.h"

#include <string>

namespace bw {

namespace {

// What the scene flow finds once and keeps for the World: the overlay root, the main camera, and the
// texture of the overlay's solid boxes with its colour.
struct SceneFlowCache {
    Ref<GameObject> canvas;
    Ref<Camera> mainCamera;
    std::shared_ptr<Texture2D> backgroundTex;
    Color currentColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
};
SceneFlowCache& Cache() { return World::Current().State<SceneFlowCache>(); }

constexpr float kFadeStepTime = 0.02f;
constexpr int kFadeSteps = 5;
constexpr float kLoadingPanelDelay = 0.2f;
constexpr float kActivationDelay = 0.2f;
constexpr float kMusicFadeTime = 1.0f;
constexpr float kBarShown = 30.0f;
constexpr float kBarStep = 6.0f;
constexpr int kBarSteps = 10;
constexpr float kBarStepTime = 0.003f;
constexpr float kReadyProgress = 0.9f;

// An element under the overlay root; null when the root or the element is missing.
GameObject* CanvasElement(std::string_view path) {
    GameObject* root = CTools::canvas();
    Transform* element = root ? root->transform()->Find(path) : nullptr;
    return element ? element->gameObject() : nullptr;
}

Image* FadeScreenImage() {
    GameObject* element = CanvasElement("fadeScreen");
    return element ? element->GetComponent<Image>() : nullptr;
}

void SetActive(std::string_view path, bool active) {
    if (GameObject* element = CanvasElement(path))
        element->SetActive(active);
    else
        Debug::LogWarningf("The overlay has no \"{}\"", path);
}

void SetBarY(const Ref<RectTransform>& bar, float y) {
    if (!bar) return;
    Vector2 position = bar->anchoredPosition();
    position.y = y;
    bar->SetAnchoredPosition(position);
}

void MoveBarY(const Ref<RectTransform>& bar, float dy) {
    if (bar) SetBarY(bar, bar->anchoredPosition().y + dy);
}

}  // namespace

// ---------------------------------------------------------------- lookups

GameObject* CTools::canvas() {
    Ref<GameObject>& found = Cache().canvas;
    if (found) return found.get();
    found = GameObject::Find("Canvas");
    if (!found) Debug::LogError("Cannot find Canvas!");
    return found.get();
}

Camera* CTools::mainCamera() {
    Ref<Camera>& found = Cache().mainCamera;
    if (!found) found = Camera::main();
    return found.get();
}

bool CTools::IsInFrontOfCamera(Vector3 point) {
    const Camera* camera = mainCamera();
    return camera && camera->WorldToViewportPoint(point).z > 0.0f;
}

void CTools::SetPostProcessFocusDistance(float) {}

void CTools::SetBackgroundColor(const Rect& rect, Color color) {
    static GUIStyle boxStyle;
    SceneFlowCache& cache = Cache();
    if (!cache.backgroundTex) {
        // Starts as the colour last written, so a first request for that colour draws it too.
        cache.backgroundTex = Texture2D::Solid(cache.currentColor);
        boxStyle = GUI::skin().box;
        boxStyle.normal.background = cache.backgroundTex;
    }
    if (color != cache.currentColor) {
        cache.currentColor = color;
        cache.backgroundTex->SetPixel(0, 0, color);
        cache.backgroundTex->Apply();
    }
    GUI::Box(rect, "", boxStyle);
}

// ---------------------------------------------------------------- loading

void CTools::StartLoadLevelAsync(std::string_view levelname) {
    Debug::Log(std::string(70, '-'));
    Debug::Log(std::string(35, '-') + std::string(levelname) + std::string(33, '-'));
    LoadLevelAsync(levelname);
}

void CTools::LoadLevelAsync(std::string_view levelName) {
    if (PersistenData::settings) PersistenData::SaveSettings();
    CTools* controller = instance();
    if (!controller) {
        // Without the controller there is nothing to run the routine on; the scene still changes.
        SceneManager::LoadScene(levelName);
        return;
    }
    controller->StartCoroutine(controller->LoadLevel(std::string(levelName)));
}

Routine CTools::LoadLevel(std::string levelName) {
    isOnMenu = levelName == "menu";
    // The pause menu, where the scene has one, is closed first.
    if (PausePanel()) setPauseLCLState(false);
    SetTime();
    // Another loading, or a save shown as one, goes first.
    while (loadingState) co_await WaitForEndOfFrame();

    if (CTools* controller = instance()) controller->SetMusicVolum(kMusicFadeTime);
    if (const Image* screen = FadeScreenImage(); screen && screen->color() != Color::black) {
        co_await FadeScreen(Color::black, Color::clear);
    }
    StartLoading();
    co_await WaitForSeconds(kLoadingPanelDelay);

    AsyncOperation load = SceneManager::LoadSceneAsync(levelName);
    if (!load.valid()) {
        // No such scene: give the player the current one back rather than a black screen for ever.
        LoadingFinish();
        FadeScreenByColor(Color::clear);
        co_return;
    }
    load.SetAllowSceneActivation(false);
    for (;;) {
        co_await WaitForEndOfFrame();
        co_await WaitForEndOfFrame();
        if (load.progress() >= kReadyProgress) break;
    }
    co_await WaitForSeconds(kActivationDelay);
    LoadingFinish();
    load.SetAllowSceneActivation(true);
}

void CTools::StartLoading(std::string_view message) {
    loadingState = true;
    if (!message.empty()) AddMessColor(std::string(message), Color::grey);
    isLoading = true;
    SetActive("LoadingPanel", true);
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) headquarters->SetLoading(true);
}

void CTools::LoadingFinish() {
    loadingState = false;
    isLoading = false;
    SetActive("LoadingPanel", false);
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) headquarters->SetLoading(false);
}

// ---------------------------------------------------------------- screen fade

void CTools::FadeScreenByColor(Color target) {
    if (isFading) return;
    CTools* controller = instance();
    if (!controller) return;
    const Image* screen = FadeScreenImage();
    if (!screen) {
        Debug::LogWarning("The overlay has no \"fadeScreen\" to fade");
        return;
    }
    isFading = true;
    controller->StartCoroutine(FadeScreen(target, screen->color()));
}

Routine CTools::FadeScreen(Color target, Color start) {
    isFading = true;
    const Ref<Image> screen(FadeScreenImage());
    if (!screen) {
        isFading = false;
        co_return;
    }
    screen->gameObject()->SetActive(true);
    for (int i = 0; i <= kFadeSteps; ++i) {
        if (!screen) break;
        screen->SetColor(Color::Lerp(start, target, static_cast<float>(i) / static_cast<float>(kFadeSteps)));
        co_await WaitForSeconds(kFadeStepTime);
    }
    if (screen) screen->SetColor(target);
    isFading = false;
}

// ---------------------------------------------------------------- cut-scene bars

Coroutine CTools::ShowCutScene() {
    CTools* controller = instance();
    return controller ? controller->StartCoroutine(SlideCutSceneBars(true)) : Coroutine();
}

Coroutine CTools::HideCutScene() {
    CTools* controller = instance();
    return controller ? controller->StartCoroutine(SlideCutSceneBars(false)) : Coroutine();
}

Routine CTools::SlideCutSceneBars(bool show) {
    const Ref<GameObject> bars(CanvasElement("cutscene"));
    if (!bars || bars->transform()->childCount() < 2) {
        Debug::LogWarning("The overlay has no \"cutscene\" bars");
        co_return;
    }
    if (show) bars->SetActive(true);
    const Ref<RectTransform> top(RectTransform::Of(bars->transform()->GetChild(0)->gameObject()));
    const Ref<RectTransform> bottom(RectTransform::Of(bars->transform()->GetChild(1)->gameObject()));
    // Showing moves the top bar down into view and the bottom one up; hiding the other way.
    const float direction = show ? -1.0f : 1.0f;
    SetBarY(top, -direction * kBarShown);
    SetBarY(bottom, direction * kBarShown);
    for (int i = 0; i < kBarSteps; ++i) {
        MoveBarY(top, direction * kBarStep);
        MoveBarY(bottom, -direction * kBarStep);
        co_await WaitForSeconds(kBarStepTime);
    }
    SetBarY(top, direction * kBarShown);
    SetBarY(bottom, -direction * kBarShown);
    if (!show && bars) bars->SetActive(false);
}

}  // namespace bw
