// The headquarters' delivery box and Mix Machine, built from primitives, with their clips and sounds.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Primitives.h"

#include <string>

namespace bw {
class AnimalBox;
class GameObject;
class MixMachine;
class Transform;
}  // namespace bw

namespace bw::headquarters {

// A primitive under `parent` at `at` (parent's frame), scaled, in one flat colour.
GameObject* Block(const std::string& name, Transform* parent, PrimitiveType shape, Vector3 at, Vector3 scale, Color colour);

// The delivery box at `at`: a parcel that lands, shakes, pops its lid off and lets its four walls
// fall open round the animal standing inside.
AnimalBox* BuildAnimalBox(Vector3 at);

// The Mix Machine at `at`: a humming tank on a base, an input pad on either side (the first on the
// left as the camera sees it) and the output pad in front under a hatch that lifts when it is done.
MixMachine* BuildMixMachine(Vector3 at);

}  // namespace bw::headquarters
