// The 32 object layers and their names; physics queries and cameras filter by masks of them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bw {

class LayerMask {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;

    // Content names the user layers (8-31) it uses, such as "airport".
    static void SetLayerName(int layer, std::string name);
    static int NameToLayer(std::string_view name);  // -1 when no layer has the name
    static std::string LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace bw
