/*
 * Smooths a remote camera's movement between the poses it receives. SetRemotePose stores the goal,
 * FixedUpdate closes part of the gap each step, and OnGUI projects the resulting position through
 * the main camera to place the nickname.
 */
#include "game/control/OtherPlayerCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/CTools.h"

namespace bw {

namespace {
constexpr float kHiddenDepth = -200.0f;  // out of sight until a pose arrives
constexpr float kPositionEase = 2.8f;
constexpr float kRotationEase = 5.0f;
}  // namespace

void OtherPlayerCamera::Awake() {
    Vector3 position = transform()->position();
    position.y = kHiddenDepth;
    transform()->SetPosition(position);
    // The goal starts at the hidden position too, or easing would pull the marker away before a
    // pose arrives.
    goalPosition_ = position;
    goalRotation_ = transform()->rotation();
}

void OtherPlayerCamera::SetRemotePose(Vector3 position, Quaternion rotation, std::string _nick) {
    nick = std::move(_nick);
    goalPosition_ = position;
    goalRotation_ = rotation;
    if (posed_) return;
    posed_ = true;
    transform()->SetPositionAndRotation(position, rotation);
}

void OtherPlayerCamera::FixedUpdate() {
    const float dt = Time::deltaTime();
    Transform* self = transform();
    // The fraction applies to the remaining gap: a 0.02 s step covers 0.056 of the distance and
    // 0.1 of the turn.
    self->SetPositionAndRotation(Vector3::Lerp(self->position(), goalPosition_, dt * kPositionEase),
                                 Quaternion::Slerp(self->rotation(), goalRotation_, dt * kRotationEase));
}

void OtherPlayerCamera::OnGUI() {
    if (CTools::isPaused || !CTools::guiEnabled()) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 screen = camera->WorldToScreenPoint(transform()->position() + transform()->up() * 0.7f);
    // Points behind the camera would still project to screen coordinates.
    if (screen.z <= 0.0f) return;
    // Screen points count up from the bottom, GUI rectangles down from the top: at height 720, 500
    // becomes 220.
    const float y = static_cast<float>(Screen::height()) - screen.y;
    GUIStyle& style = CTools::labelStyle();
    style.fontSize = 17;
    style.alignment = TextAnchor::MiddleCenter;
    style.normal.textColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    GUI::Label(Rect(screen.x - 100.0f, y - 80.0f, 200.0f, 120.0f), nick, style);
}

}  // namespace bw
