// Shared set-up for the render suites: a camera on its own object and near-equality for vectors.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace bw::test {

inline void ExpectVectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline Camera* SpawnCamera(HeadlessWorld& world, const std::string& name = "Main Camera", bool main = true) {
    GameObject* object = world.Spawn(name);
    if (main) object->SetTag("MainCamera");
    return object->AddComponent<Camera>();
}

}  // namespace bw::test
