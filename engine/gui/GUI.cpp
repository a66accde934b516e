/*
 * Turns each overlay call into a GuiDrawCommand and submits it to the GuiSystem. The Label and Box
 * overloads funnel into the ones taking a style, where Styled resolves colours, font and fill;
 * DrawTexture fills in its own command. Tints and skin are read during the call, so they must be
 * set before the draw they should affect.
 */
#include "engine/gui/GUI.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"

#include <optional>

namespace bw {

namespace {
// Empty until the first GUI::skin() call, and again after a reset.
std::optional<GUISkin>& SkinSlot() {
    static std::optional<GUISkin> skin;
    return skin;
}

const bool g_reset = StaticReset::Register("GUI", [] {
    GUI::ResetTints();
    SkinSlot().reset();
});

// Returns null after logging an error when no World is running; callers then skip the draw.
GuiSystem* System() {
    (void)g_reset;
    if (!World::TryCurrent()) {
        Debug::LogError("GUI call with no running World");
        return nullptr;
    }
    return &GuiSystem::Instance();
}

// What a one-pixel texture fills with: the pixel the device has, times the tint.
std::optional<Color> FillOf(const Texture2D* texture, Color tint) {
    if (!texture || texture->width() != 1 || texture->height() != 1) return std::nullopt;
    return texture->DevicePixel(0, 0) * tint;
}

GuiDrawCommand Styled(GuiDrawKind kind, const Rect& position, std::string_view text, const GUIStyle& style) {
    GuiDrawCommand c;
    c.kind = kind;
    c.rect = position;
    // Copied, so the caller's text need not outlive the call.
    c.text = std::string(text);
    // Tints multiply: a text channel of 0.9 under a contentColor of 0.5 and a white color gives
    // 0.45.
    c.textColor = style.normal.textColor * GUI::contentColor * GUI::color;
    std::shared_ptr<Font> font = style.font ? style.font : GUI::skin().font;
    if (!font) font = Font::Default();
    c.font = font;
    // A size of zero or less takes that of the font chosen above, so the font must be settled
    // first.
    c.fontSize = style.fontSize > 0 ? style.fontSize : font->fontSize;
    c.fontStyle = style.fontStyle;
    c.alignment = style.alignment;
    c.wordWrap = style.wordWrap;
    c.texture = style.normal.background;
    c.tint = GUI::backgroundColor * GUI::color;
    c.fill = FillOf(c.texture.get(), c.tint);
    return c;
}
}  // namespace

GUISkin& GUI::skin() {
    (void)g_reset;
    auto& slot = SkinSlot();
    // Edits made through the returned reference last until the reset empties the slot.
    if (!slot) slot = GUISkin::Stock();
    return *slot;
}

void GUI::ResetTints() {
    color = Color::white;
    backgroundColor = Color::white;
    contentColor = Color::white;
}

void GUI::Label(const Rect& position, std::string_view text) { Label(position, text, skin().label); }

void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    if (auto* system = System()) system->Submit(Styled(GuiDrawKind::Label, position, text, style));
}

void GUI::Box(const Rect& position, const GUIStyle& style) { Box(position, std::string_view{}, style); }

void GUI::Box(const Rect& position, std::string_view text) { Box(position, text, skin().box); }

void GUI::Box(const Rect& position, std::string_view text, const GUIStyle& style) {
    if (auto* system = System()) system->Submit(Styled(GuiDrawKind::Box, position, text, style));
}

void GUI::DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& texture, ScaleMode scaleMode) {
    // Checked before the World, so a null texture is logged even when none is running.
    if (!texture) {
        Debug::LogError("GUI.DrawTexture: texture is null");
        return;
    }
    auto* system = System();
    if (!system) return;
    GuiDrawCommand c;
    c.kind = GuiDrawKind::Texture;
    c.rect = position;
    c.texture = texture;
    // backgroundColor and contentColor have no effect here.
    c.tint = GUI::color;
    c.fill = FillOf(texture.get(), c.tint);
    c.scaleMode = scaleMode;
    system->Submit(std::move(c));
}

}  // namespace bw
