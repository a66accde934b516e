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
    // A warning that must be read: a session reset before it has run its time keeps it, with its full
    // time, for the scene that follows.
    static void AddLasting(std::string text, Color color);
};

}  // namespace bw
