/*
 * Slides the main menu's buttons between a hidden and a shown position, one after another. Both
 * routines look a button's positions up by its object name, in a fixed table or, for "b_sb", from
 * whether the multiplayer button is active. They hold the MenuGui by reference and start the
 * overlapping slides on it, so it must outlive them. Opening ends by recording the main menu as
 * the open one; closing ends by clearing the menu type and the shared busy flag.
 */
#include "game/headquarters/MainMenuScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CTools.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/PanelSlide.h"

#include <string>
#include <utility>

namespace bw {

namespace {
constexpr float kSlideTime = 0.25f;
constexpr float kOpenStagger = 0.1f;
constexpr float kCloseStagger = 0.03f;

struct ButtonPlace {
    std::string_view name;
    Vector2 hidden;
    Vector2 shown;
};
// "b_sb" is not here: it depends on whether "b_mp" shows.
constexpr std::array<ButtonPlace, 12> kPlaces = {{
    {"orderAnimal", {200.0f, -300.0f}, {200.0f, 150.0f}},
    {"b_sp", {0.0f, 25.0f}, {0.0f, 25.0f}},
    {"b_mp", {0.0f, -80.0f}, {0.0f, 80.0f}},
    {"quit", {-850.0f, 35.0f}, {-750.0f, 35.0f}},
    {"More", {81.0f, 30.0f}, {81.0f, 30.0f}},
    {"user", {-50.0f, -25.0f}, {50.0f, -58.0f}},
    {"title", {0.0f, 20.0f}, {0.0f, -76.0f}},
    {"experiment", {-20.0f, -300.0f}, {-20.0f, 150.0f}},
    {"ADAnimal", {3500.0f, -233.0f}, {-80.0f, -150.0f}},
    {"editArmy", {-240.0f, -300.0f}, {-240.0f, 150.0f}},
    {"ADCoin", {35.0f, -283.0f}, {-50.0f, -283.0f}},
    {"money", {-110.0f, 25.0f}, {-83.0f, -58.0f}},
}};
}  // namespace

std::optional<std::array<Vector2, 2>> MainMenuScreen::GetUIPosByMenuName(std::string_view name) const {
    if (name == "b_sb") {
        // A missing multiplayer button counts as an inactive one: "b_sb" then rises from y -80 to
        // 100 instead of coming in from x 520 to 200.
        if (multiplayerButton && multiplayerButton->activeSelf())
            return std::array<Vector2, 2>{Vector2(520.0f, 40.0f), Vector2(200.0f, 100.0f)};
        return std::array<Vector2, 2>{Vector2(200.0f, -80.0f), Vector2(140.0f, 100.0f)};
    }
    for (const ButtonPlace& place : kPlaces)
        if (place.name == name) return std::array<Vector2, 2>{place.hidden, place.shown};
    Debug::LogError("Child called '" + std::string(name) + "' missing!");
    return std::nullopt;
}

Routine MainMenuScreen::OpenSteps(MenuGui& gui) {
    if (panel) panel->SetActive(true);
    // Puts the buttons at their hidden positions before the first slide starts, because a later
    // button waits its turn and would otherwise stand in view until then.
    for (const Ref<RectTransform>& button : buttons)
        if (button)
            if (auto place = GetUIPosByMenuName(button->gameObject()->name())) button->SetAnchoredPosition((*place)[0]);
    gui.StartCoroutine(gui.SelectAfterDelay(focus, 0.0f));
    bool first = true;
    for (const Ref<RectTransform>& button : buttons) {
        if (!button) continue;
        const auto place = GetUIPosByMenuName(button->gameObject()->name());
        if (!place) continue;
        // The first slide is awaited in full, 0.25 s; the later ones start 0.1 s apart and
        // overlap, so the third button starts 0.35 s after the first.
        if (first) {
            co_await DoPanelSlide(button, (*place)[0], (*place)[1], kSlideTime);
            first = false;
        } else {
            gui.StartCoroutine(DoPanelSlide(button, (*place)[0], (*place)[1], kSlideTime));
            co_await WaitForSeconds(kOpenStagger);
        }
    }
    Menus()._menuGUIType = menuGUIType::mainMenu;
}

Routine MainMenuScreen::CloseSteps(MenuGui& gui) {
    Menus().menuBusy = true;
    if (gui.boxConfirm && gui.boxConfirm->gameObject()->activeSelf()) {
        CTools::PlayOneShotbackward();
        gui.StartCoroutine(DoPanelSlide(gui.boxConfirm, Vector2(600.0f, 30.0f), kSlideTime));
        gui.boxConfirm->gameObject()->SetActive(false);
    }
    std::vector<std::pair<Ref<RectTransform>, std::array<Vector2, 2>>> moving;
    // Gathers only the buttons that have a position, so that the last entry is sure to be one that
    // slides and can be awaited below.
    for (const Ref<RectTransform>& button : buttons)
        if (button)
            if (auto place = GetUIPosByMenuName(button->gameObject()->name())) moving.emplace_back(button, *place);
    for (size_t i = 0; i < moving.size(); ++i) {
        const auto& [button, place] = moving[i];
        // Awaiting the last slide keeps the panel active until it ends; with equal durations the
        // earlier ones are done by then. Four buttons take 3 x 0.03 + 0.25 = 0.34 s.
        if (i + 1 == moving.size()) {
            co_await DoPanelSlide(button, place[1], place[0], kSlideTime);
        } else {
            gui.StartCoroutine(DoPanelSlide(button, place[1], place[0], kSlideTime));
            co_await WaitForSeconds(kCloseStagger);
        }
    }
    if (gui.boxConfirm) {
        gui.boxConfirm->gameObject()->SetActive(false);
        gui.boxConfirm->SetAnchoredPosition(Vector2(600.0f, 30.0f));
    }
    if (panel) panel->SetActive(false);
    Menus()._menuGUIType = menuGUIType::none;
    Menus().menuBusy = false;
}

}  // namespace bw
