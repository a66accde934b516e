// A campaign mission button: the mission's battlefield, music, enemy waves and prize settings.
// Shown only once the campaign has reached it; pressing it stores the battle in GameModeManager
// and loads the battlefield's scene. Random missions and custom levels derive from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/catalogue/MaterialType.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PlacerStateType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bw {

class LevelStarter : public Component {
public:
    LevelStarter() = default;
    LevelStarter(const LevelStarter& other) = default;

    // --- authored on the button
    int32_t levelIndex = 0;  // the mission's number from 1, also its "Day"
    PlacerStateType map = PlacerStateType::desert;
    int32_t musicIndex = -1;
    std::vector<Ondata> waves;   // none for a button that only plays a cut-scene
    int32_t playerSpawnPos = 0;  // an InvertType value
    int32_t maxWinPrize = 8;     // the prize while the mission is the newest one
    int32_t minWinPrize = 1;

    // A start is under way; further presses wait for the next button to be shown.
    static inline bool isStarting = false;

    bool onlyCutscene() const { return waves.empty(); }

    // Starts the mission (the button's handler).
    virtual void PressButton();
    virtual int32_t GetLevelIndex() const { return levelIndex; }
    // The base prize: the full prize for the newest mission, less for each mission behind it.
    virtual int32_t GetWinPrize() const;
    // The mission has been beaten: the campaign has gone past it (the last one once it is complete).
    bool IsWon() const;
    // Element, wave count and base prize on three lines, in the current language.
    std::string GetInfoText() const;
    // The button's "Text" and "info" in the current language (done each time it is shown).
    virtual void ShowTexts();
    // The element most enemies' bodies have; the lower element on a tie, fire with no enemies.
    MaterialType GetMainElement() const;
    // The battle scene of the map (the session controller's maps); empty, logged, when there is none.
    static std::string GetSceneName(PlacerStateType map);

    // The check before every way into a battle: the saved deployment holds at least one animal the
    // player owns, so the battle starts with an army. Otherwise the player is told (NoArmyMessage).
    static bool PassesBattleEntryCheck();

    // The highest unlocked mission; 1 while no progress is loaded.
    static int32_t CampaignProgress();

protected:
    void OnEnable() override;

    // Clears isStarting and hides the button while the campaign has not reached levelIndex; false
    // when the button stays hidden or has no number (logged), so there is nothing to fill in.
    bool ShowIfUnlocked();
    // The text of the named child ("Text", "info"); a missing child is logged.
    void SetChildText(const char* child, const std::string& text);
    // Waits half a second, then loads the battlefield of `map`, or "menu" for a cut-scene button.
    static Routine StartLevelAfterDelay(bool toHeadquarters, PlacerStateType map);
    // Runs StartLevelAfterDelay on the session controller, which outlives the menu.
    void StartLevel(bool toHeadquarters);
};

}  // namespace bw
