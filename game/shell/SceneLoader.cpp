/*
 * Runs scene changes, screen fades and cut-scene bars as routines on the CTools controller.
 * LoadLevelAsync starts LoadLevel, which waits its turn, fades to black, calls StartLoading, loads
 * with activation held back and calls LoadingFinish just before letting the scene in.
 * CTools::loadingState keeps a second loading waiting and CTools::isFading turns away further
 * FadeScreenByColor calls, so a routine that sets one of these flags must clear it on every way
 * out. Overlay elements are looked up by path under the cached canvas.
 */
#include "game/shell/SceneLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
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

constexpr float kFadeStepTime = 0.02f;
constexpr int kFadeSteps = 5;
constexpr float kLoadingPanelDelay = 0.2f;
constexpr float kActivationDelay = 0.2f;
constexpr float kMusicFadeTime = 1.0f;
// The bars travel from 30 on one side to 30 on the other, 60 units in all, which is ten steps of
// 6. These three values must change together, or the bars jump at the end.
constexpr float kBarShown = 30.0f;
constexpr float kBarStep = 6.0f;
constexpr int kBarSteps = 10;
constexpr float kBarStepTime = 0.003f;
// A load whose activation is held back counts as ready from here on, not at 1.
constexpr float kReadyProgress = 0.9f;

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

GameObject* SceneLoader::Canvas() {
    // The reference is tested on each call, so once the kept root is gone the next call searches
    // again.
    if (canvas_) return canvas_.get();
    canvas_ = GameObject::Find("Canvas");
    if (!canvas_) Debug::LogError("Cannot find Canvas!");
    return canvas_.get();
}

Camera* SceneLoader::MainCamera() {
    if (!mainCamera_) mainCamera_ = Camera::main();
    return mainCamera_.get();
}

bool SceneLoader::IsInFrontOfCamera(Vector3 point) {
    const Camera* camera = MainCamera();
    // The viewport's z is the distance ahead of the camera, so a point far off to the side still
    // counts as in front.
    return camera && camera->WorldToViewportPoint(point).z > 0.0f;
}

void SceneLoader::SetBackgroundColor(const Rect& rect, Color color) {
    if (!backgroundTex_) {
        // Starts as the colour last written, so a first request for that colour draws it too.
        backgroundTex_ = Texture2D::Solid(currentColor_);
        boxStyle_ = GUI::skin().box;
        boxStyle_.normal.background = backgroundTex_;
    }
    // One texture serves all colours, so it is rewritten only when the colour changes. Pixel
    // writes take effect with Apply, and boxStyle_ needs no update because it refers to the same
    // texture.
    if (color != currentColor_) {
        currentColor_ = color;
        backgroundTex_->SetPixel(0, 0, color);
        backgroundTex_->Apply();
    }
    GUI::Box(rect, "", boxStyle_);
}

// An element under the overlay root; null when the root or the element is missing.
GameObject* SceneLoader::CanvasElement(std::string_view path) {
    GameObject* root = Canvas();
    Transform* element = root ? root->transform()->Find(path) : nullptr;
    return element ? element->gameObject() : nullptr;
}

Image* SceneLoader::FadeScreenImage() {
    GameObject* element = CanvasElement("fadeScreen");
    return element ? element->GetComponent<Image>() : nullptr;
}

void SceneLoader::SetActive(std::string_view path, bool active) {
    if (GameObject* element = CanvasElement(path))
        element->SetActive(active);
    else
        Debug::LogWarningf("The overlay has no \"{}\"", path);
}

// ---------------------------------------------------------------- loading

void SceneLoader::StartLoadLevelAsync(std::string_view levelName) {
    Debug::Log(std::string(70, '-'));
    Debug::Log(std::string(35, '-') + std::string(levelName) + std::string(33, '-'));
    LoadLevelAsync(levelName);
}

void SceneLoader::LoadLevelAsync(std::string_view levelName) {
    if (PersistenData::settings) PersistenData::SaveSettings();
    CTools* controller = CTools::instance();
    if (!controller) {
        // Without the controller there is nothing to run the routine on; the scene still changes.
        SceneManager::LoadScene(levelName);
        return;
    }
    // The name is copied into a string because the routine outlives this call, and the caller's
    // view may not.
    controller->StartCoroutine(controller->LoadLevel(std::string(levelName)));
}

Routine SceneLoader::LoadLevel(CTools& controller, std::string levelName) {
    CTools::isOnMenu = levelName == "menu";
    // The pause menu, where the scene has one, is closed first.
    if (CTools::PausePanel()) CTools::setPauseLCLState(false);
    controller.SetTime();
    // Another loading, or a save shown as one, goes first.
    while (CTools::loadingState) co_await WaitForEndOfFrame();

    // The instance is asked for again, since the wait above can last many frames.
    if (CTools* current = CTools::instance()) current->SetMusicVolum(kMusicFadeTime);
    // The fade starts from clear, so running it on a screen that is already black would flash the
    // scene into view.
    if (const Image* screen = FadeScreenImage(); screen && screen->color() != Color::black) {
        co_await FadeScreen(Color::black, Color::clear);
    }
    StartLoading({});
    co_await WaitForSeconds(kLoadingPanelDelay);

    AsyncOperation load = SceneManager::LoadSceneAsync(levelName);
    if (!load.valid()) {
        // No such scene: give the player the current one back rather than a black screen for ever.
        LoadingFinish();
        FadeScreenByColor(Color::clear);
        co_return;
    }
    // Set before the first wait, so that the scene cannot come in while the loading panel is still
    // up.
    load.SetAllowSceneActivation(false);
    for (;;) {
        co_await WaitForEndOfFrame();
        co_await WaitForEndOfFrame();
        if (load.progress() >= kReadyProgress) break;
    }
    co_await WaitForSeconds(kActivationDelay);
    // Finished before activation, while the panel and the headquarters link looked up are still
    // those of the old scene.
    LoadingFinish();
    load.SetAllowSceneActivation(true);
}

void SceneLoader::StartLoading(std::string_view message) {
    CTools::loadingState = true;
    if (!message.empty()) CTools::AddMessColor(std::string(message), Color::grey);
    CTools::isLoading = true;
    SetActive("LoadingPanel", true);
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) headquarters->SetLoading(true);
}

void SceneLoader::LoadingFinish() {
    CTools::loadingState = false;
    CTools::isLoading = false;
    SetActive("LoadingPanel", false);
    if (HeadquartersLink* headquarters = SceneService<HeadquartersLink>()) headquarters->SetLoading(false);
}

// ---------------------------------------------------------------- screen fade

void SceneLoader::FadeScreenByColor(Color target) {
    if (CTools::isFading) return;
    CTools* controller = CTools::instance();
    if (!controller) return;
    const Image* screen = FadeScreenImage();
    if (!screen) {
        Debug::LogWarning("The overlay has no \"fadeScreen\" to fade");
        return;
    }
    // Raised before the routine is started, so a second request in the same frame is already
    // turned away.
    CTools::isFading = true;
    controller->StartCoroutine(FadeScreen(target, screen->color()));
}

Routine SceneLoader::FadeScreen(Color target, Color start) {
    // Raised here as well because LoadLevel awaits this routine directly, without going through
    // FadeScreenByColor.
    CTools::isFading = true;
    const Ref<Image> screen(FadeScreenImage());
    if (!screen) {
        CTools::isFading = false;
        co_return;
    }
    screen->gameObject()->SetActive(true);
    // Both ends are included: the fractions are 0, 0.2, 0.4, 0.6, 0.8 and 1, and six waits make
    // about 0.12 s.
    for (int i = 0; i <= kFadeSteps; ++i) {
        // The image can go away during a wait, so it is tested again before each use.
        if (!screen) break;
        screen->SetColor(Color::Lerp(start, target, static_cast<float>(i) / static_cast<float>(kFadeSteps)));
        co_await WaitForSeconds(kFadeStepTime);
    }
    if (screen) screen->SetColor(target);
    CTools::isFading = false;
}

// ---------------------------------------------------------------- cut-scene bars

Coroutine SceneLoader::SlideCutSceneBars(bool show) {
    // Without a controller the caller gets an empty Coroutine and the bars stay as they are.
    CTools* controller = CTools::instance();
    return controller ? controller->StartCoroutine(SlideBars(show)) : Coroutine();
}

Routine SceneLoader::SlideBars(bool show) {
    const Ref<GameObject> bars(CanvasElement("cutscene"));
    // The order of the children matters: the first is taken as the top bar and the second as the
    // bottom one.
    if (!bars || bars->transform()->childCount() < 2) {
        Debug::LogWarning("The overlay has no \"cutscene\" bars");
        co_return;
    }
    if (show) bars->SetActive(true);
    const Ref<RectTransform> top(RectTransform::Of(bars->transform()->GetChild(0)->gameObject()));
    const Ref<RectTransform> bottom(RectTransform::Of(bars->transform()->GetChild(1)->gameObject()));
    // Showing moves the top bar down into view and the bottom one up; hiding the other way.
    const float direction = show ? -1.0f : 1.0f;
    // When showing, direction is -1: the top bar starts at 30 and ends at 30 - 10 * 6 = -30, while
    // the bottom one goes from -30 to 30.
    SetBarY(top, -direction * kBarShown);
    SetBarY(bottom, direction * kBarShown);
    for (int i = 0; i < kBarSteps; ++i) {
        MoveBarY(top, direction * kBarStep);
        MoveBarY(bottom, -direction * kBarStep);
        co_await WaitForSeconds(kBarStepTime);
    }
    // The end positions are set outright, so whatever the added steps came to, the bars rest
    // exactly at 30 and -30.
    SetBarY(top, direction * kBarShown);
    SetBarY(bottom, -direction * kBarShown);
    // Switched off only after the slide, or the bars would vanish at once instead of moving out.
    if (!show && bars) bars->SetActive(false);
}

}  // namespace bw
