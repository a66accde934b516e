#include "game/battle/AnimalHead.h"

#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"

namespace bw {

AnimalBody* AnimalHead::GetAnimalBody() const { return CTools::GetAnimalBody(static_cast<int>(animal)); }

float AnimalHead::scale() const {
    const AnimalBody* body = GetAnimalBody();
    return body ? body->scale : 1.0f;
}

}  // namespace bw
