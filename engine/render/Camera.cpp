/*
 * Converts points between world, viewport and screen space and builds the matrices used for
 * drawing and culling. An enabled camera is registered with RenderSystem, which main and
 * allCameras read. Projection goes from world to camera space, through the projection matrix to
 * the viewport, then through pixelRect to pixels; the reverse path rebuilds the point from the
 * field of view or orthographic size. Both directions share aspect and pixelRect, which keeps them
 * consistent.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace bw {

// Lists the fields by hand, so a field added to the class must be added here too or copies will
// silently get its default.
Camera::Camera(const Camera& other)
    : Component(other),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      depth(other.depth),
      cullingMask(other.cullingMask),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      rect(other.rect),
      postProcessing(other.postProcessing),
      outlineEffect(other.outlineEffect),
      aspectOverride_(other.aspectOverride_) {}

Camera* Camera::main() {
    auto* system = RenderSystem::Find();
    if (!system) return nullptr;
    for (Camera* camera : system->cameras()) {
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    auto* system = RenderSystem::Find();
    return system ? system->cameras() : std::vector<Camera*>{};
}

void Camera::OnEnable() { RenderSystem::Instance().Add(this); }

void Camera::OnDisable() {
    // Uses Find because the system may be absent by now, in which case there is no list to leave.
    if (auto* system = RenderSystem::Find()) system->Remove(this);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float x0 = Mathf::Clamp01(rect.x);
    const float y0 = Mathf::Clamp01(rect.y);
    const float x1 = Mathf::Clamp01(rect.x + rect.width);
    const float y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    const Rect r = pixelRect();
    // A rectangle without height falls back to a square aspect instead of dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// The Z flip turns camera space, which looks down -Z, into the object's space, where forward is
// +Z.
Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale is left out: a camera's view does not stretch with its object.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one) *
           Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));
}

// The inverse of cameraToWorldMatrix with the factors in reverse order; the Z flip is its own
// inverse. Change the two together.
Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) *
           Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

// Returns view depth as z, not clip depth. In perspective a point behind the camera has a negative
// w, so its x and y come out mirrored; check z before using them.
Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Matrix4x4 p = projectionMatrix();
    const float x = p(0, 0) * view.x + p(0, 1) * view.y + p(0, 2) * view.z + p(0, 3);
    const float y = p(1, 0) * view.x + p(1, 1) * view.y + p(1, 2) * view.z + p(1, 3);
    float w = p(3, 0) * view.x + p(3, 1) * view.y + p(3, 2) * view.z + p(3, 3);
    // A point in the camera's own plane has no projection; keep it finite.
    if (std::fabs(w) < 1e-7f) w = w < 0.0f ? -1e-7f : 1e-7f;
    return {(x / w + 1.0f) * 0.5f, (y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    return {r.width > 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

// In perspective the view's half-height grows with distance: 60 degrees at z 10 gives 10 *
// tan(30), about 5.77. At z 0 every viewport point therefore collapses onto the camera's position.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float nx = v.x * 2.0f - 1.0f;
    const float ny = v.y * 2.0f - 1.0f;
    float halfHeight = orthographicSize;
    if (!orthographic) halfHeight = v.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Uses +Z for depth because this is the object's local space, not camera space.
    const Vector3 local(nx * halfHeight * aspect(), ny * halfHeight, v.z);
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

// Orthographic rays are parallel, while perspective rays fan out from the camera's position. The
// perspective case needs a non-zero near plane, or the two points coincide and leave no direction.
Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Vector3 onNear = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
    if (orthographic) return Ray(onNear, transform()->forward());
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

bool Camera::CanSee(const Bounds& bounds) const {
    return Frustum(projectionMatrix() * worldToCameraMatrix()).Intersects(bounds);
}

}  // namespace bw
