#include "game/control/ControlsHint.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "game/battle/CTools.h"
#include "game/control/MobilePhoneUI.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/localization/Language.h"

namespace bw {

std::vector<std::string> ControlsHint::Lines() {
    std::vector<std::string> lines;
    for (const char* key : {"c_wasd", "c_spacebar", "c_qe", "c_tab"}) {
        if (auto text = Language::GetText(key); text && !text->empty()) lines.push_back(*text);
    }
    if (auto pause = Language::GetText("pause"); pause && !pause->empty()) lines.push_back("ESC > " + *pause);
    return lines;
}

float ControlsHint::Alpha() const {
    if (AnimalPlacer::gameEnded) return 0.0f;
    if (fightOpenedAt_ < 0.0f) return 1.0f;
    const float left = fightOpenedAt_ + kShownSeconds - Time::time();
    return Mathf::Clamp01(left / kFadeSeconds);
}

void ControlsHint::Update() {
    if (CTools::fightStarted && fightOpenedAt_ < 0.0f) fightOpenedAt_ = Time::time();
    if (!CTools::fightStarted) fightOpenedAt_ = -1.0f;
    // The feed's newest line would sit on the hint's row: it moves up while the hint shows.
    const bool shown = !MobilePhoneUI::phoneMode && Alpha() > 0.0f;
    CTools::messBottomReserve = shown ? kRowHeight : 0.0f;
}

void ControlsHint::OnDisable() { CTools::messBottomReserve = 0.0f; }

void ControlsHint::OnGUI() {
    if (MobilePhoneUI::phoneMode || CTools::isPaused || !CTools::guiEnabled()) return;
    const float alpha = Alpha();
    if (alpha <= 0.0f) return;
    const std::vector<std::string> lines = Lines();
    if (lines.empty()) return;
    GUIStyle& style = CTools::labelStyle();
    style.fontSize = 20;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // One row across the bottom; each key gets room in proportion to its text, so long
    // translations do not run into their neighbours.
    std::vector<float> weights;
    float total = 0.0f;
    for (const std::string& line : lines) {
        float glyphs = 2.0f;  // a little air around every entry
        for (const char c : line) glyphs += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1.0f : 0.0f;
        weights.push_back(glyphs);
        total += glyphs;
    }
    float x = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float slot = width * weights[i] / total;
        CTools::DrawOutline(Rect(x, height - 44.0f, slot, kRowHeight), lines[i], style, alpha);
        x += slot;
    }
}

}  // namespace bw
