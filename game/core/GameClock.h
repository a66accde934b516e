// Who holds the game's time still. The pause menu, the publisher's pause panel, a pretend advert and the
// front screen's last loading moments each stop time on their own; time runs again only when the last
// of them lets go, and then at the scale it would be running at by then (a slow motion still under way
// included). Belongs to the World, so every test and game start begins with time free.
#pragma once

#include <string_view>

namespace bw {

class GameClock {
public:
    // Time stands still until `holder` lets go; holding again under the same name is still one hold.
    static void Hold(std::string_view holder);
    // The last holder to let go sets the running scale again; a name that holds nothing changes nothing.
    static void Release(std::string_view holder);
    static bool Held();
    static bool HeldBy(std::string_view holder);
    // The scale time runs at when nobody holds it: applied at once if nobody does, kept for later if not.
    static void Run(float scale);
    static float runningScale();
};

}  // namespace bw
