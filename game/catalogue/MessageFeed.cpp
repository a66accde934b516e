#include "game/catalogue/MessageFeed.h"

#include "engine/core/World.h"

namespace bw {

namespace {
struct FeedState {
    std::vector<ColorMess> entries;
};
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
    messages().emplace_back(std::move(text), color).carriesOver = true;
}

}  // namespace bw
