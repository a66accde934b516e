// The pair of army health bars on the battle overlay ("battlePanel/lifes"): each bar is the faction's
// total current life against the total it had when the bars were last filled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {

class Image;
class Text;

class ArmyLifeUI : public Component {
public:
    ArmyLifeUI() = default;
    ArmyLifeUI(const ArmyLifeUI&) = default;

    // --- authored on the overlay
    Ref<Image> alliesLife;  // filled images: the fill amount is the bar
    Ref<Image> enemiesLife;
    Ref<Text> alliesLifeText;
    Ref<Text> enemiesLifeText;

    // --- class-wide
    static inline Ref<ArmyLifeUI> This;  // the instance enabled last
    static inline int alliesMaxHP = 2000;
    static inline int enemiesMaxHP = 2000;
    static inline int currentAlliesHP = 0;
    static inline int currentEnemiesHP = 0;

    // Takes both factions' current totals as full bars, then refreshes.
    static void ShowArmyLifeUI();
    // Refreshes the enabled instance; nothing without one.
    static void DoInit();
    // The fight begins: the bars forget the last fight.
    static void CheckGameIsEnd();
    // Reads both totals and shows them.
    void Init();

protected:
    void OnEnable() override;
};

}  // namespace bw
