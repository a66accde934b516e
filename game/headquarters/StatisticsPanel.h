// The statistics panel of the headquarters: one animal's name, life, element, critical-hit chance,
// weight and attack against each element (bars that fill in steps), with its sell button and the
// button that adds it to the army (an inventory row) or keeps it (a new animal).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/headquarters/MenuState.h"

#include <array>

namespace bw {

class AnimalBody;
class AnimalHead;
class Button;
class Image;
class Text;

class StatisticsPanel : public Component {
public:
    StatisticsPanel() = default;
    StatisticsPanel(const StatisticsPanel&) = default;

    struct Attack {
        Ref<Text> text;
        Ref<Image> fill;
    };

    // --- authored by the scene's builder
    Ref<Text> name;
    Ref<Text> life;
    Ref<Text> power;
    Ref<Image> weak_image;
    Ref<Text> chance;
    Ref<Text> weight;
    std::array<Attack, 4> attacks;  // "fire", "air", "water", "rock", in that order
    Ref<Button> sell;
    Ref<Text> sellText;
    Ref<Button> add1;  // adds an inventory animal to the army
    Ref<Button> add2;  // keeps a new animal

    // The full attack bar: this much attack power fills it.
    static constexpr float kFullAttack = 35.0f;

    // Writes the animal's figures and starts the bars towards its attack powers (run on `runner`).
    void Fill(Component& runner, AnimalBody* body, AnimalHead* head, OprationAnimalState state);

    // The bar from `from` to `to` in `steps` steps 0.01 s apart; stops when the image goes.
    static Routine AnimateFill(Ref<Image> image, float from, float to, int steps);
};

}  // namespace bw
