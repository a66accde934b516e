// One row of the experiments list: a pure species the player owns, with the copies offered. Pressing
// it puts the species into the Mix Machine's slot of the current stage and moves on to the next.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/catalogue/animalName.h"

#include <cstdint>

namespace bw {

class AnimalBody;
class Button;
class Image;
class Text;

class FusionItem : public Component {
public:
    FusionItem() = default;
    FusionItem(const FusionItem&) = default;

    // --- authored by the scene's builder (children 0 the text, 1 the image)
    Ref<Button> button;

    // --- run-time
    Ref<AnimalBody> _animal;  // the catalogue body of the row's species
    int32_t qnt = 0;          // copies offered

    // False while a press is being acted on (class-wide).
    static bool& pressable();

    // False (nothing shown) for no copies; otherwise the species' icon and its count.
    bool Setup(AnimalBody* body, int32_t count);
    // More copies; nothing for n <= 0.
    void AddQuantity(int32_t n);
    bool IsSpecies(animalName species) const;
    animalName GetSpecies() const;
    // Greyed: half as opaque, and no longer pressed.
    void SetUnavailable();
    bool available() const { return available_; }
    static void EnablePress() { pressable() = true; }
    void pressButton();

    Text* text() const;
    Image* image() const;

private:
    static Routine AfterFusionPickRoutine();
    bool available_ = true;
};

}  // namespace bw
