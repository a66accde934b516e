// The device copies of textures: uploaded on first use and again after each Apply, freed once the
// texture is gone. Null textures draw as plain white.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace bw {

class Texture2D;

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture for `texture` (the white one when it is null).
    unsigned Get(const std::shared_ptr<Texture2D>& texture, uint64_t frame);
    unsigned white();
    // Frees copies whose texture is gone or that were not drawn for `maxAge` frames.
    void Evict(uint64_t frame, uint64_t maxAge);
    void Release();

    int uploads() const { return uploads_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture2D> texture;
        unsigned id = 0;
        uint64_t applyCount = 0;
        uint64_t usedFrame = 0;
    };
    void Upload(const Texture2D& texture, Entry& entry);

    std::unordered_map<const Texture2D*, Entry> entries_;
    unsigned white_ = 0;
    int uploads_ = 0;
};

}  // namespace bw
