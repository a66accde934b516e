/*
 * Edits a UTF-8 string from the frame's text events while the field has the focus. Activation
 * saves the original text and switches text input on; each update then feeds keys to HandleKey and
 * typed text to Insert, and deactivation raises onEndEdit. Changes to the text go through Assign,
 * which keeps the selection in range, refreshes the label and then notifies. Selection positions
 * count characters, so they are converted to byte offsets before the string is touched.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCaret.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace bw {

namespace {

bool ShiftHeld() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }
bool ControlHeld() {
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
           Input::GetKey(KeyCode::LeftCommand) || Input::GetKey(KeyCode::RightCommand);
}

// Typed text without control characters; newlines only where the field takes them.
std::string Printable(std::string_view utf8, bool newlines) {
    // Sanitized first, because the loop below steps through the bytes one whole sequence at a
    // time.
    const std::string clean = Utf8::Sanitize(utf8);
    std::string out;
    for (size_t i = 0; i < clean.size();) {
        const size_t n = Utf8::SequenceLength(clean, i);
        const char32_t cp = Utf8::Decode(clean, i);
        const bool control = cp < 0x20 || cp == 0x7F;
        if (!control || (newlines && cp == '\n')) out.append(clean, i, n);
        i += n;
    }
    return out;
}

}  // namespace

// The selection, focus, composition and ended frame keep their defaults, so a copy starts
// unfocused with its caret at 0 even though it has the text.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IUpdateSelectedHandler(other),
      ISubmitHandler(other),
      restoreOriginalTextOnEscape(other.restoreOriginalTextOnEscape),
      caretColor(other.caretColor),
      selectionColor(other.selectionColor),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      lineType_(other.lineType_),
      readOnly_(other.readOnly_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      caret_(other.caret_) {}

int InputField::length() const { return static_cast<int>(Utf8::Length(text_)); }

// Control characters go before the count, so they use up none of the limit. Both multi-line types
// keep newlines here, while Insert accepts them only for MultiLineNewline.
std::string InputField::Limit(std::string_view utf8) const {
    std::string value = Printable(utf8, lineType_ != LineType::SingleLine);
    if (characterLimit_ > 0 && Utf8::Length(value) > static_cast<size_t>(characterLimit_)) {
        value = std::string(Utf8::Prefix(value, static_cast<size_t>(characterLimit_)));
    }
    return value;
}

void InputField::Assign(std::string value, bool notify) {
    const bool changed = value != text_;
    text_ = std::move(value);
    // length() already measures the new text here. The ends must be back in range before
    // UpdateLabel and the listeners use them.
    anchor_ = std::min(anchor_, length());
    focus_ = std::min(focus_, length());
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view utf8) { Assign(Limit(utf8), true); }
void InputField::SetTextWithoutNotify(std::string_view utf8) { Assign(Limit(utf8), false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    // Runs the present text through the new limit, which raises onValueChanged if that cuts it.
    SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    UpdateLabel();
}

void InputField::SetCaretPosition(int position) { SetSelection(position, position); }

void InputField::SetSelection(int anchor, int focus) {
    anchor_ = std::clamp(anchor, 0, length());
    focus_ = std::clamp(focus, 0, length());
}

void InputField::SelectAll() { SetSelection(0, length()); }

std::string InputField::displayText() const {
    if (!focused_ || composition_.empty()) return text_;
    std::string shown = text_;
    // focus_ counts characters but insert needs bytes: in "éa", position 1 is byte 2.
    shown.insert(Utf8::ByteOffset(text_, static_cast<size_t>(focus_)), composition_);
    return shown;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) label->SetText(displayText());
    if (Graphic* hint = placeholder_.get()) hint->SetEnabled(text_.empty() && (composition_.empty() || !focused_));
}

// ---------------------------------------------------------------- focus

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before the event system is told, so an activation triggered by that selection returns at
    // the guard above.
    focused_ = true;
    canceled_ = false;
    originalText_ = text_;
    SetCaretPosition(length());
    EnsureCaret();
    Input::SetTextInputActive(true);
    if (EventSystem* es = EventSystem::current();
        es && es->currentSelectedGameObject() != gameObject() && !es->alreadySelecting()) {
        es->SetSelectedGameObject(gameObject());
    }
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a second call made while the edit is ending, for example from a listener,
    // returns at once and onEndEdit is raised once per edit.
    focused_ = false;
    composition_.clear();
    endedFrame_ = Time::frameCount();
    Input::SetTextInputActive(false);
    // Restoring goes through SetText, so listeners may get onValueChanged before onEndEdit, which
    // then carries the restored text.
    if (canceled_ && restoreOriginalTextOnEscape) SetText(originalText_);
    SetSelection(focus_, focus_);
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::EnsureCaret() {
    if (caret_) return;
    GameObject* caret = GameObject::Create("Caret");
    caret->transform()->SetParent(transform(), false);
    RectTransform::Of(caret)->Stretch();
    auto* graphic = caret->AddComponent<TextCaret>();
    graphic->SetField(this);
    // The caret is stretched over the whole field and would otherwise catch the pointer in its
    // place.
    graphic->SetRaycastTarget(false);
    caret_ = graphic;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // An edit in progress ends here too, so text input is not left on for a disabled field.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left) return;
    // Without glyph metrics here, a press puts the caret at the end of the text.
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData& /*eventData*/) {
    // The Return that ended an edit must not start the next one.
    if (endedFrame_ == Time::frameCount()) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

// ---------------------------------------------------------------- editing

void InputField::DeleteSelection() {
    if (!HasSelection()) return;
    const int from = std::min(anchor_, focus_);
    const int to = std::max(anchor_, focus_);
    const size_t a = Utf8::ByteOffset(text_, static_cast<size_t>(from));
    const size_t b = Utf8::ByteOffset(text_, static_cast<size_t>(to));
    std::string next = text_;
    next.erase(a, b - a);
    // Both ends collapse to the start before Assign, so listeners already see the caret there:
    // anchor 4 and focus 1 delete characters 1 to 3 and leave both ends at 1.
    anchor_ = focus_ = from;
    Assign(std::move(next), true);
}

void InputField::Insert(std::string_view utf8) {
    std::string piece = Printable(utf8, lineType_ == LineType::MultiLineNewline);
    if (piece.empty()) return;
    // Deleting before measuring the room lets replaced characters make space: with a limit of 5
    // and two of five characters selected, room is 2. The deletion notifies by itself, so
    // replacing a selection can raise onValueChanged twice.
    DeleteSelection();
    if (characterLimit_ > 0) {
        const int room = characterLimit_ - length();
        if (room <= 0) return;
        piece = std::string(Utf8::Prefix(piece, static_cast<size_t>(room)));
    }
    std::string next = text_;
    next.insert(Utf8::ByteOffset(text_, static_cast<size_t>(focus_)), piece);
    const int at = focus_ + static_cast<int>(Utf8::Length(piece));
    Assign(std::move(next), true);
    // Clamped again here, as a listener called by Assign may have shortened the text.
    SetCaretPosition(at);
}

void InputField::EraseBackward() {
    if (HasSelection()) {
        DeleteSelection();
        return;
    }
    if (focus_ == 0) return;
    // Selects the one character before the caret and lets DeleteSelection remove it; EraseForward
    // does the same with the one after.
    anchor_ = focus_ - 1;
    DeleteSelection();
}

void InputField::EraseForward() {
    if (HasSelection()) {
        DeleteSelection();
        return;
    }
    if (focus_ >= length()) return;
    anchor_ = focus_ + 1;
    DeleteSelection();
}

void InputField::MoveCaret(int to, bool extend) {
    to = std::clamp(to, 0, length());
    // Moving only the focus end leaves the anchor where the selection began, so the selection can
    // grow, shrink or turn round.
    if (extend) {
        focus_ = to;
    } else {
        anchor_ = focus_ = to;
    }
}

bool InputField::HandleKey(KeyCode key) {
    const bool shift = ShiftHeld();
    switch (key) {
        case KeyCode::Backspace:
            if (!readOnly_) EraseBackward();
            return true;
        case KeyCode::Delete:
            if (!readOnly_) EraseForward();
            return true;
        case KeyCode::LeftArrow:
            // Without Shift an arrow collapses a selection to its edge instead of stepping: with
            // anchor 2 and focus 5, Left goes to 2 and Right to 5.
            if (HasSelection() && !shift)
                MoveCaret(std::min(anchor_, focus_), false);
            else
                MoveCaret(focus_ - 1, shift);
            return true;
        case KeyCode::RightArrow:
            if (HasSelection() && !shift)
                MoveCaret(std::max(anchor_, focus_), false);
            else
                MoveCaret(focus_ + 1, shift);
            return true;
        case KeyCode::Home:
            MoveCaret(0, shift);
            return true;
        case KeyCode::End:
            MoveCaret(length(), shift);
            return true;
        case KeyCode::A:
            if (ControlHeld()) SelectAll();
            return true;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            // A read-only field cannot take the newline, so Return ends its edit even in this line
            // type.
            if (lineType_ == LineType::MultiLineNewline && !readOnly_) {
                Insert("\n");
                return true;
            }
            DeactivateInputField();
            return false;
        case KeyCode::Escape:
            // Must be set before deactivating, which reads it to decide whether to restore the
            // original text.
            canceled_ = true;
            DeactivateInputField();
            return false;
        default:
            return true;
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    for (const TextInputEvent& e : Input::textEvents()) {
        if (e.key != KeyCode::None) {
            // Once a key has ended the edit, the rest of this frame's events are dropped instead
            // of changing the finished text.
            if (!HandleKey(e.key)) break;
        } else if (!readOnly_) {
            Insert(e.text);
        }
    }
    // Checked again because a key above may have ended the edit, and the composition cleared then
    // must not come back.
    if (focused_) {
        composition_ = readOnly_ ? std::string() : Input::compositionString();
        UpdateLabel();
    }
    // The keys were the field's: no navigation or submit from them this frame.
    eventData.Use();
}

}  // namespace bw
