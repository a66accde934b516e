/*
 * Keeps one table of 32 layer names, one for each bit of a mask, and converts between names,
 * indices and masks. An empty string marks a layer without a name.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/StaticReset.h"

#include <array>

namespace bw {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

// The user layers belong to the content that named them: a new World starts without them.
const bool g_reset = StaticReset::Register("LayerMask", [] {
    for (size_t i = 8; i < 32; ++i) Names()[i].clear();
});
}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    (void)g_reset;
    if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

// With duplicate names the lowest index wins. An empty name gives -1; without that test it would
// match the first unnamed slot, such as 3.
int LayerMask::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < 32; ++i)
        if (!name.empty() && Names()[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        const int layer = NameToLayer(n);
        // Unknown names add nothing. "Default" and "UI" give bits 0 and 5, so 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace bw
