// The on-screen message feed, oldest first: any part of the game adds to it, it expires its lines
// and scrolls as they go, and the session controller draws it. It belongs to the World, so each run
// or test starts with an empty feed.
#pragma once

#include "engine/math/Color.h"
#include "game/catalogue/ColorMess.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

// Where the feed stands on screen, kept by the World.
struct MessageFeedState {
    // How far the lines are scrolled up from the bottom; eases towards their settled height.
    float messScrollOffset = 20.0f;
    float nextPurgeTime = 0.0f;
    // Pixels a line along the bottom of the screen (the battle's key hint) keeps free under the feed.
    float messBottomReserve = 0.0f;
};

class MessageFeed {
public:
    // The current World's entries (none without a World).
    static std::vector<ColorMess>& messages();
    // An absent message is ignored.
    static void Add(std::optional<std::string> text, Color color = Color::white);
    // A warning that must be read: a session reset before it has run its time keeps it, with its full
    // time, for the scene that follows.
    static void AddLasting(std::string text, Color color);
    // Once a frame: every half second the lines that have run their time go, and the scroll eases
    // towards the height of the lines left.
    static void PurgeAndScroll();
    // Pixels between two lines.
    static constexpr float kLineSpacing = 25.0f;
};

}  // namespace bw
