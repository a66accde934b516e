/*
 * Records one caret command from the state of a focused input field, borrowing the rectangle and
 * font settings of its label so that the caret lines up with the text. Without a focused field it
 * records nothing.
 */
#include "engine/ui/TextCaret.h"

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace bw {

InputField* TextCaret::field() const { return field_.get(); }
void TextCaret::SetField(InputField* field) { field_ = field; }

void TextCaret::Record(std::vector<UIDrawCommand>& out, const UIDrawContext& context) const {
    const InputField* f = field_.get();
    if (!f || !f->isFocused()) return;
    const Text* label = f->textComponent();
    UIDrawCommand c = BaseCommand(UIDrawKind::Caret, context);
    c.color = f->caretColor;
    c.selectionColor = f->selectionColor;
    // The shown text can be longer than the field's own while composing, and the caret moves on by
    // the difference: caret 3, own length 5, shown length 7 gives 5.
    c.text = f->displayText();
    if (label) {
        c.rect = label->rectTransform()->screenRect();
        c.font = label->font();
        c.fontSize = label->fontSize();
        c.pixelFontSize = static_cast<float>(label->fontSize()) * label->rectTransform()->screenScale().y;
        c.alignment = label->alignment();
        c.fontStyle = label->fontStyle();
    }
    // Text being composed sits at the caret, and the caret after it.
    c.caretIndex = f->caretPosition() + static_cast<int>(Utf8::Length(f->displayText())) -
                   static_cast<int>(Utf8::Length(f->text()));
    // The anchor may lie after the focus, so the ends are sorted: anchor 6 and focus 2 give 2 to
    // 6.
    c.selectionStart = std::min(f->selectionAnchorPosition(), f->selectionFocusPosition());
    c.selectionEnd = std::max(f->selectionAnchorPosition(), f->selectionFocusPosition());
    out.push_back(std::move(c));
}

}  // namespace bw
