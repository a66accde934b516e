/*
 * Stamps a feed line with its expiry on the game clock, then works out its colour and its end from
 * that one time.
 */
#include "game/catalogue/ColorMess.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace bw {

ColorMess::ColorMess(std::string _mess, Color _color) : mess(std::move(_mess)), color(_color) {
    // The default member initialisers have already run here, so basetime holds 7.5.
    ttime = Time::time() + basetime;
}

Color ColorMess::GetMessColor() const {
    const float now = Time::time();
    if (ttime > now + basetime - 1.0f) return color;
    return {color.r, color.g, color.b, std::max(ttime - now, 0.0f)};
}

bool ColorMess::IsOver() const { return Time::time() > ttime; }

}  // namespace bw
