#include "engine/render/Font.h"

#include "engine/core/StaticReset.h"

namespace bw {

namespace {
std::shared_ptr<Font>& DefaultSlot() {
    static std::shared_ptr<Font> font;
    return font;
}
// A test that changed the default font's size must not hand it on.
const bool g_reset = StaticReset::Register("Font", [] { DefaultSlot().reset(); });
}  // namespace

std::shared_ptr<Font> Font::Default() {
    (void)g_reset;
    auto& font = DefaultSlot();
    if (!font) font = std::make_shared<Font>("Noto Sans", std::string{}, 16);
    return font;
}

}  // namespace bw
