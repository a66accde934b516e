/*
 * Gives each Texture2D the overlay draws an OpenGL texture, found by the object's address. Get
 * compares what was last sent (apply count, filter and wrap mode) with the texture as it is now
 * and does the least that is needed: a full upload, a change of sampling, or nothing. Entries
 * refer to their textures weakly, so the cache keeps none alive, and DropUnused deletes the OpenGL
 * names of those that are gone. Calls need the OpenGL context that owns the names to be current.
 */
#include "engine/gui/imgui/GuiTextureCache.h"

#include "engine/core/Debug.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bw {

namespace {
// Clamping first keeps values outside 0 to 1 from wrapping round in the byte: 1.2 gives 255, and
// 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

GLint MinFilter(FilterMode mode) {
    switch (mode) {
        case FilterMode::Point:
            return GL_NEAREST;
        case FilterMode::Trilinear:
            return GL_LINEAR_MIPMAP_LINEAR;
        default:
            return GL_LINEAR;
    }
}

void SetSampling(FilterMode filter, TextureWrapMode wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter));
    // Magnification has no mipmapped modes in OpenGL, so trilinear uses plain linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    const GLint mode = wrap == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

// Uploads leave the texture binding and unpack alignment as the renderer had them.
class BindingKeeper {
public:
    BindingKeeper() {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_);
    }
    ~BindingKeeper() {
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_);
    }
    BindingKeeper(const BindingKeeper&) = delete;
    BindingKeeper& operator=(const BindingKeeper&) = delete;

private:
    GLint texture_ = 0;
    GLint alignment_ = 4;
};
}  // namespace

GuiTextureCache::~GuiTextureCache() {
    // With the window already closed the context took its textures with it.
    if (!SDL_GL_GetCurrentContext()) return;
    for (auto& [key, entry] : entries_) {
        if (entry.name) glDeleteTextures(1, &entry.name);
    }
}

void GuiTextureCache::Upload(Entry& entry, const Texture2D& texture) {
    const auto& pixels = texture.devicePixels();
    std::vector<uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const Color& c : pixels) {
        rgba.push_back(ToByte(c.r));
        rgba.push_back(ToByte(c.g));
        rgba.push_back(ToByte(c.b));
        rgba.push_back(ToByte(c.a));
    }
    // Made before the bind below, so that it saves the renderer's texture and not this one.
    BindingKeeper keep;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // The rows are packed without padding. At an alignment of 8 left by the renderer, a row 3
    // pixels wide, 12 bytes, would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up from the bottom in both the texture and OpenGL, so they are copied as they are.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    if (texture.filterMode == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture.filterMode, texture.wrapMode);
    entry.applyCount = texture.applyCount();
    entry.filter = texture.filterMode;
    entry.wrap = texture.wrapMode;
    ++uploads_;
}

unsigned int GuiTextureCache::Get(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture) return 0;
    Entry& entry = entries_[texture.get()];
    // A new texture may live where a freed one did.
    if (entry.texture.lock() != texture) {
        entry.texture = texture;
        if (!entry.name) glGenTextures(1, &entry.name);
        if (!entry.name) {
            Debug::LogError("Cannot make an OpenGL texture for the overlay");
            // With the entry gone, the next Get for this texture tries again from the start.
            entries_.erase(texture.get());
            return 0;
        }
        Upload(entry, *texture);
    } else if (entry.applyCount != texture->applyCount()) {
        Upload(entry, *texture);
    } else if (entry.filter != texture->filterMode || entry.wrap != texture->wrapMode) {
        BindingKeeper keep;
        glBindTexture(GL_TEXTURE_2D, entry.name);
        // Mipmaps are made on upload; a texture switched to trilinear gets them now.
        if (texture->filterMode == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
        SetSampling(texture->filterMode, texture->wrapMode);
        entry.filter = texture->filterMode;
        entry.wrap = texture->wrapMode;
    }
    return entry.name;
}

void GuiTextureCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            if (it->second.name) glDeleteTextures(1, &it->second.name);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw
