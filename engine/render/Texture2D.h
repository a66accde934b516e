// A picture in memory: pixels the game writes (SetPixel) and the copy the device draws, made by Apply.
// The overlay's solid boxes are one-pixel textures whose single pixel is rewritten.
#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    // A texture of the given size, every pixel opaque white; sizes below 1 become 1.
    Texture2D(int width, int height);

    // A width x height texture already filled with one colour and applied.
    static std::shared_ptr<Texture2D> Solid(Color color, int width = 1, int height = 1);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }

    // Reads the game's copy; coordinates outside the texture wrap or clamp as `wrapMode` says.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);  // outside the texture: ignored
    const std::vector<Color>& GetPixels() const { return *pixels_; }
    // Replaces every pixel, row by row from the bottom; a list of the wrong length is logged and ignored.
    void SetPixels(const std::vector<Color>& pixels);

    // Hands the written pixels to the device; nothing drawn changes before this.
    void Apply();
    // What the device draws: the pixels as they were at the last Apply.
    const std::vector<Color>& devicePixels() const { return *device_; }
    Color DevicePixel(int x, int y) const;
    // Counts Applies, so a back end knows when to upload again.
    uint64_t applyCount() const { return applyCount_; }

private:
    size_t Index(int x, int y) const;
    // The written pixels as a list of their own, apart from what the device holds.
    std::vector<Color>& Writable();

    int width_;
    int height_;
    // Until the game writes again after an Apply, both are the same list: most textures are written
    // once and applied once, and need not be held twice.
    std::shared_ptr<std::vector<Color>> pixels_;
    std::shared_ptr<const std::vector<Color>> device_;
    uint64_t applyCount_ = 0;
};

}  // namespace bw
