// The progress screen "Progresses": kills, victories with their win rates, owned animals and how
// far the campaign has come, from the progress record. An overlay of the headquarters on the shared
// canvas; opening and closing it leave the menu state alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace bw {

class Button;
class RectTransform;
class Text;

class ProgressMenu : public Component {
public:
    ProgressMenu() = default;
    ProgressMenu(const ProgressMenu&) = default;

    // A win rate is shown only above this many games.
    static constexpr int32_t minGamesForPercent = 4;

    // The enabled progress screen, or null.
    static ProgressMenu* This();

    // --- authored by the scene's builder
    Ref<RectTransform> panel;  // "Progresses"
    Ref<Text> nameText;
    Ref<Text> ranking;
    Ref<Text> kills;
    Ref<Text> off_wins;
    Ref<Text> onl_wins;
    Ref<Text> owned_animals;
    Ref<Text> campaign_progresses;
    Ref<Button> close;

    // Shows the panel with the record's figures; "Saved data not loaded!" without a record.
    static void ShowProgressMenuUI();

    // "<label>: <won> [<rate>%]" above minGamesForPercent games, else "<label>: <won> [...]"; the
    // rate is rounded half to even.
    static std::string VictoriesText(const std::string& label, int32_t won, int32_t played);
    // The whole part of progress / missions in percent, never above 100 (a finished campaign stores
    // one more than its last mission).
    static int32_t CampaignPercent(int32_t progress, int32_t missions);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillTexts();
};

}  // namespace bw
