// Scene queries and the rules of the physics world: gravity and which layers collide.
//
// Queries see the world as it is when they are asked: colliders added, moved or removed since the
// last fixed step count. Colliders of objects being destroyed are skipped.
// Result order, always the same for the same scene:
//  - overlaps: by distance from the query (the sphere's centre, or the nearest point of the capsule's
//    segment) to each collider's world centre, nearest first; then by the collider's instance id;
//  - ray and sphere casts: by distance along the ray, nearest first; then by the collider's instance id.
// Each collider appears at most once.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace bw {

class Collider;

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t kIgnoreRaycastLayer = 1u << 2;
    static constexpr uint32_t kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    // Rays longer than this are cut to it (the game's longest ray is a thousand metres).
    static constexpr float kMaxRayDistance = 100000.0f;

    // Threads that share each physics step: 1 (the default) steps on the calling thread alone, 0 uses
    // one per hardware thread. Results are the same to the bit for every count. A setting of the
    // process, like the command line it comes from: starting a world leaves it as it is.
    static void SetWorkerThreads(int threads);
    static int workerThreads();

    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);

    // Layers a and b pass through each other when ignored; every pair collides at first.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that `layer` collides with, as a mask.
    static uint32_t CollisionMaskOf(int layer);

    // Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, uint32_t layerMask = kAllLayers);
    // Colliders touching or inside the capsule whose spherical ends are centred on point0 and point1.
    static std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                                 uint32_t layerMask = kAllLayers);

    // The nearest collider the ray strikes within maxDistance; false (and `hit` untouched) when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        uint32_t layerMask = kDefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider the ray strikes, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              uint32_t layerMask = kDefaultRaycastLayers);

    // A sphere of `radius` swept from `origin` along `direction`: every collider it strikes within
    // maxDistance, nearest first. `distance` is how far the centre travelled before the touch, `point`
    // where they touch. Colliders the sphere is already inside at the start are not reported.
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = Mathf::Infinity,
                                                 uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace bw
