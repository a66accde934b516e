/*
 * Shows each army's remaining life as a bar and a number. ShowArmyLifeUI fixes the current totals
 * as the maxima, and later DoInit calls measure fresh totals against them. The maxima and current
 * values are class-wide, while the pictures belong to the instance enabled last.
 */
#include "game/battle/ArmyLifeUI.h"

#include "engine/core/StaticReset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/localization/Language.h"

#include <string>

namespace bw {

namespace {
constexpr int kDefaultMaxHP = 2000;

void ResetBars() {
    ArmyLifeUI::This = nullptr;
    ArmyLifeUI::alliesMaxHP = kDefaultMaxHP;
    ArmyLifeUI::enemiesMaxHP = kDefaultMaxHP;
    ArmyLifeUI::currentAlliesHP = 0;
    ArmyLifeUI::currentEnemiesHP = 0;
}

// Registered because class-wide values outlive the overlay instance that used them.
const bool g_reset = StaticReset::Register("ArmyLifeUI", [] { ResetBars(); });

void ShowBar(Image* bar, Text* label, int current, int max) {
    // An army that had nothing to lose shows an empty bar rather than a division by zero.
    if (bar) bar->SetFillAmount(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
    // A total below 1 shows the eliminated text instead of a number.
    if (label) label->SetText(current < 1 ? Language::GetEliminatedLanguage() : std::to_string(current));
}
}  // namespace

void ArmyLifeUI::ShowArmyLifeUI() {
    (void)g_reset;
    // The maxima must be set before DoInit, whose bars are divided by them.
    alliesMaxHP = CTools::GetTotalAliveAnimalLife(factionType::ally);
    enemiesMaxHP = CTools::GetTotalAliveAnimalLife(factionType::enemy);
    DoInit();
}

void ArmyLifeUI::DoInit() {
    ArmyLifeUI* bars = This.get();
    // A disabled overlay is skipped; it catches up through OnEnable.
    if (bars && bars->isActiveAndEnabled()) bars->Init();
}

void ArmyLifeUI::CheckGameIsEnd() {
    // Nothing of a past fight may decide this one's bars.
    currentAlliesHP = 0;
    // The maxima are left alone, and the next Init overwrites both current totals.
    currentEnemiesHP = 0;
}

void ArmyLifeUI::Init() {
    currentAlliesHP = CTools::GetTotalAliveAnimalLife(factionType::ally);
    currentEnemiesHP = CTools::GetTotalAliveAnimalLife(factionType::enemy);
    ShowBar(alliesLife.get(), alliesLifeText.get(), currentAlliesHP, alliesMaxHP);
    ShowBar(enemiesLife.get(), enemiesLifeText.get(), currentEnemiesHP, enemiesMaxHP);
}

void ArmyLifeUI::OnEnable() {
    This = this;
    Init();
}

}  // namespace bw
