// One floating text over a unit's head: a damage number or a kill notice that rises and fades.
#pragma once

#include "engine/core/Time.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <string>

namespace bw {

struct DamageText {
    std::string text;
    Color _color = Color::white;
    float _time = 0.0f;      // game time it was made
    float _duration = 1.0f;  // seconds it shows
    int32_t fontSize = 12;

    bool GetIsTimeLargerThanDuration() const { return Time::time() > _time + _duration; }
    // 0 when made, 1 when it runs out.
    float GetTimeDurationPercent() const { return (Time::time() - _time) / _duration; }
};

}  // namespace bw
