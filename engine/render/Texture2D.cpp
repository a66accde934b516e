/*
 * Stores pixels with copy on write between the game's list and the device's. Apply just points
 * device_ at the game's list; the next write finds it shared and moves to a list of its own,
 * leaving the device's pixels as they were.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace bw {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(std::make_shared<std::vector<Color>>(static_cast<size_t>(width_) * static_cast<size_t>(height_),
                                                   Color::white)),
      device_(pixels_) {}

std::vector<Color>& Texture2D::Writable() {
    // Shared with the device copy (or with a copied texture): written from now on apart from it.
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<std::vector<Color>>(*pixels_);
    return *pixels_;
}

std::shared_ptr<Texture2D> Texture2D::Solid(Color color, int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color>& pixels = texture->Writable();
    std::fill(pixels.begin(), pixels.end(), color);
    texture->Apply();
    return texture;
}

// In a texture 4 wide, x = -1 repeats to 3, since -1 % 4 is -1 and adding the width makes it
// positive; clamped it becomes 0.
size_t Texture2D::Index(int x, int y) const {
    if (wrapMode == TextureWrapMode::Repeat) {
        x = ((x % width_) + width_) % width_;
        y = ((y % height_) + height_) % height_;
    } else {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
    }
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const { return (*pixels_)[Index(x, y)]; }

Color Texture2D::DevicePixel(int x, int y) const { return (*device_)[Index(x, y)]; }

void Texture2D::SetPixel(int x, int y, Color color) {
    // Checked before Index, which would otherwise wrap or clamp the write onto a real pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Writable()[Index(x, y)] = color;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_->size()) {
        Debug::LogErrorf("Texture2D.SetPixels: {} colours given for a {}x{} texture", pixels.size(), width_, height_);
        return;
    }
    // Skips Writable, which would clone the old pixels just to overwrite them all.
    if (pixels_.use_count() > 1)
        pixels_ = std::make_shared<std::vector<Color>>(pixels);
    else
        *pixels_ = pixels;
}

void Texture2D::Apply() {
    device_ = pixels_;
    ++applyCount_;
}

}  // namespace bw
