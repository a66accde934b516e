/*
 * Saves pixels through stb_image_write, four bytes each, with rows packed tightly.
 */
#include "engine/render/PngFile.h"

#include "engine/core/Debug.h"

#include <stb/stb_image_write.h>

namespace bw {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // A 2 x 2 picture needs 16 bytes; the encoder would read past a shorter buffer.
    if (rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Debug::LogErrorf("Cannot write the picture {}", path);
        return false;
    }
    return true;
}

}  // namespace bw
