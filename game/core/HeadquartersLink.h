// What the battle flow, the scene flow and the mission buttons ask of the headquarters' menus. The
// headquarters provides it while its scene is loaded; in any other scene nobody does, and callers
// simply have no menus to deal with.
#pragma once

#include <string_view>

namespace bw {

class HeadquartersLink {
public:
    static constexpr std::string_view kServiceName = "headquarters link";
    virtual ~HeadquartersLink() = default;
    virtual void CloseAllMenus() = 0;
    // The headquarters' own camera is in the scene (the pause rules differ there).
    virtual bool HasHeadquartersCamera() = 0;
    // Its canvas ignores input while the pause menu is open.
    virtual void SetMenuEnabled(bool enabled) = 0;
    // It hides its "Multiplayer" element while a loading runs (true) and shows it again after.
    virtual void SetLoading(bool loading) = 0;
    // Escape or the gamepad's B: the open menu's back control, if it has one (false when nothing
    // went back, so the key can open the pause menu instead).
    virtual bool Back() = 0;
    // The army editing menu is open (the garage's units stand still for it).
    virtual bool EditingArmy() { return false; }
};

}  // namespace bw
