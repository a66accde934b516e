// The experiments menu that drives the Mix Machine in three stages (the camera's states): choosing
// the animal for the first slot, then for the second, then the "fusion" button; arrows move freely
// between them. The list offers the pure animals the player owns, less the copies standing in the
// machine; a species already in a slot is greyed. Mixing charges SP, uses the two parents up and
// asks whether to keep or sell the new animal.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/catalogue/Animal.h"
#include "game/headquarters/MenuScreen.h"

#include <cstdint>
#include <vector>

namespace bw {

class FusionItem;

class ExperimentsScreen : public MenuScreen {
public:
    ExperimentsScreen() { type = menuGUIType::experimentsMenu; }
    ExperimentsScreen(const ExperimentsScreen&) = default;

    static constexpr int32_t kMixPrice = 20;
    static constexpr int32_t kMixLeast = 2;  // the balance a mix needs

    // --- authored by the scene's builder
    Ref<RectTransform> backWidget, next, previous;
    Ref<RectTransform> fusion;    // the panel with the mix button
    Ref<RectTransform> selector;  // the panel that holds the list
    Ref<RectTransform> fusionScrollView;  // the rows' parent
    float fusionScrollViewFinalPos = -62.0f;  // the signed row step
    Ref<FusionItem> fusionScrollViewItem;     // the row template

    // --- run-time
    AnimalBuyMixStateType stage = AnimalBuyMixStateType::mixMachine1;
    bool selectorShown = false;

    // The live menu's screen, or null.
    static ExperimentsScreen* Live();

    Routine OpenSteps(MenuGui& gui) override;
    Routine CloseSteps(MenuGui& gui) override;

    // --- the player's operations
    void NextExperimentItem();
    void PreviousExperimentItem();
    void MixSelected();

    // The new animal from the first and the second slot's species and a draw 0 <= r < 100: above 50
    // (49 in 100) the first gives the head and the second the body, otherwise the other way round.
    static Animal MixResult(int32_t first, int32_t second, int32_t r);

    // --- the pieces
    Routine FillFusionListRoutine();
    Routine HideSelectorRoutine();
    Routine MixRoutine();
    const std::vector<Ref<FusionItem>>& rows() const { return rows_; }

private:
    MenuGui* Gui() const;
    void SetStage(AnimalBuyMixStateType to);
    void AfterStageChange();
    // "next", "previous", "fusion" and "back" out, the last awaited.
    Routine SlideButtonsOut();
    void ClearRows();

    std::vector<Ref<FusionItem>> rows_;
};

}  // namespace bw
