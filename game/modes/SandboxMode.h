// The battle controller of custom levels: fought like a campaign battle, but it pays no SP and
// leaves the statistics and the campaign progress alone.
#pragma once

#include "game/modes/CampaignMode.h"

namespace bw {

class SandboxMode : public CampaignMode {
public:
    SandboxMode() = default;
    SandboxMode(const SandboxMode& other) = default;

    int32_t GetPrize(bool won) override;
    bool CountsForProgress() override { return false; }
};

}  // namespace bw
