// The on-screen message feed, oldest first: any part of the game adds to it, the session controller
// shows and expires it. It belongs to the World, so each run or test starts with an empty feed.
#pragma once

#include "engine/math/Color.h"
#include "game/catalogue/ColorMess.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

class MessageFeed {
public:
    // The current World's entries (none without a World).
    static std::vector<ColorMess>& messages();
    // An absent message is ignored.
    static void Add(std::optional<std::string> text, Color color = Color::white);
};

}  // namespace bw
