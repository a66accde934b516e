// What a ray cast found: the collider, where it was struck and how far along the ray.
#pragma once

#include "engine/math/Vector3.h"

namespace bw {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    // The body the struck collider belongs to, or null for a static collider.
    Rigidbody* rigidbody() const;
    // The body's transform when there is one, else the collider's own.
    Transform* transform() const;
};

}  // namespace bw
