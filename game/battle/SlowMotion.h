// The slow motion of a kill shot, as the session controller asks the shell above it for it.
#pragma once

#include "engine/core/Routine.h"

#include <string_view>

namespace bw {

class CTools;

class SlowMotion {
public:
    static constexpr std::string_view kServiceName = "slow motion";
    virtual ~SlowMotion() = default;
    // Keeps its end in the controller's `ttime`.
    virtual Routine Run(CTools& controller, float duration, float timeScale) = 0;
    virtual void Cancel(CTools& controller) = 0;
};

}  // namespace bw
