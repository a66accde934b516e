/*
 * Opens a headquarters menu without a click, using a component that outlives scene loads and polls
 * each frame. It waits until the menu is idle on its main page, asks for the sandbox menu, and on
 * a later frame, once that is open, starts a new level if asked and destroys itself.
 */
#include "content/launch/StartMenu.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/SandboxScreen.h"

namespace bw::launch {

namespace {

class StartMenuOpener : public Component {
public:
    StartMenuOpener() = default;
    StartMenuOpener(const StartMenuOpener&) = default;

    StartMenu menu = StartMenu::sandbox;

protected:
    void Update() override {
        MenuGui* gui = MenuGui::instance();
        if (!gui || MenuGui::menuBusy()) return;
        const menuGUIType open = MenuGui::_menuGUIType();
        if (!sandboxAsked_ && open == menuGUIType::mainMenu) {
            gui->OpenSBMenu();
            sandboxAsked_ = true;
            return;
        }
        // Both choices pass through the sandbox menu. Having asked once, the opener waits here
        // until that menu is the open one, however many frames it takes.
        if (!sandboxAsked_ || open != menuGUIType::sandboxMenu) return;
        if (menu == StartMenu::levelEditor)
            if (SandboxScreen* sandbox = gui->sandbox()) sandbox->CreateNewSBMission();
        Destroy(gameObject());
    }

private:
    bool sandboxAsked_ = false;
};

}  // namespace

std::optional<StartMenu> ParseStartMenu(std::string_view text) {
    if (text == "sandbox") return StartMenu::sandbox;
    if (text == "level-editor") return StartMenu::levelEditor;
    return std::nullopt;
}

void OpenAtStart(StartMenu menu) {
    GameObject* opener = GameObject::Create("StartMenuOpener");
    SceneManager::DontDestroyOnLoad(opener);
    opener->AddComponent<StartMenuOpener>()->menu = menu;
}

}  // namespace bw::launch
