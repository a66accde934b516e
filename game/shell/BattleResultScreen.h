// The end of a battle on screen: the victory or defeat panel grows open with the SP won and its
// sting on the effects channel; the way back to the headquarters, at once or with the panels
// shrinking shut first.
#pragma once

#include "game/battle/BattleEnding.h"

namespace bw {

class BattleResultScreen final : public BattleEnding {
public:
    Routine ShowResult(const CTools& controller, CTools::BattleResultType result, int winpizzle) override;
    // Further presses wait for the next session reset.
    void PressEndGameButton() override;
    Routine EndGame() override;
};

}  // namespace bw
