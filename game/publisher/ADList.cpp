/*
 * Sorts the scenes' buttons by name into one list per advert category and answers which list holds
 * a name. Load fills the lists on the first call in a World and hands out the same object
 * afterwards, so later changes through Add and Remove persist there. The numeric value of ADType
 * serves as the index into the lists throughout.
 */
#include "game/publisher/ADList.h"

#include "engine/core/World.h"

#include <algorithm>

namespace bw {

namespace {
// The names stand in the order of the ADType values, since Fill picks them by index. A new
// category needs its entry here, its enumerator and a higher kADTypeCount together.
constexpr std::array<std::string_view, kADTypeCount> kNames = {
    "OV都弹广告按钮", "OPPO广告的按钮", "VIVO广告的按钮", "测试原生的按钮", "测试插屏的按钮",
    "游戏操作的按钮", "激励广告的按钮", "不接广告的按钮", "更新列表的按钮",
};

struct Loaded {
    bool filled = false;
    ADList list;
};

// The buttons of our scenes, by what a press of them should ask for. Battle controls never ask for
// an advert in the middle of a fight; the reward buttons ask for their own video instead.
void Fill(ADList& list) {
    for (int32_t i = 0; i < kADTypeCount; ++i) {
        list.lists[static_cast<size_t>(i)].name = std::string(kNames[static_cast<size_t>(i)]);
        list.lists[static_cast<size_t>(i)].m_adType = static_cast<ADType>(i);
    }
    for (std::string_view name : {"AttackButton", "ChangeRoleButton"}) list[ADType::游戏操作的按钮].Add(name);
    for (std::string_view name : {"ADCoin", "ADAnimal", "DeternalButton"}) list[ADType::激励广告的按钮].Add(name);
    for (std::string_view name : {"StartButton", "QX_PausePanelButton", "TipPanelButton", "QX_PolicyManager",
                                  "QX_EmailManager", "QX_MoreGameManager", "QX_LogOutButton", "BGMToggle",
                                  "BGMVolume", "QX_CanvasPauseButton"})
        list[ADType::不接广告的按钮].Add(name);
}
}  // namespace

std::string_view ADClassMethod(ADClass adClass) {
    switch (adClass) {
        case ADClass::ShowTestNative: return "ShowTestNative";
        case ADClass::ShowTestTable: return "ShowTestTable";
        case ADClass::ShowADOnPlay: return "ShowADOnPlay";
        case ADClass::ShowADOnAnyWhere: return "ShowADOnAnyWhere";
        case ADClass::ShowOPPO: return "ShowOPPO";
        case ADClass::ShowVIVO: return "ShowVIVO";
        case ADClass::ShowOV: return "ShowOV";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number. The switch
    // has no default label, so a compiler can warn when a new ADClass has no case.
    return "ShowADOnAnyWhere";
}

bool BtnList::Contains(std::string_view button) const {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

void BtnList::Add(std::string_view button) {
    if (!Contains(button)) buttons.emplace_back(button);
}

void BtnList::Remove(std::string_view button) { std::erase(buttons, button); }

ADList& ADList::Load() {
    Loaded& loaded = World::Current().State<Loaded>();
    // The flag keeps a second call from running Fill again, which would bring back names that
    // Remove had taken out.
    if (!loaded.filled) {
        Fill(loaded.list);
        loaded.filled = true;
    }
    return loaded.list;
}

}  // namespace bw
