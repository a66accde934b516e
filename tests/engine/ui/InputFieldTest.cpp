/*
 * Checks text editing in an input field, from focusing it with a click to typing, editing keys,
 * input method text and the end of the edit. Simulated input is queued and a world step delivers
 * it to the focused field, which updates its text, its label and the placeholder. Positions and
 * limits count characters, not bytes, which is why many tests use Cyrillic or Japanese text.
 * Listeners record the reported values, so tests can check what was sent as well as what is shown.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using ::testing::ElementsAre;

// A 300 x 40 level-name field at the screen centre, with its text and placeholder.
class TextField : public test::UiTest {
protected:
    // Wires a field to its label and placeholder, both stretched over it. The listeners come last,
    // so setup leaves no entries in the records.
    TextField() {
        RectTransform* r = Element("InputField", Vector2::zero, {300.0f, 40.0f});
        r->gameObject()->AddComponent<Image>();
        label = Element("Text", Vector2::zero, Vector2::zero, r->gameObject())->gameObject()->AddComponent<Text>();
        RectTransform::Of(label->gameObject())->Stretch();
        hint =
            Element("Placeholder", Vector2::zero, Vector2::zero, r->gameObject())->gameObject()->AddComponent<Text>();
        RectTransform::Of(hint->gameObject())->Stretch();
        hint->SetText("Level name");
        field = r->gameObject()->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.AddListener([this](const std::string& t) { values.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    // Taking the world down ends a running edit; the notes it would write go first.
    ~TextField() override {
        // The vectors belong to this class and are destroyed before the base fixture with its
        // world. A listener still attached then would push into a vector that is gone.
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }

    // Clicks the field and requires that an edit has begun. A failed ASSERT here leaves only this
    // helper, so the calling test carries on.
    void Focus() {
        Click(kCentre);
        ASSERT_TRUE(field->isFocused());
    }
    // Hands over the whole string before a single step, so one call gives one change notification.
    void Type(std::string_view utf8) {
        input.TypeText(utf8);
        world.Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    // Texts from onValueChanged, in order.
    std::vector<std::string> values;
    // Texts from onEndEdit, for finished and cancelled edits alike.
    std::vector<std::string> ended;
};

TEST_F(TextField, PressingTheFieldFocusesItAndTypedTextInAnyScriptGoesIn) {
    EXPECT_TRUE(hint->enabled());
    Focus();
    EXPECT_TRUE(input.textInputActive()) << "the on-screen keyboard or input method may open";
    Type("Лес ");
    Type("森林");
    Type(" Forest");
    EXPECT_EQ(field->text(), "Лес 森林 Forest");
    EXPECT_EQ(label->text(), "Лес 森林 Forest");
    // The caret stands after 13 characters: 4 for the first piece, 2 for the second and 7 for the
    // third. In bytes it would be 20.
    EXPECT_EQ(field->caretPosition(), 13);
    EXPECT_FALSE(hint->enabled());
    EXPECT_THAT(values, ElementsAre("Лес ", "Лес 森林", "Лес 森林 Forest"));
}

TEST_F(TextField, EditingKeysWorkOnCharactersNotBytes) {
    Focus();
    Type("日本語");
    TapKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "日本");
    // The caret moves back over one whole character, so "x" lands between the two that are left.
    TapKey(KeyCode::LeftArrow);
    Type("x");
    EXPECT_EQ(field->text(), "日x本");
    TapKey(KeyCode::Home);
    TapKey(KeyCode::Delete);
    EXPECT_EQ(field->text(), "x本");
    // Shift is held across the End tap, which extends the selection from the caret at 0 to the end
    // at 2 instead of just moving the caret.
    input.PressKey(KeyCode::LeftShift);
    TapKey(KeyCode::End);
    input.ReleaseKey(KeyCode::LeftShift);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionFocusPosition(), 2);
    Type("Ёж");
    EXPECT_EQ(field->text(), "Ёж") << "typing replaces the selection";
    // Both repeats arrive within one step and must each delete a character.
    input.RepeatKey(KeyCode::Backspace);
    input.RepeatKey(KeyCode::Backspace);
    world.Step();
    EXPECT_EQ(field->text(), "") << "held keys repeat";
}

TEST_F(TextField, ReturnEndsTheEditAndEscapeCancelsIt) {
    field->SetText("Arena");
    values.clear();
    Focus();
    Type(" 2");
    TapKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input.textInputActive());
    EXPECT_THAT(ended, ElementsAre("Arena 2"));
    EXPECT_EQ(selected(), field->gameObject()) << "still selected, no longer editing";

    // The field kept the selection when the edit ended, so Return reaches it as a submit.
    TapKey(KeyCode::Return);
    EXPECT_TRUE(field->isFocused()) << "submitting the selected field edits it again";
    Type("!!!");
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    // Cancelling restores the text from the start of this edit, "Arena 2", not the first "Arena".
    // The end is still reported, with the restored text.
    EXPECT_EQ(field->text(), "Arena 2");
    EXPECT_THAT(ended, ElementsAre("Arena 2", "Arena 2"));
}

TEST_F(TextField, ArrowKeysEditTheTextInsteadOfMovingTheSelection) {
    Button* other = MakeButton("other", {0.0f, -100.0f});
    Focus();
    Type("ab");
    TapKey(KeyCode::LeftArrow);
    // The button lies straight below, so this key would move the selection if the field did not
    // keep it. The caret stays at 1, where the left arrow put it.
    TapKey(KeyCode::DownArrow);
    EXPECT_EQ(selected(), field->gameObject());
    EXPECT_EQ(field->caretPosition(), 1);
    TapKey(KeyCode::Return);
    TapKey(KeyCode::DownArrow);
    EXPECT_EQ(selected(), other->gameObject()) << "once the edit ends the keys navigate again";
}

TEST_F(TextField, TheCharacterLimitCountsCharacters) {
    field->SetCharacterLimit(5);
    Focus();
    Type("Привет мир");
    // Five Cyrillic letters take ten bytes, so a limit counted in bytes would have cut the text
    // earlier.
    EXPECT_EQ(field->text(), "Приве");
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
    // Lowering the limit also shortens text that is already in the field.
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(TextField, ASingleLineFieldDropsControlCharactersAndNewlines) {
    // The newline and the tab are dropped without a space in their place. The multi-line type
    // below keeps the newline.
    field->SetText("one\ntwo\tthree");
    EXPECT_EQ(field->text(), "onetwothree");
    field->SetLineType(InputField::LineType::MultiLineNewline);
    field->SetText("one\ntwo");
    EXPECT_EQ(field->text(), "one\ntwo");
}

TEST_F(TextField, AnInputMethodCompositionShowsAtTheCaretUntilItIsTyped) {
    Focus();
    Type("ab");
    TapKey(KeyCode::LeftArrow);
    // The composition is shown in the label only; the field's own text stays "ab" until the
    // characters are typed.
    input.SetComposition("にほ");
    world.Step();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(label->text(), "aにほb");
    const UIDrawCommand* caret = nullptr;
    // The caret is its own draw command, so it is looked up by kind.
    for (const auto& c : UISystem::Get().drawList()) {
        if (c.kind == UIDrawKind::Caret) caret = &c;
    }
    ASSERT_NE(caret, nullptr) << "a focused field draws its caret";
    EXPECT_EQ(caret->text, "aにほb");
    // The caret sits after the composition: 1 character before it plus the 2 composed ones.
    EXPECT_EQ(caret->caretIndex, 3);
    EXPECT_EQ(caret->rect, RectTransform::Of(label->gameObject())->screenRect());
    // The composition is cleared and the final text typed before the same step, so the field goes
    // straight from the preview to the result.
    input.SetComposition("");
    input.TypeText("日本");
    world.Step();
    EXPECT_EQ(field->text(), "a日本b");
    EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(TextField, PressingElsewhereEndsTheEdit) {
    Focus();
    Type("x");
    // The field covers x 250..550 and y 280..320, so this press lands well outside it.
    Click({20.0f, 20.0f});
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ended, ElementsAre("x"));
    for (const auto& c : UISystem::Get().drawList()) EXPECT_NE(c.kind, UIDrawKind::Caret);
}

TEST_F(TextField, AReadOnlyFieldTakesNoText) {
    // A read-only field can still take the focus, which Focus requires; it only ignores the
    // typing.
    field->SetReadOnly(true);
    Focus();
    Type("abc");
    TapKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace bw
