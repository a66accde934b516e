#include "game/publisher/DebugWipe.h"

#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"

namespace bw {

void DebugWipeOnR() {
#ifndef NDEBUG
    // The save files are not preferences and stay.
    if (Input::GetKeyDown(KeyCode::R)) PlayerPrefs::DeleteAll();
#endif
}

}  // namespace bw
