/*
 * Makes GL textures from engine textures on demand and hands out their ids. Get looks up an entry
 * by the texture's address and calls Upload when the copy is new, out of date or belongs to
 * another texture; Evict later drops entries by age or expired weak handle. Ids are deleted only
 * while a context is current. Creating or uploading leaves that texture bound to GL_TEXTURE_2D, so
 * callers should bind what they need after Get.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDebug.h"

#include <epoxy/gl.h>

#include <cmath>
#include <vector>

namespace bw {

namespace {
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f)); }
}  // namespace

GlTextureCache::~GlTextureCache() { Release(); }

void GlTextureCache::Release() {
    // With no current context the ids are just forgotten, since GL calls would have nothing to act
    // on.
    const bool context = GlDebug::ContextCurrent();
    for (auto& [key, entry] : entries_) {
        if (context && entry.id) glDeleteTextures(1, &entry.id);
    }
    entries_.clear();
    if (context && white_) glDeleteTextures(1, &white_);
    white_ = 0;
}

unsigned GlTextureCache::white() {
    if (!white_) {
        const uint8_t pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

unsigned GlTextureCache::Get(const std::shared_ptr<Texture2D>& texture, uint64_t frame) {
    if (!texture) return white();
    // An existing entry is left as it is, so a reused address keeps the old GL id and Upload
    // refills that id instead of making another.
    auto [it, added] = entries_.try_emplace(texture.get());
    Entry& entry = it->second;
    // The same address may now hold another texture: the old one's weak handle tells.
    const bool same = !added && entry.texture.lock() == texture;
    if (!same || entry.applyCount != texture->applyCount()) {
        entry.texture = texture;
        Upload(*texture, entry);
    }
    entry.usedFrame = frame;
    return entry.id;
}

void GlTextureCache::Upload(const Texture2D& texture, Entry& entry) {
    const int w = texture.width();
    const int h = texture.height();
    const auto& pixels = texture.devicePixels();
    std::vector<uint8_t> bytes(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    // Before the first Apply there is nothing on the device yet: white, as a new texture reads.
    if (pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h)) {
        for (size_t i = 0; i < pixels.size(); ++i) {
            bytes[i * 4 + 0] = ToByte(pixels[i].r);
            bytes[i * 4 + 1] = ToByte(pixels[i].g);
            bytes[i * 4 + 2] = ToByte(pixels[i].b);
            bytes[i * 4 + 3] = ToByte(pixels[i].a);
        }
    }
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the bottom on both sides.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    const bool point = texture.filterMode == FilterMode::Point;
    if (!point) glGenerateMipmap(GL_TEXTURE_2D);
    // Point textures get no mipmap chain, so their filter must not read one, or GL would treat the
    // texture as incomplete.
    const GLint minFilter = point                                         ? GL_NEAREST
                            : texture.filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                                          : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Recording the count lets the next Get skip the upload until the texture's count changes.
    entry.applyCount = texture.applyCount();
    ++uploads_;
    GlDebug::Check("a texture upload");
}

void GlTextureCache::Evict(uint64_t frame, uint64_t maxAge) {
    const bool context = GlDebug::ContextCurrent();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // With maxAge 60, an entry last used at frame 10 survives frame 70 and goes at frame 71.
        // An id that Get returned for it earlier must not be used after that.
        if (entry.texture.expired() || frame - entry.usedFrame > maxAge) {
            if (context && entry.id) glDeleteTextures(1, &entry.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw
