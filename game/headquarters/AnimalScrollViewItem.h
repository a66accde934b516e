// One row of the army editing list: an owned animal with copies not yet deployed, its name, how
// many copies are left and its species' icons; its background turns dark red while adding it would
// take the army over the weight limit. Pressing it shows the animal's statistics, pressing it again
// closes them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/catalogue/animalName.h"
#include "game/core/EventManager.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace bw {

class AnimalBody;
class AnimalHead;
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;

class AnimalScrollViewItem : public Component {
public:
    AnimalScrollViewItem() = default;
    // A copy keeps its widgets and makes its own subscription.
    AnimalScrollViewItem(const AnimalScrollViewItem& other);

    // --- authored on the row template
    Ref<Text> nameText;        // "Name"
    Ref<Text> qnt;             // "qnt"
    Ref<Image> bodyAnimal;     // "bodyAnimal"
    Ref<Image> headAnimal;     // "headAnimal"
    Ref<Image> generic;        // "generic": the one icon of a pure animal
    Ref<GameObject> plus;      // "plus"
    Ref<Image> background;     // the row's own image
    Ref<Button> button;

    // --- what the row shows
    Ref<AnimalBody> body;  // the catalogue body of the row's body species
    Ref<AnimalHead> head;  // the catalogue head of the row's head species
    int32_t _count = 0;    // copies available
    int32_t listIndex = -1;

    // The row pressed last (null when the statistics panel was closed) and its listIndex.
    static AnimalScrollViewItem* lastHitted();
    static int32_t lastHittedID();
    static void SetLastHitted(AnimalScrollViewItem* row);

    // The icon of a species; none yet, so the icon shows as a square in the element's colour.
    static std::shared_ptr<const Sprite> SpeciesIcon(animalName species);

    void Setup(AnimalBody* body, AnimalHead* head, int32_t count, int32_t index);
    // White while the row's animal fits the weight limit, dark red otherwise; the row's dark
    // texts turn white on the dark red so they stay readable.
    void RefreshWeightColor();
    bool FitsWeightLimit() const;
    void IncrementCount();
    void DecrementCount();
    void pressButton();

    animalName bodySpecies() const;
    animalName headSpecies() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventListener onWeightUpdated;
    std::optional<Color> authoredInk_;  // the texts' own colour, for when the row fits again
};

}  // namespace bw
