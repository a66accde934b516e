// The name of an animal of two species in the current language: the species' own name for a pure
// animal, the two names composed for a fusion (ComposeAnimalName).
#pragma once

#include "game/catalogue/animalName.h"

#include <string>

namespace bw {

std::string CompositeAnimalName(animalName body, animalName head);

}  // namespace bw
