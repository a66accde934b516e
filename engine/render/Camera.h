// A view into the world: projection, the part of the screen it fills, and the image effects it applies.
// Screen points are in pixels with y measured from the bottom; viewport points run 0..1 over the
// camera's rectangle. The z of a projected point is its depth in front of the camera in world units,
// so a point behind the camera has negative z.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/PostProcessingStack.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bw {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float depth = 0.0f;             // cameras draw in increasing depth
    uint32_t cullingMask = LayerMask::kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the screen drawn into, 0..1

    PostProcessingStack postProcessing;
    OutlineEffect outlineEffect;

    // Width over height of the pixel rectangle, unless set explicitly.
    float aspect() const;
    void SetAspect(float value) { aspectOverride_ = value; }
    void ResetAspect() { aspectOverride_.reset(); }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // World to camera space, which looks down its -Z axis (the usual convention for view matrices).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    // z is the distance in front of the camera at which the point is placed.
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the screen point (z ignored), direction normalized.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // Whether any part of the box lies inside the view volume.
    bool CanSee(const Bounds& bounds) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> aspectOverride_;
};

}  // namespace bw
