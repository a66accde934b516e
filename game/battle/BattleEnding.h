// What the session controller asks of the shell above it when a battle ends: the result panels and
// the way back to the headquarters. The shell provides it.
#pragma once

#include "engine/core/Routine.h"
#include "game/battle/CTools.h"

#include <string_view>

namespace bw {

class BattleEnding {
public:
    static constexpr std::string_view kServiceName = "battle ending";
    virtual ~BattleEnding() = default;
    // `winpizzle`: the SP the panels show; the stings are the controller's.
    virtual Routine ShowResult(const CTools& controller, CTools::BattleResultType result, int winpizzle) = 0;
    virtual void PressEndGameButton() = 0;
    virtual Routine EndGame() = 0;
};

}  // namespace bw
