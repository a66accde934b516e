/*
 * Shows one species with its count and turns a press into a pick for the Mix Machine. The screen
 * calls Setup first, then may grey the row. A press takes a lock shared by the rows, fills the
 * slot of the current stage and leaves the rest to a static routine, which hides the list, moves
 * the stage on and releases the lock.
 */
#include "game/headquarters/FusionItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/headquarters/ExperimentsScreen.h"
#include "game/headquarters/MixMachine.h"
#include "game/headquarters/SpeciesIcons.h"
#include "game/localization/Language.h"

#include <string>

namespace bw {

namespace {
// Kept in the World's state, so the rows share one flag and a new World starts with presses
// allowed.
struct FusionPress {
    bool pressable = true;
};

void HalveAlpha(Graphic* graphic) {
    if (!graphic) return;
    Color c = graphic->color();
    // Relative to the present value: 1 becomes 0.5, and a second call would make it 0.25, so it is
    // meant to run once per row.
    c.a -= c.a * 0.5f;
    graphic->SetColor(c);
}
}  // namespace

bool& FusionItem::pressable() { return World::Current().State<FusionPress>().pressable; }

Text* FusionItem::text() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0)->GetComponent<Text>() : nullptr;
}

Image* FusionItem::image() const {
    return transform()->childCount() > 1 ? transform()->GetChild(1)->GetComponent<Image>() : nullptr;
}

bool FusionItem::Setup(AnimalBody* body, int32_t count) {
    if (count <= 0 || !body) return false;
    // Must be set before AddQuantity, whose label takes its name from this body.
    _animal = body;
    if (Image* icon = image()) SpeciesIcons::Show(*icon, body->animal);
    AddQuantity(count);
    return true;
}

void FusionItem::AddQuantity(int32_t n) {
    if (n <= 0) return;
    // Adds to the count instead of replacing it: 2 and then 1 gives a label ending in "[3]".
    qnt += n;
    if (Text* label = text()) label->SetText(Language::GetAnimalName(GetSpecies()) + " [" + std::to_string(qnt) + "]");
}

bool FusionItem::IsSpecies(animalName species) const { return GetSpecies() == species; }

animalName FusionItem::GetSpecies() const { return _animal ? _animal->animal : animalName::unknown; }

void FusionItem::SetUnavailable() {
    available_ = false;
    if (button) button->SetInteractable(false);
    HalveAlpha(text());
    HalveAlpha(image());
}

void FusionItem::pressButton() {
    if (!pressable() || !available_) return;
    // Taken before anything else happens, so a quick press on another row cannot fill a slot while
    // this pick is still running.
    pressable() = false;
    MixMachine* machine = MixMachine::instance();
    ExperimentsScreen* screen = ExperimentsScreen::Live();
    if (machine && screen) {
        // The stage chooses the slot; in the output stage neither is filled, but the list still
        // moves on.
        if (screen->stage == AnimalBuyMixStateType::mixMachine1) machine->MixFirstAnimalBody(_animal.get());
        if (screen->stage == AnimalBuyMixStateType::mixMachine2) machine->MixSecondAnimalBody(_animal.get());
    }
    // On the session controller: this row goes when the list is filled again.
    if (CTools* tools = CTools::Find())
        tools->StartCoroutine(AfterFusionPickRoutine());
    else
        EnablePress();
}

// Static because the stage change may refill the list and destroy the pressed row. The screen is
// looked up again after the wait, and the lock is released even when the screen has gone.
Routine FusionItem::AfterFusionPickRoutine() {
    if (ExperimentsScreen* screen = ExperimentsScreen::Live()) co_await screen->HideSelectorRoutine();
    if (ExperimentsScreen* screen = ExperimentsScreen::Live()) screen->NextExperimentItem();
    EnablePress();
}

}  // namespace bw
