/*
 * Creates the shared default material on first use and keeps it in one static slot.
 */
#include "engine/render/Material.h"

#include "engine/core/StaticReset.h"

namespace bw {

namespace {
std::shared_ptr<Material>& DefaultSlot() {
    static std::shared_ptr<Material> material;
    return material;
}
// A reset only drops the slot's reference; holders keep the old material, and the next Default
// call makes a new one.
const bool g_reset = StaticReset::Register("Material", [] { DefaultSlot().reset(); });
}  // namespace

std::shared_ptr<Material> Material::Default() {
    (void)g_reset;
    auto& material = DefaultSlot();
    if (!material) material = std::make_shared<Material>("Default-Material", Color::white);
    return material;
}

}  // namespace bw
