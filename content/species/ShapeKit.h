// The small set of moves every species template is built from: named joints, low-poly primitive
// shapes in the species' materials, and colliders. Everything it makes is part of a template.
#pragma once

#include "content/species/SpeciesShape.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Primitives.h"

#include <memory>
#include <string>

namespace bw {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace bw

namespace bw::species {

class ShapeKit {
public:
    // Materials named after the species ("Deer skin", ...), shared by its body and head templates.
    ShapeKit(const std::string& label, const Palette& colours);

    std::shared_ptr<Material> skin;
    std::shared_ptr<Material> accent;
    std::shared_ptr<Material> feature;
    std::shared_ptr<Material> eye;
    std::shared_ptr<Material> hoof;   // the skin darkened: hooves, paws and pads
    std::shared_ptr<Material> glow;   // flames and embers
    std::shared_ptr<Material> tooth;  // teeth, tusks and claws that are always ivory
    std::shared_ptr<Material> comb;   // the red of combs and wattles

    // A new template root.
    static GameObject* Root(const std::string& name);
    // An empty joint: the pivot of a part, named so clips and the game can find it.
    static Transform* Joint(Transform* parent, const std::string& name, Vector3 localPosition,
                            Quaternion localRotation = Quaternion::identity);

    // A visible shape whose bounding box is `size` (in its own axes before `rotation`), centred at
    // `centre` in the parent's space. Capsules, cylinders and cones run along their Y axis.
    MeshRenderer* Shape(Transform* parent, PrimitiveType type, Vector3 centre, Vector3 size,
                        const std::shared_ptr<Material>& material, Quaternion rotation = Quaternion::identity,
                        const std::string& name = {}) const;

    // Colliders on a joint; a capsule's height includes its caps, direction 0 = X, 1 = Y, 2 = Z.
    static void Capsule(Transform* joint, Vector3 centre, float radius, float height, int direction);
    static void Box(Transform* joint, Vector3 centre, Vector3 size);
    static void Sphere(Transform* joint, Vector3 centre, float radius);

    // Turns a shape's Y axis to point along Z (capsules, cylinders and cones lying forward).
    static Quaternion AlongZ() { return Quaternion::Euler(90.0f, 0.0f, 0.0f); }
};

}  // namespace bw::species
