// One entry of the on-screen message feed: a text in a colour that shows for 7.5 s and fades out
// during its last second.
#pragma once

#include "engine/math/Color.h"

#include <string>

namespace bw {

class ColorMess {
public:
    // Made now: it expires `basetime` seconds of game time from now.
    ColorMess(std::string _mess, Color _color);
    virtual ~ColorMess() = default;
    ColorMess(const ColorMess&) = default;
    ColorMess& operator=(const ColorMess&) = default;

    // The stored colour for the first second, then the same colour with alpha = seconds left
    // (above 1 until the last second, 0 once expired).
    virtual Color GetMessColor() const;
    virtual const std::string& GetMess() const { return mess; }
    // The game clock has passed the expiry time.
    bool IsOver() const;

    std::string mess;
    Color color;
    float basetime = 7.5f;
    float ttime = 0.0f;
    // Shown again, with its full time, in the next scene when a scene change cuts it short: a
    // warning met while loading must be seen where the player is.
    bool carriesOver = false;
};

}  // namespace bw
