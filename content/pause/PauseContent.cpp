#include "content/pause/PauseContent.h"

namespace bw::pause {

void CreateAudioAndPauseObjects() {}
GameObject* BuildPausePanel(Transform*) { return nullptr; }

}  // namespace bw::pause
