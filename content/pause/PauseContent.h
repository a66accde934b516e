// The pause menu with its settings, and the music and sound service, as authored content.
#pragma once

namespace bw {
class GameObject;
class Transform;
}  // namespace bw

namespace bw::pause {

// The music and sound service of the scene (and whatever else the pause menu needs beside the panel).
void CreateAudioAndPauseObjects();
// The "PausePanel" element with all its controls, under the overlay root; null when not built.
GameObject* BuildPausePanel(Transform* canvasRoot);

}  // namespace bw::pause
