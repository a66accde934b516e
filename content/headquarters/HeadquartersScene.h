// The headquarters scene "menu": the garage floor with the deployed army in its placement box, the
// Mix Machine and the delivery box beside it, the orbit pivot with the camera, and the menu layer
// with the main menu and the menus it opens.
#pragma once

namespace bw::headquarters {

inline constexpr const char* kMenuScene = "menu";
// The layer of the garage floor (the pointer's drags run against it).
inline constexpr int kAirportLayer = 8;

// Registers the scene "menu".
void Register();

}  // namespace bw::headquarters
