// The battle scene asks the game modes above it for the controller of the chosen mode.
#pragma once

#include <string_view>

namespace bw {

class BattlefieldManager;

class ModeControllerFactory {
public:
    static constexpr std::string_view kServiceName = "mode controller factory";
    virtual ~ModeControllerFactory() = default;
    // Adds the mode's controller to the battlefield's object (nothing for a mode without one).
    virtual void AttachModeController(BattlefieldManager& field) = 0;
};

}  // namespace bw
