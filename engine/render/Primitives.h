// The shapes content builds animals, props and maps from. Sizes follow the usual unit shapes:
// box 1 x 1 x 1, sphere of diameter 1, capsule and cylinder 2 high with radius 0.5 along Y,
// cone 1 high with a base of radius 0.5 (apex up), plane 10 x 10 facing up, quad 1 x 1 facing -Z.
// All are centred on the origin.
#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace bw {

class GameObject;
class Transform;

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

class Primitives {
public:
    // A newly built mesh of the shape; `segments` is the number of steps around curved shapes.
    static std::shared_ptr<Mesh> Build(PrimitiveType type, int segments = 24);
    // One mesh per shape, shared by every renderer that uses it. Do not edit it; MeshFilter::mesh() copies.
    static std::shared_ptr<Mesh> Shared(PrimitiveType type);
    // A game object with a MeshFilter holding the shared mesh and a MeshRenderer with the default material.
    static GameObject* Create(PrimitiveType type, std::string name = {}, Transform* parent = nullptr);

    static const char* NameOf(PrimitiveType type);
};

}  // namespace bw
