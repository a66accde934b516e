// The battle camera and the phone controls as authored content.
#pragma once

namespace bw {
class CTools;
class GameObject;
class Transform;
}

namespace bw::controls {

// Gives the session controller its battle camera template.
void ConfigureController(CTools& controller);
// The on-screen joystick and buttons of phone mode, under the overlay root; null when not built.
GameObject* BuildMobilePhoneUI(Transform* canvasRoot);

}  // namespace bw::controls
