/*
 * Keeps the feed's lines and scroll height as state of the current World. The adding functions and
 * the purge reach the lines through messages(), which hands out a throwaway list when no World
 * runs. Lines are appended at the end, so they stay oldest first.
 */
#include "game/catalogue/MessageFeed.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace bw {

namespace {
struct FeedState {
    std::vector<ColorMess> entries;
};

constexpr float kMessageMargin = 20.0f;
constexpr float kPurgeInterval = 0.5f;
}  // namespace

std::vector<ColorMess>& MessageFeed::messages() {
    // Between Worlds there is nowhere to keep messages; what is added then is dropped with the next one.
    static std::vector<ColorMess> outsideAnyWorld;
    World* world = World::TryCurrent();
    if (!world) {
        outsideAnyWorld.clear();
        return outsideAnyWorld;
    }
    return world->State<FeedState>().entries;
}

void MessageFeed::Add(std::optional<std::string> text, Color color) {
    if (text) messages().emplace_back(std::move(*text), color);
}

void MessageFeed::AddLasting(std::string text, Color color) {
    // emplace_back returns the new entry, so the flag lands on the line just added.
    messages().emplace_back(std::move(text), color).carriesOver = true;
}

void MessageFeed::PurgeAndScroll() {
    World* world = World::TryCurrent();
    if (!world) return;
    MessageFeedState& state = world->State<MessageFeedState>();
    std::vector<ColorMess>& lines = messages();
    const float now = Time::time();
    if (now > state.nextPurgeTime) {
        state.nextPurgeTime = now + kPurgeInterval;
        const size_t before = lines.size();
        std::erase_if(lines, [](const ColorMess& m) { return m.IsOver(); });
        // Removing lines drops the offset by their height at once. With five lines settled at 145,
        // losing two gives 95, which is already the settled height for three, so only added lines
        // leave a gap to ease.
        state.messScrollOffset -= kLineSpacing * static_cast<float>(before - lines.size());
    }
    const float settled = static_cast<float>(lines.size()) * kLineSpacing + kMessageMargin;
    state.messScrollOffset = Mathf::Lerp(state.messScrollOffset, settled, Time::deltaTime() * 10.0f);
}

}  // namespace bw
