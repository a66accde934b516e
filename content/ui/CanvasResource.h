// The "Canvas" resource: the overlay root with every panel the game looks up by name, and the
// shell objects of a scene that bring it in.
#pragma once

namespace bw {
class GameObject;
}

namespace bw::ui {

// Registers the "Canvas" resource.
void Register();
// The objects that load the overlay and run scene changes (the loader and its kin), and the
// scene's event system and selection keeper that let the overlay be clicked and driven by keys.
void CreateShellObjects();

}  // namespace bw::ui
