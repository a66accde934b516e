/*
 * Checks that labels with a translation key show the current language's text. Each test builds its
 * labels through one helper, switches the language, and compares what they show with
 * Language::GetText or with the text they should have kept. SetUp spawns the EventManager before
 * any label exists.
 */
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/localization/Language.h"
#include "game/shell/Translator.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class Translators : public test::WorldTest {
protected:
    void SetUp() override { world.Spawn("EventManager")->AddComponent<EventManager>(); }

    // Returns the Text, already translated if its key is known, since activating the object
    // enables the translator with its key set.
    Text* Label(const std::string& key, const std::string& authored) {
        GameObject* o = world.Spawn("label " + key);
        auto* text = o->AddComponent<Text>();
        text->SetText(authored);
        o->SetActive(false);  // configure before the first OnEnable, as an authored scene would be
        o->AddComponent<Translator>()->translationID = key;
        o->SetActive(true);
        return text;
    }
};

TEST_F(Translators, OnlyEnabledTextsFollowALanguageChange) {
    Text* resume = Label("resume", "?");
    Text* pause = Label("pause", "?");
    Text* hidden = Label("quit", "?");
    EXPECT_EQ(resume->text(), "Resume") << "translated as soon as it is shown";
    // Disabled after its first translation, so it should keep "Quit" rather than the authored "?".
    hidden->gameObject()->GetComponent<Translator>()->SetEnabled(false);

    Language::currentlanguage(LanguageType::italian);
    EXPECT_EQ(resume->text(), *Language::GetText("resume"));
    EXPECT_EQ(pause->text(), *Language::GetText("pause"));
    // Guards against a switch that did nothing, where label and lookup would agree in English.
    EXPECT_NE(pause->text(), "Pause");
    EXPECT_EQ(hidden->text(), "Quit") << "a disabled translator keeps what it showed";

    hidden->gameObject()->GetComponent<Translator>()->SetEnabled(true);
    EXPECT_EQ(hidden->text(), *Language::GetText("quit")) << "and catches up when shown again";
}

TEST_F(Translators, EmptyAndUnknownKeysKeepTheAuthoredText) {
    Text* none = Label("", "as authored");
    // Differs from the known key "resume" only in its capital letter.
    Text* unknown = Label("Resume", "case matters");
    Language::currentlanguage(LanguageType::russian);
    EXPECT_EQ(none->text(), "as authored");
    EXPECT_EQ(unknown->text(), "case matters");
}

TEST_F(Translators, ACopiedLabelTranslatesItself) {
    Text* original = Label("back", "?");
    GameObject* copy = Instantiate(original->gameObject());
    Object::Destroy(original->gameObject());
    // Lets the frame finish the destruction, so the copy faces the language change without its
    // original.
    world.Step();
    Language::currentlanguage(LanguageType::spanish);
    EXPECT_EQ(copy->GetComponent<Text>()->text(), *Language::GetText("back"));
}

}  // namespace
}  // namespace bw
