/*
 * Works out a hit's body and transform from its collider on each call; without a collider, both
 * are null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return body->transform();
    return collider ? collider->transform() : nullptr;
}

}  // namespace bw
