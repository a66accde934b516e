/*
 * Maps paths to builders in a process-wide table and keeps the templates they make in a cache that
 * belongs to the current World. Load tries the cache first and then the table, so a builder runs
 * only when the World holds no live template for its path.
 */
#include "engine/core/Resources.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <map>

namespace bw {

namespace {
Resources::Builders& Registered() {
    static Resources::Builders builders;
    return builders;
}

// Loaded templates belong to the running World and go with it.
struct ResourceCache : EngineSystem {
    std::map<std::string, Ref<GameObject>, std::less<>> loaded;
};
}  // namespace

Resources::Builders Resources::builders() { return Registered(); }
void Resources::SetBuilders(Builders builders) { Registered() = std::move(builders); }

void Resources::Register(std::string path, ResourceBuilder builder) { Registered()[std::move(path)] = std::move(builder); }

bool Resources::Has(std::string_view path) { return Registered().find(path) != Registered().end(); }

GameObject* Resources::Load(std::string_view path) {
    World& world = World::Current();
    auto* cache = world.GetSystem<ResourceCache>();
    if (!cache) cache = world.AddSystem<ResourceCache>();
    // A cached Ref whose template has been destroyed reads null, so the path falls through and is
    // built again.
    if (auto it = cache->loaded.find(path); it != cache->loaded.end() && it->second) return it->second.get();
    auto b = Registered().find(path);
    if (b == Registered().end()) {
        Debug::LogWarningf("Resource not found: {}", path);
        return nullptr;
    }
    GameObject* root = b->second();
    // A null result is not cached, so the next Load calls the builder again.
    if (root) cache->loaded[std::string(path)] = root;
    return root;
}

}  // namespace bw
