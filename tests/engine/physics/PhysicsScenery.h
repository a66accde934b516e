// Small scenes for the physics suites: a ground slab, loose boxes and balls, and pose checks.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace bw::test {

// The layer called `name`, naming `fallback` so when no layer has that name yet.
inline int NamedLayer(const std::string& name, int fallback) {
    if (const int layer = LayerMask::NameToLayer(name); layer >= 0) return layer;
    LayerMask::SetLayerName(fallback, name);
    return fallback;
}

// 50 x 50 metres, its top face at y = 0.
inline BoxCollider* SpawnGround(HeadlessWorld& world, int layer = 0) {
    GameObject* ground = world.Spawn("ground");
    ground->SetLayer(layer);
    ground->transform()->SetPosition({0, -0.5f, 0});
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({50, 1, 50});
    return box;
}

inline Rigidbody* SpawnBox(HeadlessWorld& world, const std::string& name, Vector3 position, Vector3 size = Vector3::one,
                           float mass = 1.0f) {
    GameObject* o = world.Spawn(name);
    o->transform()->SetPosition(position);
    o->AddComponent<BoxCollider>()->SetSize(size);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetMass(mass);
    return body;
}

inline Rigidbody* SpawnBall(HeadlessWorld& world, const std::string& name, Vector3 position, float radius = 0.5f) {
    GameObject* o = world.Spawn(name);
    o->transform()->SetPosition(position);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    return o->AddComponent<Rigidbody>();
}

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << " x of " << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << " y of " << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what << " z of " << actual.ToString();
}

}  // namespace bw::test
