/*
 * Plays a menu's way in and out as coroutines. OpenSteps records the menu as open before the
 * slides start, while CloseSteps keeps the busy flag up until they have ended and the panels are
 * closed. Both leave the movement to SlideAll, which runs the widgets' slides side by side on the
 * controller.
 */
#include "game/headquarters/MenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CTools.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/PanelSlide.h"

#include <algorithm>

namespace bw {

Routine MenuScreen::SlideAll(MenuGui& gui, bool in) {
    std::vector<Coroutine> running;
    for (const WidgetSlide& slide : slides) {
        if (!slide.widget) continue;
        running.push_back(gui.StartCoroutine(in ? DoPanelSlide(slide.widget, slide.hidden, slide.shown, slide.seconds)
                                                : DoPanelSlide(slide.widget, slide.shown, slide.hidden, slide.seconds)));
    }
    // The slides are already running, so waiting for them in turn takes as long as the longest:
    // 0.25 s and 0.4 s end after about 0.4 s, not 0.65 s.
    for (const Coroutine& slide : running) co_await slide;
}

Routine MenuScreen::OpenSteps(MenuGui& gui) {
    if (panel) panel->SetActive(true);
    Menus()._menuGUIType = type;
    if (MainMenuCamera* camera = MainMenuCamera::instance()) camera->SetState(cameraState);
    if (focus) gui.StartCoroutine(gui.SelectAfterDelay(focus, 0.0f));
    co_await SlideAll(gui, true);
    // Off the screen while it slid in, the focus may have been passed on to a control already in;
    // the menu is meant to open on it.
    if (focus && focus->activeInHierarchy())
        if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(focus.get());
}

Routine MenuScreen::CloseSteps(MenuGui& gui) {
    Menus().menuBusy = true;
    CTools::PlayOneShotbackward();
    if (MainMenuCamera* camera = MainMenuCamera::instance()) camera->SetState(AnimalBuyMixStateType::garage);
    co_await SlideAll(gui, false);
    gui.CloseAllMenus();
    // Lowered last, so a request made during the slides still finds the menu busy.
    Menus().menuBusy = false;
}

}  // namespace bw
