// The scores of the game's music and stings. MUSIC.md describes each piece.
#pragma once

#include "content/audio/Song.h"

#include <vector>

namespace bw::audio {

class Songs {
public:
    // The battle tracks in their fixed order (a mission's music index points into it).
    static std::vector<Song> Battle();
    // The headquarters theme.
    static Song Menu();
    // The phone build's background music.
    static Song Phone();
    static Song Victory();
    static Song Defeat();
    // The slow-motion kill shot: an impact with a rush of air, under three seconds.
    static Song KillShot();
};

}  // namespace bw::audio
