/*
 * Turns a mission button into a running battle. When enabled, the button compares its level with
 * the campaign progress, hides itself if that is too low, and otherwise writes its day and info
 * texts. A press checks the deployment, copies the mission's settings into GameModeManager and
 * Ondata, and hands a delayed scene load to the session controller. The static isStarting is
 * shared by all the buttons: a press sets it, and enabling a button or failing to find a scene
 * clears it again.
 */
#include "game/modes/LevelStarter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/localization/Language.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/PersistenData.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace bw {

namespace {
// Registered during static initialisation. ShowIfUnlocked names g_reset in a void cast, which
// counts as a use of this otherwise unread constant.
const bool g_reset = StaticReset::Register("LevelStarter", [] { LevelStarter::isStarting = false; });

constexpr float kStartDelay = 0.5f;
}  // namespace

// With no saved data the fallback of 1 keeps mission 1 visible and hides mission 2 and up.
int32_t LevelStarter::CampaignProgress() {
    return PersistenData::gameData ? PersistenData::gameData->CampaignProgresses() : 1;
}

// ---------------------------------------------------------------- the button shown

void LevelStarter::OnEnable() {
    if (!ShowIfUnlocked()) return;
    ShowTexts();
}

void LevelStarter::ShowTexts() {
    SetChildText("Text", Language::GetDayText(levelIndex));
    SetChildText("info", GetInfoText());
}

bool LevelStarter::ShowIfUnlocked() {
    (void)g_reset;
    // Cleared ahead of the checks, so even a button that ends up hidden makes presses possible
    // again.
    isStarting = false;
    // With progress at 3, button 3 stays and button 4 goes.
    if (CampaignProgress() < levelIndex) {
        gameObject()->SetActive(false);
        return false;
    }
    if (levelIndex <= 0) {
        Debug::LogWarning("Level index not set!");
        return false;
    }
    return true;
}

void LevelStarter::SetChildText(const char* child, const std::string& text) {
    Transform* found = transform()->Find(child);
    Text* label = found ? found->gameObject()->GetComponent<Text>() : nullptr;
    if (!label) {
        Debug::LogWarningf("The mission button \"{}\" has no text \"{}\"", name(), child);
        return;
    }
    label->SetText(text);
}

// The reward shown is the base prize; CampaignMode multiplies it by ten when it pays.
std::string LevelStarter::GetInfoText() const {
    return Language::TypeLabel() + ": " + Language::GetNameBymaterialType(GetMainElement()) + "\n" +
           Language::WavesLabel() + ": " + std::to_string(waves.size()) + "\n" + Language::RewardLabel() + ": " +
           std::to_string(GetWinPrize()) + " SP";
}

// Each enemy in each wave casts one vote, by its body alone. An enemy whose body ID resolves to
// nothing, or whose element lies outside the array, casts none.
MaterialType LevelStarter::GetMainElement() const {
    std::array<int, MaterialTypeCount> counts{};
    for (const Ondata& wave : waves) {
        for (const Animal& enemy : wave.enemyAnimals) {
            const AnimalBody* body = CTools::GetAnimalBody(enemy.bodyID);
            if (!body) continue;
            const int element = static_cast<int>(body->animalType);
            if (element >= 0 && element < MaterialTypeCount) ++counts[static_cast<size_t>(element)];
        }
    }
    // max_element keeps the first of equal counts: the lower element wins a tie, fire with none.
    const auto best = std::max_element(counts.begin(), counts.end());
    return static_cast<MaterialType>(best - counts.begin());
}

// With the default limits of 8 and 1, mission 3 offers 8 while progress is 3, then 4 at progress
// 4, 3 at 5, 2 at 6 and 1 at 7. From 8 on the formula gives 0 or less and the minimum holds.
int32_t LevelStarter::GetWinPrize() const {
    const int32_t behind = CampaignProgress() - levelIndex;
    const int32_t prize = IsWon() ? maxWinPrize / 2 - behind + 1 : maxWinPrize;
    return std::max(prize, minWinPrize);
}

bool LevelStarter::IsWon() const { return CampaignProgress() > levelIndex; }

std::string LevelStarter::GetSceneName(PlacerStateType map) {
    const CTools* tools = CTools::instance();
    // The enum value is used directly as an index, so the order of the maps list must match
    // PlacerStateType. The empty result tells StartLevelAfterDelay that nothing will load.
    const auto index = static_cast<int32_t>(map);
    if (!tools || index < 0 || static_cast<size_t>(index) >= tools->maps.size()) {
        Debug::LogErrorf("There is no battle scene for map {}", index);
        return {};
    }
    return tools->maps[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------- starting

bool LevelStarter::PassesBattleEntryCheck() {
    // Settings that are not loaded, an empty deployment and one with no owned body and head pair
    // all fail; a single owned entry is enough.
    const bool ready = PersistenData::settings &&
                       std::any_of(PersistenData::settings->deployedArmy.begin(),
                                   PersistenData::settings->deployedArmy.end(), [](const DeployedUnit& unit) {
                                       return PersistenData::CountOwned(static_cast<animalName>(unit.body()),
                                                                        static_cast<animalName>(unit.head())) > 0;
                                   });
    if (!ready) CTools::AddMessColor(Language::NoArmyMessage(), Color::white);
    return ready;
}

void LevelStarter::PressButton() {
    CTools::FireAdvertTrigger("ShowADOnBack");
    if (!onlyCutscene()) {
        // Checked before isStarting is set, so a refused press leaves the button usable once an
        // army is deployed.
        if (!PassesBattleEntryCheck()) return;
        if (isStarting) return;
        isStarting = true;
        GameModeManager::gameMode = GameModeType::Campaign;
        GameModeManager::waves = waves;
        // An earlier battle may have left this index further on, and the new one must open with
        // its first wave.
        Ondata::currentWave = 0;
        GameModeManager::playerSpawnPos = playerSpawnPos;
        GameModeManager::musicIndex = musicIndex;
        GameModeManager::levelIndex = GetLevelIndex();
        // Fixed before the battle, so the progress gained by winning does not lower the prize paid
        // for it.
        GameModeManager::winPrizeSP = GetWinPrize();
    } else {
        // A cut-scene button also starts only once.
        if (isStarting) return;
        isStarting = true;
    }
    StartLevel(onlyCutscene());
    CTools::CloseAllMenus();
}

void LevelStarter::StartLevel(bool toHeadquarters) {
    CTools* tools = CTools::instance();
    // Without a session controller the button itself runs the start; the load ends its scene anyway.
    Component* owner = tools ? static_cast<Component*>(tools) : this;
    // The routine is static and takes the map by value, so it reads nothing from the button after
    // the menu has closed.
    owner->StartCoroutine(StartLevelAfterDelay(toHeadquarters, map));
}

Routine LevelStarter::StartLevelAfterDelay(bool toHeadquarters, PlacerStateType map) {
    co_await WaitForSeconds(kStartDelay);
    if (toHeadquarters) {
        CTools::StartLoadLevelAsync("menu");
        co_return;
    }
    Debug::Logf("map  {}", PlacerStateTypeName(map));
    const std::string scene = GetSceneName(map);
    if (scene.empty()) {
        // Nothing will load: let the player choose again.
        isStarting = false;
        co_return;
    }
    // isStarting stays true through the load, which blocks further presses until a button is next
    // enabled.
    CTools::StartLoadLevelAsync(scene);
}

}  // namespace bw
