/*
 * Turns the saved progress record into the lines of the progress screen. The enabled screen
 * registers itself in the current World, which is how the static ShowProgressMenuUI finds it.
 * Enabling and showing both go through FillTexts, which formats win rates and campaign progress
 * with the two static helpers and leaves the texts alone while no record is loaded.
 */
#include "game/headquarters/ProgressMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CTools.h"
#include "game/localization/Language.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {
struct EnabledProgressMenu {
    Ref<ProgressMenu> current;
};
Ref<ProgressMenu>& Enabled() { return World::Current().State<EnabledProgressMenu>().current; }

// A text the scene leaves out is skipped, so the remaining lines still get written.
void Write(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

ProgressMenu* ProgressMenu::This() { return World::TryCurrent() ? Enabled().get() : nullptr; }

void ProgressMenu::OnEnable() {
    Enabled() = this;
    // Filled at once so it is right whenever it shows; showing it is the menu's to do.
    FillTexts();
}

void ProgressMenu::OnDisable() {
    // Another screen may have been enabled since and taken the place; disabling this one must not
    // clear it.
    if (World::TryCurrent() && Enabled().get() == this) Enabled() = nullptr;
}

std::string ProgressMenu::VictoriesText(const std::string& label, int32_t won, int32_t played) {
    // Four games still give "[...]"; from the fifth on there is a rate, so 3 won of 5 reads "3
    // [60%]". The limit also keeps a division by zero out.
    if (played > minGamesForPercent) {
        // Single precision and the default rounding mode, which rounds halves to even.
        const float rate = static_cast<float>(won) / static_cast<float>(played) * 100.0f;
        // Halves go to the even neighbour: 1 of 8 is 12.5 and shows 12, while 3 of 8 is 37.5 and
        // shows 38.
        const auto shown = static_cast<int64_t>(std::nearbyint(rate));
        return label + ": " + std::to_string(won) + " [" + std::to_string(shown) + "%]";
    }
    return label + ": " + std::to_string(won) + " [...]";
}

int32_t ProgressMenu::CampaignPercent(int32_t progress, int32_t missions) {
    if (missions <= 0) return 0;
    const float percent = static_cast<float>(progress) / static_cast<float>(missions) * 100.0f;
    // The cast drops the fraction, so 2 of 3 missions is 66, not 67. The clamp then holds a
    // progress of 31 out of 30, which comes to 103, at 100.
    return std::clamp(static_cast<int32_t>(percent), 0, 100);
}

void ProgressMenu::ShowProgressMenuUI() {
    ProgressMenu* menu = This();
    if (!menu) return;
    // Tested before the panel is shown, so without a record the player gets the message and no
    // panel is opened.
    if (!PersistenData::gameData) {
        CTools::AddMessColor(std::string("Saved data not loaded!"), Color::white);
        return;
    }
    Debug::Log("ProgressMenu: " + menu->gameObject()->name());
    if (menu->panel) menu->panel->gameObject()->SetActive(true);
    menu->FillTexts();
}

void ProgressMenu::FillTexts() {
    if (!PersistenData::gameData) return;
    GameData* data = &*PersistenData::gameData;
    Write(nameText, "player");
    Write(ranking, Language::ranking() + ": ...");
    Write(kills, Language::kills() + ": " + std::to_string(data->Kills));
    Write(off_wins, VictoriesText(Language::SingleplayerVictoriesLabel(), data->offlGamesWon, data->offlGamesPlayed));
    Write(onl_wins, VictoriesText(Language::MultiplayerVictoriesLabel(), data->onlGamesWon, data->onlGamesPlayed));
    Write(owned_animals, Language::OwnedAnimalsLabel() + ": " + std::to_string(PersistenData::myAnimals.size()));
    Write(campaign_progresses,
          Language::CampaignProgressLabel() + ": " +
              std::to_string(CampaignPercent(data->CampaignProgresses(), GameData::campaignMissionNumber)) + "%");
}

}  // namespace bw
