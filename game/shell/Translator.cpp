#include "game/shell/Translator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"

namespace bw {

void Translator::Awake() {
    // Built per instance: a copy made by Instantiate must call its own DoTranslate.
    action_ = MakeEventListener([this] { DoTranslate(); });
}

void Translator::OnEnable() {
    EventManager::addEvent("LanguageUpdated", action_);
    DoTranslate();
}

void Translator::OnDisable() { EventManager::removeEventByName("LanguageUpdated", action_); }

void Translator::DoTranslate() {
    if (translationID.empty()) return;
    const auto text = Language::GetText(translationID);
    if (!text) return;
    if (auto* label = GetComponent<Text>()) label->SetText(*text);
}

}  // namespace bw
