// What the session controller asks of the scene flow above it: the overlay root and the main camera,
// loadings with their music and screen fades and loading panel, the cut-scene bars, and the overlay's
// solid boxes. The shell provides it.
#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>

namespace bw {

class Camera;
class CTools;
class GameObject;

class SceneFlow {
public:
    static constexpr std::string_view kServiceName = "scene flow";
    virtual ~SceneFlow() = default;
    // The overlay root "Canvas", or null with "Cannot find Canvas!" logged.
    virtual GameObject* Canvas() = 0;
    virtual Camera* MainCamera() = 0;
    virtual bool IsInFrontOfCamera(Vector3 point) = 0;
    virtual void SetBackgroundColor(const Rect& rect, Color color) = 0;
    virtual void StartLoadLevelAsync(std::string_view levelName) = 0;
    virtual void LoadLevelAsync(std::string_view levelName) = 0;
    // The loading routine, run on `controller`.
    virtual Routine LoadLevel(CTools& controller, std::string levelName) = 0;
    virtual void StartLoading(std::string_view message) = 0;
    virtual void LoadingFinish() = 0;
    virtual void FadeScreenByColor(Color target) = 0;
    virtual Routine FadeScreen(Color target, Color start) = 0;
    // Starts the letterbox bars sliding in (or out) on the controller.
    virtual Coroutine SlideCutSceneBars(bool show) = 0;
};

}  // namespace bw
