// Keeps the text element on its object in the current language: it translates when it is shown
// and again on every "LanguageUpdated" while it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "game/core/EventManager.h"

#include <string>

namespace bw {

class Translator : public Component {
public:
    std::string translationID;  // key into the text table; empty leaves the text as authored

    // Puts the key's text into the Text on this object; an unknown or empty key changes nothing.
    virtual void DoTranslate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventListener action_;
};

}  // namespace bw
