/*
 * Looks up species parts in the catalogue, derives life and mass from a body and a head, and
 * builds a joined unit from copies of two templates. The figures are worked out at each call and
 * nothing is stored here.
 */
#include "game/battle/SpeciesTemplates.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/catalogue/Catalogue.h"

namespace bw {

// An index outside the catalogue gives the empty row, whose body and head are null, so callers
// must test the result.
AnimalBody* SpeciesTemplates::Body(int index) { return Catalogue::Row(index).body.get(); }
AnimalHead* SpeciesTemplates::Head(int index) { return Catalogue::Row(index).head.get(); }

// With no body the life is 0, with no head the body's own. Parts of 80 and 60 give 70 when the
// head matches the body, 140 otherwise.
int SpeciesTemplates::PartLife(const AnimalBody* animalBody, const AnimalHead* animalHead) {
    if (!animalBody) return 0;
    if (!animalHead) return animalBody->partlife;
    const int sum = animalBody->partlife + animalHead->partlife;
    return animalHead->Equal(animalBody) ? sum / 2 : sum;
}

// The head carries no mass of its own here: its species' body template supplies it, or the given
// body's mass when that is missing. A body of 30 with a head species of 50 gives 19 + 17 = 36.
int SpeciesTemplates::Mass(const AnimalBody* animalBody, const AnimalHead* animalHead) {
    if (!animalBody) return 0;
    if (!animalHead) return animalBody->mass;
    const AnimalBody* headSpecies = Body(static_cast<int>(animalHead->animal));
    const int headSpeciesMass = headSpecies ? headSpecies->mass : animalBody->mass;
    // Each share is a single-precision product truncated on its own, so a pure animal can weigh 1 kg less.
    return static_cast<int>(static_cast<float>(animalBody->mass) * 0.65f) +
           static_cast<int>(static_cast<float>(headSpeciesMass) * 0.35f);
}

AnimalBody* SpeciesTemplates::Merge(int index1, int index2) {
    const AnimalBody* bodyTemplate = Body(index1);
    const AnimalHead* headTemplate = Head(index2);
    if (!bodyTemplate || !headTemplate) {
        Debug::LogErrorf("Species {} and {} cannot be put together: a template is missing", index1, index2);
        return nullptr;
    }
    AnimalBody* body = Instantiate(bodyTemplate);
    AnimalHead* head = Instantiate(headTemplate);
    // If one copy fails, the other is destroyed so that no lone part stays in the scene.
    if (!body || !head) {
        if (body) Object::Destroy(body->gameObject());
        if (head) Object::Destroy(head->gameObject());
        return nullptr;
    }
    body->Meger(head);
    return body;
}

}  // namespace bw
