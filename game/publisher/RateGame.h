// The rating suggestion panel: slides in; "rate" remembers that the player rated and saves the
// settings, "later" does not; either slides it out and removes it. Each answers once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace bw {

class RateGame : public Component {
public:
    static constexpr float kSlide = 0.3f;
    void Rate();
    void Later();
    bool done = false;

protected:
    void Start() override;

private:
    Routine Leave();
};

}  // namespace bw
