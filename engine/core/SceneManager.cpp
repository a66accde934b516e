/*
 * Keeps a process-wide list of scene registrations and turns load calls into requests to the
 * current World. Plain and async loads alike look up an entry by name or build index and pass it
 * to Request, which logs an error and returns false when there is none. The async forms also share
 * a state object with the World, and the operation they return refers to it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace bw {

namespace {
using SceneEntry = SceneManager::Registration;
std::vector<SceneEntry>& Registry() {
    static std::vector<SceneEntry> entries;
    return entries;
}
// The result points into the registry vector, so it must be used before a scene is added or
// removed.
const SceneEntry* ByName(std::string_view name) {
    for (auto& e : Registry())
        if (e.name == name) return &e;
    return nullptr;
}
const SceneEntry* ByIndex(int index) {
    for (auto& e : Registry())
        if (e.buildIndex == index) return &e;
    return nullptr;
}
bool Request(const SceneEntry* entry, std::string_view what, std::shared_ptr<AsyncOperationState> async) {
    if (!entry) {
        Debug::LogErrorf("Scene '{}' couldn't be loaded because it has not been added to the build settings", what);
        return false;
    }
    World::Current().RequestLoad(entry->name, entry->buildIndex, entry->builder, std::move(async));
    return true;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder, int buildIndex) {
    auto& reg = Registry();
    auto it = std::find_if(reg.begin(), reg.end(), [&](const SceneEntry& e) { return e.name == name; });
    // Registering a name again swaps its builder in place and keeps the build index unless a
    // non-negative one is given.
    if (it != reg.end()) {
        it->builder = std::move(builder);
        if (buildIndex >= 0) it->buildIndex = buildIndex;
        return;
    }
    // The automatic index is one past the highest registered, or 0 for an empty list: with 0 and 4
    // present, the next scene gets 5.
    if (buildIndex < 0) {
        buildIndex = 0;
        for (auto& e : reg) buildIndex = std::max(buildIndex, e.buildIndex + 1);
    }
    reg.push_back({std::move(name), std::move(builder), buildIndex});
}

std::vector<SceneManager::Registration> SceneManager::registrations() { return Registry(); }
void SceneManager::SetRegistrations(std::vector<Registration> registrations) { Registry() = std::move(registrations); }

bool SceneManager::HasScene(std::string_view name) { return ByName(name) != nullptr; }

void SceneManager::UnregisterScene(std::string_view name) {
    std::erase_if(Registry(), [name](const SceneEntry& e) { return e.name == name; });
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

bool SceneManager::LoadScene(std::string_view name) { return Request(ByName(name), name, nullptr); }
bool SceneManager::LoadScene(int buildIndex) { return Request(ByIndex(buildIndex), std::to_string(buildIndex), nullptr); }

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    auto state = std::make_shared<AsyncOperationState>();
    // After a failed request the caller gets a default operation, not one tied to a state that was
    // never handed to the World.
    if (!Request(ByName(name), name, state)) return {};
    return AsyncOperation(state);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    auto state = std::make_shared<AsyncOperationState>();
    if (!Request(ByIndex(buildIndex), std::to_string(buildIndex), state)) return {};
    return AsyncOperation(state);
}

Scene* SceneManager::GetActiveScene() { return World::Current().activeScene(); }
std::vector<Scene*> SceneManager::loadedScenes() { return World::Current().loadedScenes(); }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->isTemplate()) return;
    // A call on a child applies to the topmost ancestor above it.
    Transform* root = object->transform()->root();
    World::Current().MoveToScene(root->gameObject(), World::Current().dontDestroyScene());
}

}  // namespace bw
