// The session controller's scene flow, kept by the shell (SceneFlow).
#include "game/battle/CTools.h"
#include "game/battle/SceneFlow.h"
#include "game/core/GameServices.h"

namespace bw {

namespace {
// Looked up again at each call rather than stored, and it may give null, so the callers below test
// the result before using it.
SceneFlow* Flow() { return GameService<SceneFlow>(); }
}  // namespace

GameObject* CTools::canvas() { return Flow() ? Flow()->Canvas() : nullptr; }
Camera* CTools::mainCamera() { return Flow() ? Flow()->MainCamera() : nullptr; }
// Without a scene flow no point counts as in front of the camera.
bool CTools::IsInFrontOfCamera(Vector3 point) { return Flow() && Flow()->IsInFrontOfCamera(point); }
void CTools::SetPostProcessFocusDistance(float) {}
void CTools::SetBackgroundColor(const Rect& rect, Color color) {
    if (SceneFlow* f = Flow()) f->SetBackgroundColor(rect, color);
}
void CTools::StartLoadLevelAsync(std::string_view levelname) {
    if (SceneFlow* f = Flow()) f->StartLoadLevelAsync(levelname);
}
void CTools::LoadLevelAsync(std::string_view levelName) {
    if (SceneFlow* f = Flow()) f->LoadLevelAsync(levelName);
}
// The name is taken by value and moved on, so the routine does not lean on a caller's string that
// may be gone by the time it runs. With no scene flow the caller gets an empty Routine.
Routine CTools::LoadLevel(std::string levelName) {
    return Flow() ? Flow()->LoadLevel(*this, std::move(levelName)) : Routine();
}
void CTools::StartLoading(std::string_view message) {
    if (SceneFlow* f = Flow()) f->StartLoading(message);
}
void CTools::LoadingFinish() {
    if (SceneFlow* f = Flow()) f->LoadingFinish();
}
void CTools::FadeScreenByColor(Color target) {
    if (SceneFlow* f = Flow()) f->FadeScreenByColor(target);
}
Routine CTools::FadeScreen(Color target, Color start) { return Flow() ? Flow()->FadeScreen(target, start) : Routine(); }
// Showing and hiding are the same slide in opposite directions; without a scene flow both give an
// empty Coroutine.
Coroutine CTools::ShowCutScene() { return Flow() ? Flow()->SlideCutSceneBars(true) : Coroutine(); }
Coroutine CTools::HideCutScene() { return Flow() ? Flow()->SlideCutSceneBars(false) : Coroutine(); }

}  // namespace bw
