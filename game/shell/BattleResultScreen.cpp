/*
 * Runs the end of a battle as routines that wait between animation steps. `ShowResult` prepares
 * both panels, activates the one for the result and widens it; `EndGame` narrows them, switches
 * them off and loads "menu", while `PressEndGameButton` loads it without animation. Each routine
 * looks the panels up afresh through `ResultPanels`. A missing panel costs a warning, and the rest
 * of the routine still runs.
 */
#include "game/shell/BattleResultScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"

#include <functional>
#include <string>

namespace bw {

namespace {
// The vertical scale while a result opens; `EndGame` closes the panels at a height of 1 instead.
constexpr float kPanelHeight = 1.3264f;
// Eleven steps with this wait after each make an opening or closing of roughly 0.22 s.
constexpr float kPanelStepTime = 0.02f;

// The victory and defeat panels of the battle overlay; either may be missing from a scene.
// Held by handle: a panel destroyed while a routine waits is simply skipped.
struct ResultPanels {
    Ref<GameObject> won;
    Ref<GameObject> lost;

    // Without a "Canvas" both handles stay empty, and the calls through `ForBoth` do nothing.
    static ResultPanels Find() {
        ResultPanels panels;
        GameObject* root = GameObject::Find("Canvas");
        if (!root) {
            Debug::LogWarning("No \"Canvas\" to show the battle result on");
            return panels;
        }
        auto lookUp = [root](std::string_view path) -> GameObject* {
            Transform* t = root->transform()->Find(path);
            if (!t) Debug::LogWarningf("The battle overlay has no \"{}\"", path);
            return t ? t->gameObject() : nullptr;
        };
        panels.won = lookUp("battlePanel/endBattlePanel");
        panels.lost = lookUp("battlePanel/endBattlePanelLost");
        return panels;
    }
    void ForBoth(const std::function<void(GameObject&)>& f) const {
        if (won) f(*won);
        if (lost) f(*lost);
    }
    // Scales both panels, shown or not, so the animation need not know which one is up.
    void SetScale(float x, float y) const {
        ForBoth([x, y](GameObject& p) { p.transform()->SetLocalScale(Vector3(x, y, 1.0f)); });
    }
};

void SetChildText(GameObject& panel, std::string_view path, std::string_view text) {
    Transform* child = panel.transform()->Find(path);
    Text* label = child ? child->gameObject()->GetComponent<Text>() : nullptr;
    if (!label) {
        Debug::LogWarningf("\"{}\" has no text \"{}\"", panel.name(), path);
        return;
    }
    label->SetText(text);
}
}  // namespace

// `controller` is read just before the first wait; the steps after it use only the panels.
Routine BattleResultScreen::ShowResult(const CTools& controller, CTools::BattleResultType result, int winpizzle) {
    Debug::Log("结束");
    CTools::FireAdvertTrigger("ShowADOnFinish");
    const ResultPanels panels = ResultPanels::Find();
    // The width is zero before a panel is activated, so it does not flash up at full size first.
    panels.SetScale(0.0f, kPanelHeight);
    const std::string money = "+" + std::to_string(winpizzle);
    panels.ForBoth([&money](GameObject& p) { SetChildText(p, "moneyWon", money); });

    // The title is the text on the first child of "resultBG"; the child count is checked before
    // `GetChild(0)`. The sound plays even when the panel is missing.
    auto show = [](GameObject* panel, const std::string& title, const std::shared_ptr<AudioClip>& sound) {
        if (panel) {
            panel->SetActive(true);
            Transform* bg = panel->transform()->Find("resultBG");
            Transform* first = bg && bg->childCount() > 0 ? bg->GetChild(0) : nullptr;
            Text* label = first ? first->gameObject()->GetComponent<Text>() : nullptr;
            if (label)
                label->SetText(title);
            else
                Debug::LogWarningf("\"{}\" has no title under \"resultBG\"", panel->name());
        }
        if (sound) CTools::PlayEffectSound(sound);
    };
    switch (result) {
        case CTools::BattleResultType::won:
            show(panels.won, Language::BattleVictory(), controller.win_battle_sound);
            break;
        case CTools::BattleResultType::lost:
            show(panels.lost, Language::BattleFailed(), controller.lose_battle_sound);
            break;
        // Any other result opens no panel and plays no sound, though the steps below still run.
        default:
            break;
    }

    // The width goes 0, 0.1, up to 1 at `i` = 10, with the height held.
    for (int i = 0; i <= 10; ++i) {
        panels.SetScale(static_cast<float>(i) / 10.0f, kPanelHeight);
        co_await WaitForSeconds(kPanelStepTime);
    }
    panels.SetScale(1.0f, kPanelHeight);
}

void BattleResultScreen::PressEndGameButton() {
    // The flag is shared through `CTools`, not kept per screen, so a second press neither calls
    // the host nor loads again.
    if (CTools::pressedEndGameButton) return;
    CTools::CallHostMethod("ADShowTable");
    CTools::pressedEndGameButton = true;
    SceneManager::LoadScene("menu");
}

Routine BattleResultScreen::EndGame() {
    Debug::Log("游戏结束");
    CTools::FireAdvertTrigger("ShowADOnFinish");
    const ResultPanels panels = ResultPanels::Find();
    panels.SetScale(1.0f, 1.0f);
    for (int i = 10; i >= 0; --i) {
        panels.SetScale(static_cast<float>(i) / 10.0f, 1.0f);
        co_await WaitForSeconds(kPanelStepTime);
    }
    panels.SetScale(0.0f, 1.0f);
    // Switched off once they have no width; the load starts only after that, so the closing is
    // seen in full.
    panels.ForBoth([](GameObject& p) { p.SetActive(false); });
    CTools::LoadLevelAsync("menu");
}

}  // namespace bw
