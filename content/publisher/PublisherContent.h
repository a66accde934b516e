// The phone build's publisher pieces as authored content: the reward and host buttons of the shared
// canvas, the front screen with the overlays that live from then on, and the invulnerability effect.
#pragma once

namespace bw {
class Transform;
}

namespace bw::publisher {

// Under the "Canvas" resource's root, in phone mode only.
void BuildPhoneButtons(Transform* canvasRoot);
// The front screen ("QX_Canvas") and the persistent overlays, live in the active scene.
void BuildFrontScreen();
// The "aaa/DeternalEffect" resource and the test tools.
void Register();

}  // namespace bw::publisher
