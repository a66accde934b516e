// Pictures saved as PNG files: screenshots of the back buffer and of offscreen frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw {

// Writes RGBA pixels (rows from the top) as a PNG file.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace bw
