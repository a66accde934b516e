// One animation of the loading panel: its frames in order.
#pragma once

#include <memory>
#include <vector>

namespace bw {

struct Sprite;

struct LoadingSpriteArray {
    static constexpr int kDefaultSlots = 10;
    std::vector<std::shared_ptr<const Sprite>> sprites = std::vector<std::shared_ptr<const Sprite>>(kDefaultSlots);
};

}  // namespace bw
