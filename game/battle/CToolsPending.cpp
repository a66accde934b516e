// Interim bodies of session operations whose real homes are being written (the scene flow and the
// music service). Each moves out of this file when its feature lands.
#include "game/battle/CTools.h"

namespace bw {

void CTools::StartLoadLevelAsync(std::string_view levelname) {
    if (startLoadLevel) startLoadLevel(levelname);
}

void CTools::PlayMusic(int) {}

}  // namespace bw
