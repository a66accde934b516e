// A text field: pressed or submitted it takes the keyboard, then takes typed UTF-8 text in any script
// (input-method compositions shown at the caret), moves the caret and selection by character, and
// edits with Backspace and Delete. Return ends a single-line edit, Escape cancels it; either way
// onEndEdit is raised. Its text component shows the text, its placeholder shows while it is empty.
#pragma once

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCaret.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace bw {

class InputField : public Selectable, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField() = default;
    // A copy keeps the text and settings, not the focus.
    InputField(const InputField& other);
    InputField& operator=(const InputField&) = delete;

    const std::string& text() const { return text_; }
    // Kept to the character limit and the line type; raises onValueChanged when it changes.
    void SetText(std::string_view utf8);
    void SetTextWithoutNotify(std::string_view utf8);
    // 0: no limit. Counted in characters.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    bool restoreOriginalTextOnEscape = true;
    Color caretColor = Color::FromRGBA8(50, 50, 50);
    Color selectionColor = Color::FromRGBA8(168, 206, 255, 192);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* graphic);

    // Positions in characters. The caret is the selection's focus end.
    int caretPosition() const { return focus_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    int selectionFocusPosition() const { return focus_; }
    void SetSelection(int anchor, int focus);
    void SelectAll();
    // What the text component shows: the text with the composition at the caret.
    std::string displayText() const;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int length() const;
    void Assign(std::string value, bool notify);
    std::string Limit(std::string_view utf8) const;
    bool HasSelection() const { return anchor_ != focus_; }
    void DeleteSelection();
    void Insert(std::string_view utf8);
    void EraseBackward();
    void EraseForward();
    void MoveCaret(int to, bool extend);
    // False when the key ended the edit.
    bool HandleKey(KeyCode key);
    void UpdateLabel();
    void EnsureCaret();

    std::string text_;
    int characterLimit_ = 0;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<TextCaret> caret_;

    bool focused_ = false;
    bool canceled_ = false;
    int endedFrame_ = -1;
    int anchor_ = 0;
    int focus_ = 0;
    std::string originalText_;
    std::string composition_;
};

}  // namespace bw
