/*
 * Fills one list row from a body and head template and keeps its count, colours and pressed state
 * up to date. Setup must run before the row means anything, since the species, the weight test and
 * the statistics panel all read the templates it stores. Rows recolour themselves on
 * "WeightUpdated", because placing or removing another animal changes whether this one still fits.
 * The row pressed last is kept per World and shared by the rows, which makes a press a toggle.
 */
#include "game/headquarters/AnimalScrollViewItem.h"

#include "game/headquarters/SpeciesIcons.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/deployment/WeightLimit.h"
#include "game/headquarters/MenuGui.h"
#include "game/persistence/SavedSettings.h"

#include <string>

namespace bw {

namespace {
constexpr const char* kWeightUpdated = "WeightUpdated";
const Color kTooHeavy(0.3f, 0.0f, 0.0f, 1.0f);

// The index is stored beside the row, but lastHittedID gives it out only while the row reference
// holds; otherwise the answer is -1.
struct LastHitted {
    Ref<AnimalScrollViewItem> row;
    int32_t id = -1;
};
LastHitted& Last() { return World::Current().State<LastHitted>(); }

Color ElementColour(animalName species) {
    const AnimalBody* body = CTools::GetAnimalBody(static_cast<int>(species));
    // A species without a catalogue body gets white, which leaves the icon's picture untinted.
    return body ? body->GetColorByMaterialTypeWithGetAnimalType() : Color::white;
}

void ShowIcon(Image* image, animalName species) {
    if (!image) return;
    image->gameObject()->SetActive(true);
    image->SetSprite(AnimalScrollViewItem::SpeciesIcon(species));
    image->SetColor(ElementColour(species));
}
}  // namespace

// The listener is left out because it captures the object it was made for, so a copied one would
// recolour the source row. authoredInk_ is left out too, and the copy reads it from its own text
// at its first refresh.
AnimalScrollViewItem::AnimalScrollViewItem(const AnimalScrollViewItem& other)
    : Component(other),
      nameText(other.nameText),
      qnt(other.qnt),
      bodyAnimal(other.bodyAnimal),
      headAnimal(other.headAnimal),
      generic(other.generic),
      plus(other.plus),
      background(other.background),
      button(other.button),
      body(other.body),
      head(other.head),
      _count(other._count),
      listIndex(other.listIndex) {}

AnimalScrollViewItem* AnimalScrollViewItem::lastHitted() { return Last().row.get(); }
int32_t AnimalScrollViewItem::lastHittedID() { return Last().row ? Last().id : -1; }
void AnimalScrollViewItem::SetLastHitted(AnimalScrollViewItem* row) {
    Last().row = row;
    Last().id = row ? row->listIndex : -1;
}

std::shared_ptr<const Sprite> AnimalScrollViewItem::SpeciesIcon(animalName species) { return SpeciesIcons::Get(species); }

animalName AnimalScrollViewItem::bodySpecies() const { return body ? body->animal : animalName::unknown; }
animalName AnimalScrollViewItem::headSpecies() const { return head ? head->animal : animalName::unknown; }

void AnimalScrollViewItem::OnEnable() {
    if (!onWeightUpdated) onWeightUpdated = MakeEventListener([this] { RefreshWeightColor(); });
    EventManager::addEvent(kWeightUpdated, onWeightUpdated);
}

void AnimalScrollViewItem::OnDisable() {
    if (onWeightUpdated) EventManager::removeEventByName(kWeightUpdated, onWeightUpdated);
}

void AnimalScrollViewItem::Setup(AnimalBody* bodyTemplate, AnimalHead* headTemplate, int32_t count, int32_t index) {
    body = bodyTemplate;
    head = headTemplate;
    _count = count;
    listIndex = index;
    if (nameText) nameText->SetText(CTools::GetNewName(bodySpecies(), headSpecies()));
    if (qnt) qnt->SetText(std::to_string(_count));
    // A pure animal has the same species for body and head and shows the one generic icon. A mixed
    // one shows body, plus and head instead. Both branches switch the other set off as well as
    // their own on, so a row can be set up again with a different kind of animal.
    const bool pure = bodySpecies() == headSpecies();
    if (pure) {
        if (bodyAnimal) bodyAnimal->gameObject()->SetActive(false);
        if (headAnimal) headAnimal->gameObject()->SetActive(false);
        if (plus) plus->SetActive(false);
        ShowIcon(generic.get(), bodySpecies());
    } else {
        ShowIcon(bodyAnimal.get(), bodySpecies());
        if (plus) plus->SetActive(true);
        ShowIcon(headAnimal.get(), headSpecies());
        if (generic) generic->gameObject()->SetActive(false);
    }
    // Comes after the templates are stored, as the weight test reads them.
    RefreshWeightColor();
}

bool AnimalScrollViewItem::FitsWeightLimit() const {
    // Adds one more copy of this animal to what is deployed: with 480 kg placed, an animal of 20
    // kg fits at exactly 500 and one of 21 kg does not.
    return SavedSettings::GetAllWeight(CTools::deployedAnimals) + CTools::GetMass(body.get(), head.get()) <=
           kArmyWeightLimit;
}

void AnimalScrollViewItem::RefreshWeightColor() {
    const bool fits = FitsWeightLimit();
    if (background) background->SetColor(fits ? Color::white : kTooHeavy);
    // The text's colour is taken before the first SetColor below. Taken later, it could be the
    // white used on dark red, and the row's own colour would be lost.
    if (nameText && !authoredInk_) authoredInk_ = nameText->color();
    const Color ink = fits ? authoredInk_.value_or(Color::white) : Color::white;
    if (nameText) nameText->SetColor(ink);
    if (qnt) qnt->SetColor(ink);
    if (Text* sign = plus ? plus->GetComponent<Text>() : nullptr) sign->SetColor(ink);
}

void AnimalScrollViewItem::IncrementCount() {
    ++_count;
    if (qnt) qnt->SetText(std::to_string(_count));
}

void AnimalScrollViewItem::DecrementCount() {
    // There is no lower bound here: the army screen checks the count after this call and removes
    // the row at zero.
    --_count;
    if (qnt) qnt->SetText(std::to_string(_count));
}

void AnimalScrollViewItem::pressButton() {
    MenuGui* gui = MenuGui::instance();
    if (!gui) return;
    // Pressing a different row while one is open moves the panel and the mark to the new row; only
    // a second press on the same row closes it.
    if (lastHitted() != this) {
        gui->ShowStatistics(body.get(), head.get(), OprationAnimalState::placeAnimal);
        SetLastHitted(this);
    } else {
        gui->CloseStatisticsPanel(true);
        SetLastHitted(nullptr);
    }
}

}  // namespace bw
