// A label: UTF-8 text in any script, with a size, a colour, an alignment within its rectangle, a style
// and an optional outline. Glyphs are the drawing back end's business; this keeps what to draw.
#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace bw {

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& text() const { return text_; }
    // Invalid UTF-8 is logged and shown with replacement characters.
    void SetText(std::string_view utf8);
    // Characters (code points), not bytes.
    size_t characterCount() const;

    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    bool bold() const { return fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic; }
    void SetBold(bool value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value) { richText_ = value; }

    bool outline() const { return outline_; }
    Color outlineColor() const { return outlineColor_; }
    Vector2 outlineDistance() const { return outlineDistance_; }
    void SetOutline(bool enabled, Color color = Color(0.0f, 0.0f, 0.0f, 0.5f), Vector2 distance = Vector2(1.0f, -1.0f));

    void Record(std::vector<UIDrawCommand>& out, const UIDrawContext& context) const override;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    bool outline_ = false;
    Color outlineColor_ = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 outlineDistance_ = Vector2(1.0f, -1.0f);
};

}  // namespace bw
