// The overlay drawn for real: each frame's labels, boxes and textures become Dear ImGui draw-list
// calls, rendered by ImGui's stock OpenGL 3 renderer into the current context after the 3D scene.
// Text comes from the shared FreeType font atlas, at the exact size each label asks for.
#pragma once

#include "engine/gui/GuiBackend.h"
#include "engine/gui/GuiDrawCommand.h"
#include "engine/gui/imgui/FontAtlas.h"
#include "engine/gui/imgui/GuiTextureCache.h"

#include <cstdint>
#include <memory>

struct ImDrawList;
struct ImGuiContext;

namespace bw {

class ImGuiGuiBackend final : public GuiBackend {
public:
    // Needs the window's OpenGL context current. Null (with the reason logged) without one, or when
    // ImGui's OpenGL renderer cannot start; the overlay then stays headless.
    static std::unique_ptr<ImGuiGuiBackend> Create(FontAtlas& fonts = FontAtlas::Shared());
    ~ImGuiGuiBackend() override;
    ImGuiGuiBackend(const ImGuiGuiBackend&) = delete;
    ImGuiGuiBackend& operator=(const ImGuiGuiBackend&) = delete;

    const char* name() const override { return "imgui"; }
    void Present(const GuiFrame& frame) override;

    int framesPresented() const { return framesPresented_; }
    // How often the font atlas went up to the device.
    int atlasUploads() const { return atlasUploads_; }
    // The device's copy of the atlas (one channel: the glyphs' coverage).
    unsigned atlasTexture() const { return atlasTexture_; }
    const GuiTextureCache& textures() const { return textures_; }

private:
    friend class ImGuiUiRenderer;  // draws the retained UI with this context, atlas and texture cache

    ImGuiGuiBackend(ImGuiContext* context, FontAtlas& fonts);
    void UploadAtlasIfChanged();
    void UploadAtlas();
    void Draw(ImDrawList& list, const GuiDrawCommand& command);
    void DrawPicture(ImDrawList& list, const GuiDrawCommand& command, ScaleMode scaleMode);
    void DrawText(ImDrawList& list, const GuiDrawCommand& command);

    ImGuiContext* context_;
    FontAtlas& fonts_;
    GuiTextureCache textures_;
    uint64_t uploadedGeneration_ = 0;
    unsigned atlasTexture_ = 0;
    int framesPresented_ = 0;
    int atlasUploads_ = 0;
};

}  // namespace bw
