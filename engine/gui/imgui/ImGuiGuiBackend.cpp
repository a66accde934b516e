#include "engine/gui/imgui/ImGuiGuiBackend.h"

#include "engine/core/Debug.h"
#include "engine/gui/imgui/TextLayout.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bw {

namespace {
ImU32 ToImGui(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

// ImGui carries a texture as a pointer-sized id; its OpenGL renderer reads the name back out of it.
ImTextureID ToTextureId(unsigned int name) {
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(name));  // NOLINT(performance-no-int-to-ptr)
}

// Makes this backend's ImGui context current for a scope, and puts back whichever was before.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous_;
};

// Where a picture goes inside its rectangle and which part of it shows there. `uv` is in the
// texture's own terms: u to the right, v up from the bottom row.
struct Placement {
    Rect dest;
    Rect uv{0, 0, 1, 1};
};

Placement Place(const Rect& rect, float pictureAspect, ScaleMode mode) {
    Placement p{rect, Rect(0, 0, 1, 1)};
    if (mode == ScaleMode::StretchToFill || rect.width <= 0.0f || rect.height <= 0.0f || pictureAspect <= 0.0f) {
        return p;
    }
    const float rectAspect = rect.width / rect.height;
    if (mode == ScaleMode::ScaleToFit) {
        if (pictureAspect > rectAspect) {
            const float h = rect.width / pictureAspect;
            p.dest = Rect(rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h);
        } else {
            const float w = rect.height * pictureAspect;
            p.dest = Rect(rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height);
        }
    } else {  // ScaleAndCrop: fill the rectangle, cut the picture's overhang evenly from both sides
        if (pictureAspect > rectAspect) {
            const float shown = rectAspect / pictureAspect;
            p.uv = Rect((1.0f - shown) * 0.5f, 0, shown, 1);
        } else {
            const float shown = pictureAspect / rectAspect;
            p.uv = Rect(0, (1.0f - shown) * 0.5f, 1, shown);
        }
    }
    return p;
}
}  // namespace

std::unique_ptr<ImGuiGuiBackend> ImGuiGuiBackend::Create(FontAtlas& fonts) {
    if (!SDL_GL_GetCurrentContext()) {
        Debug::LogError("The ImGui overlay needs a current OpenGL context (open the window first)");
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* context = ImGui::CreateContext(&fonts.imgui());
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no window layouts to remember
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Debug::LogError("ImGui's OpenGL 3 renderer could not start; the overlay is not drawn");
        ImGui::DestroyContext(context);
        ImGui::SetCurrentContext(previous);
        return nullptr;
    }
    // The renderer uploads the atlas as it makes its device objects, so it must hold a font by then.
    fonts.AddSize(Font::Default()->fontSize);
    fonts.Build();
    if (!ImGui_ImplOpenGL3_CreateDeviceObjects()) {
        Debug::LogError("ImGui's OpenGL 3 renderer could not make its shader; the overlay is not drawn");
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext(context);
        ImGui::SetCurrentContext(previous);
        return nullptr;
    }
    // The renderer's own copy of the atlas is four channels wide; ours replaces it.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    std::unique_ptr<ImGuiGuiBackend> backend(new ImGuiGuiBackend(context, fonts));
    backend->UploadAtlas();
    ImGui::SetCurrentContext(previous);
    backend->atlasUploads_ = 1;
    Debug::Logf("Overlay drawn by Dear ImGui {} with {}", ImGui::GetVersion(),
                fonts.FamilyOf(nullptr, FontStyle::Normal));
    return backend;
}

ImGuiGuiBackend::ImGuiGuiBackend(ImGuiContext* context, FontAtlas& fonts)
    : context_(context), fonts_(fonts), uploadedGeneration_(fonts.generation()) {}

ImGuiGuiBackend::~ImGuiGuiBackend() {
    if (atlasTexture_ && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &atlasTexture_);
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    // Without a current context the renderer's calls reach no driver; its memory is freed all the same.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous == context_ ? nullptr : previous);
}

void ImGuiGuiBackend::UploadAtlasIfChanged() {
    fonts_.AddSize(Font::Default()->fontSize);  // ImGui's frame needs one font even when no text is drawn
    fonts_.Build();
    if (fonts_.generation() == uploadedGeneration_) return;
    UploadAtlas();
    uploadedGeneration_ = fonts_.generation();
    ++atlasUploads_;
}

void ImGuiGuiBackend::UploadAtlas() {
    ImFontAtlas& atlas = fonts_.imgui();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    if (!pixels || width <= 0 || height <= 0) {
        Debug::LogError("Cannot upload the font atlas: it has no pixels");
        return;
    }
    GLint bound = 0;
    GLint alignment = 4;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    if (!atlasTexture_) glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ImGui widens the atlas to white with the coverage as alpha; one channel read back through a
    // swizzle samples exactly the same, at a quarter of the device memory.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    atlas.SetTexID(ToTextureId(atlasTexture_));
    // The device holds the picture now; the next rebuild makes the CPU copy again.
    atlas.ClearTexData();
}

void ImGuiGuiBackend::Present(const GuiFrame& frame) {
    ++framesPresented_;
    if (!SDL_GL_GetCurrentContext()) return;
    textures_.DropUnused();
    if (frame.commands.empty() || frame.screenWidth <= 0 || frame.screenHeight <= 0) return;
    ContextScope scope(context_);

    // Every text of the frame is noted before anything is drawn, so the atlas is rebuilt at most once
    // and never while ImGui holds it locked for the frame.
    for (const GuiDrawCommand& c : frame.commands) {
        if (!c.text.empty()) fonts_.Require(c.text, c.font.get(), c.fontSize, c.fontStyle);
    }
    UploadAtlasIfChanged();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(frame.screenWidth), static_cast<float>(frame.screenHeight));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    io.DeltaTime = 1.0f / 60.0f;  // nothing here animates
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    for (const GuiDrawCommand& c : frame.commands) Draw(list, c);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiGuiBackend::Draw(ImDrawList& list, const GuiDrawCommand& command) {
    switch (command.kind) {
        case GuiDrawKind::Texture:
            DrawPicture(list, command, command.scaleMode);
            break;
        case GuiDrawKind::Label:
        case GuiDrawKind::Box:
            // A style's background is stretched over the whole rectangle, under the text.
            DrawPicture(list, command, ScaleMode::StretchToFill);
            DrawText(list, command);
            break;
    }
}

void ImGuiGuiBackend::DrawPicture(ImDrawList& list, const GuiDrawCommand& command, ScaleMode scaleMode) {
    if (!command.texture && !command.fill) return;
    const float aspect =
        command.texture ? static_cast<float>(command.texture->width()) / static_cast<float>(command.texture->height())
                        : 1.0f;
    const Placement p = Place(command.rect, aspect, scaleMode);
    const ImVec2 topLeft(p.dest.x, p.dest.y);
    const ImVec2 bottomRight(p.dest.x + p.dest.width, p.dest.y + p.dest.height);
    if (command.fill) {
        if (command.fill->a > 0.0f) list.AddRectFilled(topLeft, bottomRight, ToImGui(*command.fill));
        return;
    }
    if (command.tint.a <= 0.0f) return;
    const unsigned int name = textures_.Get(command.texture);
    if (!name) return;
    // The top of the rectangle shows the top row of the picture, which is its last row.
    list.AddImage(ToTextureId(name), topLeft, bottomRight, ImVec2(p.uv.x, p.uv.y + p.uv.height),
                  ImVec2(p.uv.x + p.uv.width, p.uv.y), ToImGui(command.tint));
}

void ImGuiGuiBackend::DrawText(ImDrawList& list, const GuiDrawCommand& command) {
    if (command.text.empty() || command.textColor.a <= 0.0f) return;
    const ImFont* font = fonts_.Find(command.font.get(), command.fontSize, command.fontStyle);
    if (!font) return;
    const TextLayout layout = TextLayout::Lay(*font, command.text, command.rect, command.alignment, command.wordWrap);
    const ImU32 colour = ToImGui(command.textColor);
    const char* base = command.text.data();
    for (const TextLine& line : layout.lines) {
        if (line.end <= line.begin) continue;
        list.AddText(font, font->FontSize, ImVec2(line.origin.x, line.origin.y), colour, base + line.begin,
                     base + line.end);
    }
}

}  // namespace bw
