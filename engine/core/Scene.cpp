/*
 * Collects the parentless objects of a scene by visiting that scene's objects in the current
 * World; without a World the list is empty.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bw {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    auto* world = World::TryCurrent();
    if (!world) return roots;
    world->ForEachObjectOf(this, [&](GameObject* o) {
        if (!o->transform()->parent()) roots.push_back(o);
    });
    return roots;
}

}  // namespace bw
