/*
 * Keeps the list of registered animations for a world and advances each one that is not being
 * destroyed by the same frame time.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace bw {

AnimationSystem& AnimationSystem::Get() {
    World& world = World::Current();
    auto* system = world.GetSystem<AnimationSystem>();
    if (!system) system = world.AddSystem<AnimationSystem>();
    return *system;
}

void AnimationSystem::Animate() {
    const float dt = Time::deltaTime();
    // An index stays usable if the vector grows during Advance, where an iterator could be
    // invalidated.
    for (size_t i = 0; i < animations_.size(); ++i) {
        Animation* a = animations_[i];
        if (a->IsDestroying()) continue;
        // AlwaysAnimate skips the visibility query. A culled animation still gets Advance, with
        // pose false.
        const bool pose =
            a->cullingType() == AnimationCullingType::AlwaysAnimate || Animation::IsVisible(*a->gameObject());
        a->Advance(dt, pose);
    }
}

void AnimationSystem::Register(Animation* animation) {
    // A duplicate entry would advance the animation twice a frame.
    if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end()) {
        animations_.push_back(animation);
    }
}

void AnimationSystem::Unregister(Animation* animation) {
    animations_.erase(std::remove(animations_.begin(), animations_.end(), animation), animations_.end());
}

}  // namespace bw
