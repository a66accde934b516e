/*
 * Holds a label's text and style and copies them into one draw command when recorded. Text is
 * checked as it comes in, so the count and the command work from valid UTF-8.
 */
#include "engine/ui/Text.h"

#include "engine/core/Debug.h"
#include "engine/ui/Utf8.h"

namespace bw {

void Text::SetText(std::string_view utf8) {
    if (Utf8::IsValid(utf8)) {
        text_.assign(utf8);
        return;
    }
    Debug::LogWarningf("Text '{}' was given invalid UTF-8; it shows with replacement characters", name());
    text_ = Utf8::Sanitize(utf8);
}

size_t Text::characterCount() const { return Utf8::Length(text_); }

void Text::SetBold(bool value) {
    // Bold and italic share one enum value, so the italic half is read first and carried over:
    // BoldAndItalic with bold off becomes Italic.
    const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    if (value)
        fontStyle_ = italic ? FontStyle::BoldAndItalic : FontStyle::Bold;
    else
        fontStyle_ = italic ? FontStyle::Italic : FontStyle::Normal;
}

void Text::SetOutline(bool enabled, Color color, Vector2 distance) {
    outline_ = enabled;
    outlineColor_ = color;
    outlineDistance_ = distance;
}

void Text::Record(std::vector<UIDrawCommand>& out, const UIDrawContext& context) const {
    if (text_.empty()) return;
    UIDrawCommand c = BaseCommand(UIDrawKind::Text, context);
    c.text = text_;
    c.font = font_;
    c.fontSize = fontSize_;
    // Size 14 at scale 2 gives 28 pixels; the unscaled size goes along in fontSize.
    c.pixelFontSize = static_cast<float>(fontSize_) * c.scale;
    c.alignment = alignment_;
    c.fontStyle = fontStyle_;
    c.lineSpacing = lineSpacing_;
    c.richText = richText_;
    c.outline = outline_;
    c.outlineColor = outlineColor_;
    c.outlineDistance = outlineDistance_ * c.scale;
    out.push_back(std::move(c));
}

}  // namespace bw
