// The OpenGL copies of the textures the overlay draws: uploaded the first time a texture is drawn and
// again whenever it has been applied since; freed once the texture itself is gone.
#pragma once

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace bw {

class GuiTextureCache {
public:
    GuiTextureCache() = default;
    // Frees the copies, if the context they live in is still current.
    ~GuiTextureCache();
    GuiTextureCache(const GuiTextureCache&) = delete;
    GuiTextureCache& operator=(const GuiTextureCache&) = delete;

    // The OpenGL texture showing the texture's pixels as of its last Apply; 0 if none could be made.
    // Needs the context current.
    unsigned int Get(const std::shared_ptr<const Texture2D>& texture);
    // Frees the copies of textures nobody holds any more.
    void DropUnused();

    int uploads() const { return uploads_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture2D> texture;
        unsigned int name = 0;
        uint64_t applyCount = 0;
        FilterMode filter = FilterMode::Bilinear;
        TextureWrapMode wrap = TextureWrapMode::Repeat;
    };
    void Upload(Entry& entry, const Texture2D& texture);

    std::unordered_map<const Texture2D*, Entry> entries_;
    int uploads_ = 0;
};

}  // namespace bw
