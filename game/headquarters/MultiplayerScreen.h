// The multiplayer menu: matchmaking, joining a friend and creating a private match. There is no
// match service behind it, so every way in ends with the player told so; a private match's wait
// ends after a few seconds with the loading indicator gone. It opens only with an army deployed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/headquarters/MenuScreen.h"

namespace bw {

class Button;
class Dropdown;

class MultiplayerScreen : public MenuScreen {
public:
    MultiplayerScreen() { type = menuGUIType::multiplayerMenu; }
    MultiplayerScreen(const MultiplayerScreen&) = default;

    static constexpr int kDivisorSteps = 20;  // the divider grows and shrinks in 1/20 steps
    static constexpr float kDivisorStepSeconds = 0.01f;

    // --- authored by the scene's builder
    Ref<RectTransform> divisor;
    Ref<Dropdown> friendMatches;    // the friends' matches to join
    float privateMatchWait = 3.0f;  // seconds before a private match gives up

    Routine OpenSteps(MenuGui& gui) override;
    Routine CloseSteps(MenuGui& gui) override;

    // --- the buttons (nothing while a loading runs)
    void RandomMatchMaking();
    // With no match service there is never a friend's match: the list says so.
    void RefreshFriendMatches();
    void JoinFriendMatch();
    void CreatePrivateMatch();

private:
    Routine GrowDivisor(bool grow);
    static Routine GiveUpPrivateMatch(float wait);
    static void TellNoMatchService();
};

}  // namespace bw
