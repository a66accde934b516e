/*
 * Drives the multiplayer menu, whose buttons end in a message that no match service is available.
 * Opening and closing wrap the base class's steps with a divider that grows alongside the widgets
 * on the way in and shrinks before they leave. Creating a private match starts the loading
 * indicator and lets a coroutine on the controller end it after a fixed wait.
 */
#include "game/headquarters/MultiplayerScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CTools.h"
#include "game/headquarters/MenuGui.h"
#include "game/localization/Language.h"

namespace bw {

namespace {
constexpr std::string_view kCreatingPrivateMatch = "Creating private match...";
}

Routine MultiplayerScreen::OpenSteps(MenuGui& gui) {
    // Shown ahead of the base class's own call, because the divider's coroutine is started on this
    // component, which is hidden along with the panel.
    if (panel) panel->SetActive(true);
    RefreshFriendMatches();
    StartCoroutine(GrowDivisor(true));
    co_await MenuScreen::OpenSteps(gui);
    // The menu is not let go while a loading still runs.
    while (CTools::isLoading) co_await WaitForEndOfFrame();
}

Routine MultiplayerScreen::CloseSteps(MenuGui& gui) {
    // Awaited, unlike the growing in OpenSteps, so the divider is gone before the widgets start to
    // slide out.
    co_await GrowDivisor(false);
    co_await MenuScreen::CloseSteps(gui);
}

Routine MultiplayerScreen::GrowDivisor(bool grow) {
    const Ref<RectTransform> line = divisor;
    if (!line) co_return;
    line->gameObject()->SetActive(true);
    // Both ends are included, which makes 21 placements for 20 steps. Step 5 gives a height of
    // 0.25 when growing and 0.75 when shrinking.
    for (int step = 0; step <= kDivisorSteps; ++step) {
        // Checked on each pass, since the line may be destroyed during the wait.
        if (!line) co_return;
        const float share = static_cast<float>(grow ? step : kDivisorSteps - step) / kDivisorSteps;
        Transform* t = line->transform();
        t->SetLocalScale(Vector3(t->localScale().x, share, t->localScale().z));
        co_await WaitForSeconds(kDivisorStepSeconds);
    }
    if (!grow && line) {
        Transform* t = line->transform();
        // Full height is put back just before hiding, so the line isn't left flat at scale 0 for
        // whoever shows it next.
        t->SetLocalScale(Vector3(t->localScale().x, 1.0f, t->localScale().z));
        line->gameObject()->SetActive(false);
    }
}

void MultiplayerScreen::TellNoMatchService() {
    const std::optional<std::string> text = Language::GetText("no_match_service");
    CTools::AddMessColor(text ? *text : std::string("No match service is available."), Color::white);
}

void MultiplayerScreen::RefreshFriendMatches() {
    if (!friendMatches) return;
    const std::optional<std::string> none = Language::GetText("no_friend_matches");
    friendMatches->ClearOptions();
    friendMatches->AddOptions({none ? *none : std::string("No friends' matches")});
    // Selects the one placeholder entry without telling the dropdown's listeners, as the player
    // chose nothing.
    friendMatches->SetValueWithoutNotify(0);
    friendMatches->RefreshShownValue();
}

void MultiplayerScreen::RandomMatchMaking() {
    if (CTools::isLoading) return;
    CTools::PlayOneShotforward();
    TellNoMatchService();
}

void MultiplayerScreen::JoinFriendMatch() {
    if (CTools::isLoading) return;
    // With no match service there is no friend's match to join, so the next battle stays what it was.
    CTools::PlayOneShotforward();
    TellNoMatchService();
}

void MultiplayerScreen::CreatePrivateMatch() {
    if (CTools::isLoading) return;
    CTools::PlayOneShotforward();
    CTools::AddMessColor(std::string(kCreatingPrivateMatch), Color::yellow);
    Debug::Log(std::string(kCreatingPrivateMatch));
    CTools::StartLoading();
    // On the controller: the loading hides this menu's panel, and with it this component.
    if (MenuGui* gui = MenuGui::instance()) gui->StartCoroutine(GiveUpPrivateMatch(privateMatchWait));
}

// Static and given the wait by value, so it needs nothing from the screen while that is hidden.
Routine MultiplayerScreen::GiveUpPrivateMatch(float wait) {
    co_await WaitForSeconds(wait);
    CTools::LoadingFinish();
    TellNoMatchService();
}

}  // namespace bw
