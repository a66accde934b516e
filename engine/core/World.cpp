/*
 * Owns the scenes, game objects, services and coroutines of a running game and drives them frame
 * by frame. Step goes from scene loads through fixed steps, Starts, updates and resumed waits to
 * rendering, then carries out the destructions asked for on the way. Removing an object takes two
 * stages: RemoveObject runs the callbacks and clears the lifelines, and CompactRegistries later
 * frees the memory and closes the gaps, so indexes hold while callbacks run. Unfinished coroutines
 * are kept in routines_, and their frame, time and condition waits sit in lists that Step drains
 * at set points of the frame.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace bw {

namespace {
World* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 10;  // a slow frame loses physics time rather than spiralling

// An exception_ptr can't be read directly, so it is thrown again here just to reach its message.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

size_t detail::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    // Relaxed order is enough, as callers need a number no one else got and nothing else is
    // published with it.
    return next.fetch_add(1, std::memory_order_relaxed);
}

World::World(WorldOptions options) : options_(options) {
    if (g_current) {
        Debug::LogError("A second World was created while one is running");
        std::abort();
    }
    // Set before the resets run, so code they call can already reach this World through Current().
    g_current = this;
    StaticReset::RunAll();
    Random::InitState(options.seed);
    // Kept outside scenes_, so ActivateScene, which unloads what scenes_ holds, leaves the objects
    // in here alone.
    dontDestroyScene_.name_ = "DontDestroyOnLoad";
    dontDestroyScene_.loaded_ = true;
    dontDestroyScene_.handle_ = -1;
    auto first = std::make_unique<Scene>();
    first->name_ = "Untitled";
    first->loaded_ = true;
    first->handle_ = nextSceneHandle_++;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
}

World::~World() {
    // Components may talk to systems (physics, audio) as they go, so objects go first.
    for (auto& scene : scenes_) UnloadScene(*scene);
    UnloadScene(dontDestroyScene_);
    // Catches what the scene passes did not reach, such as objects whose scene_ is null.
    for (auto& object : objects_) {
        if (object && object->lifeline()->object) RemoveObject(object.get());
    }
    while (!routines_.empty()) StopRoutine(routines_.begin()->second);
    // The removals above ran the callbacks and cleared the lifelines; the objects' memory goes
    // here.
    objects_.clear();
    for (auto& list : phases_) list.clear();
    systemsByType_.clear();
    while (!systems_.empty()) systems_.pop_back();
    // Last provided or made first: what came later may lean on what was there before it.
    while (!serviceOrder_.empty()) {
        const size_t slot = serviceOrder_.back();
        serviceOrder_.pop_back();
        // The slot is emptied before the old service is destroyed at the end of this pass, so a
        // destructor that looks into the slot finds it empty rather than half gone.
        ServiceSlot gone = std::exchange(services_[slot], ServiceSlot{});
    }
    services_.clear();
    while (!stateOrder_.empty()) {
        const size_t slot = stateOrder_.back();
        stateOrder_.pop_back();
        std::shared_ptr<void> gone = std::move(state_[slot]);
    }
    state_.clear();
    StaticReset::RunAll();
    g_current = nullptr;
}

World& World::Current() {
    if (!g_current) {
        Debug::LogError("No World is running");
        std::abort();
    }
    return *g_current;
}

World* World::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- the frame

void World::Step(float dt) {
    // Written as a negated comparison so that NaN, which fails every comparison, becomes 0 along
    // with negative values.
    if (!(dt >= 0.0f)) dt = 0.0f;
    ++clock_.frameCount;
    ProcessSceneLoads();

    clock_.unscaledDeltaTime = dt;
    clock_.unscaledTicks += Time::SecondsToTicks(dt);
    // The cap and timeScale touch game time alone. With a maximum of 0.1 and a timeScale of 2, a
    // dt of 0.5 adds 0.2 to the game clock and the full 0.5 to the unscaled one.
    const float capped = std::min(dt, clock_.maximumDeltaTime);
    clock_.deltaTime = capped * clock_.timeScale;
    const int64_t scaled = Time::SecondsToTicks(clock_.deltaTime);
    clock_.gameTicks += scaled;

    RunFixedSteps(scaled);

    ForEachSystem([&](EngineSystem& s) { s.SampleInput(); });

    // After the fixed steps, so a component created by this frame's scene load gets its Start and
    // first Update now, but its first FixedUpdate next frame at the earliest.
    RunStarts();
    ForEachLiveComponent(Phase::Update, [this](Component* c) { CallSafely(c, &Component::Update, "Update"); });
    ResumeList(nextFrameWaits_, true);
    ResumeTimed(secondsWaits_, clock_.gameTicks);
    ResumeTimed(realtimeWaits_, clock_.unscaledTicks);
    ResumeConditions();

    ForEachSystem([&](EngineSystem& s) { s.Animate(); });
    ForEachLiveComponent(Phase::LateUpdate,
                         [this](Component* c) { CallSafely(c, &Component::LateUpdate, "LateUpdate"); });

    ForEachSystem([&](EngineSystem& s) { s.Render(); });
    ForEachSystem([&](EngineSystem& s) { s.BeginOverlay(); });
    ForEachLiveComponent(Phase::OnGUI, [this](Component* c) { CallSafely(c, &Component::OnGUI, "OnGUI"); });
    ForEachSystem([&](EngineSystem& s) { s.EndOverlay(); });

    // Unlike the next-frame list, this one takes waits begun in this same frame.
    ResumeList(endOfFrameWaits_, false);
    ForEachSystem([&](EngineSystem& s) { s.EndFrame(); });
    // Objects marked during the frame keep their memory up to here, so the passes above can still
    // hold pointers to them. Their removal must come before CompactRegistries, which frees what it
    // leaves behind.
    ProcessDestruction();
    CompactRegistries();
}

// Advances fixedTicks in whole steps until one more would pass gameTicks, and carries the rest
// over. With a step of 20 ticks and gameTicks 50 ahead, two steps run and 10 ticks wait for the
// next frame.
void World::RunFixedSteps(int64_t /*scaledTicks*/) {
    int steps = 0;
    while (true) {
        // Read anew on each pass, since a callback may change it. The floor is there because a
        // zero step would never catch up with gameTicks and would be a zero divisor below.
        clock_.fixedDeltaTime = std::max(clock_.fixedDeltaTime, 0.0001f);
        const int64_t step = Time::SecondsToTicks(clock_.fixedDeltaTime);
        if (clock_.fixedTicks + step > clock_.gameTicks) break;
        if (steps == kMaxFixedStepsPerFrame) {
            // Drops the whole steps still owed but keeps the fraction. With a step of 20,
            // fixedTicks at 200 and gameTicks at 530, the 330 owed leave a remainder of 10, so
            // fixedTicks jumps to 520.
            clock_.fixedTicks = clock_.gameTicks - (clock_.gameTicks - clock_.fixedTicks) % step;
            break;
        }
        clock_.fixedTicks += step;
        clock_.inFixedStep = true;
        ForEachLiveComponent(Phase::FixedUpdate,
                             [this](Component* c) { CallSafely(c, &Component::FixedUpdate, "FixedUpdate"); });
        // Filled again while it drains: a routine that waits for another fixed update here goes on
        // in the next step, which may fall in the same frame.
        ResumeList(fixedWaits_, false);
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(clock_.fixedDeltaTime); });
        clock_.inFixedStep = false;
        ++steps;
    }
}

void World::RunStarts() {
    std::vector<Component*> pending;
    // Components registered by a Start land in the emptied pendingStart_ and get theirs on the
    // next call.
    pending.swap(pendingStart_);
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (!c || !c->lifeline()->object || c->started_) continue;
        if (!c->live_ || c->IsDestroying() || c->gameObject()->IsDestroying()) {
            pendingStart_.push_back(c);  // starts once it is first enabled
            continue;
        }
        // Set before the call, so a Start that throws is not tried again and the component still
        // gets its updates.
        c->started_ = true;
        CallSafely(c, &Component::Start, "Start");
    }
}

template <class Fn>
void World::ForEachLiveComponent(Phase phase, Fn&& fn) {
    // Walked by index because a callback may add components and make the vector reallocate.
    // Removed ones leave a null in place, so the positions of the others hold during the pass.
    const std::vector<Component*>& list = phases_[static_cast<size_t>(phase)];
    const size_t count = list.size();  // components added in this pass wait for their Start
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->live_ || !c->started_ || c->IsDestroying() || c->gameObject_->IsDestroying()) continue;
        fn(c);
    }
}

// Logs what a callback throws and carries on, so one failing component does not end the frame for
// the rest.
void World::CallSafely(Component* c, void (Component::*callback)(), const char* what) {
    try {
        (c->*callback)();
    } catch (const std::exception& e) {
        Debug::LogErrorf("{} of '{}' failed: {}", what, c->name(), e.what());
    } catch (...) {
        Debug::LogErrorf("{} of '{}' failed", what, c->name());
    }
}

// ---------------------------------------------------------------- objects and components

GameObject* World::NewObject(std::string name, Scene* scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    auto transform = std::make_unique<Transform>();
    // The transform is wired up by hand and not registered, so it has no place in the phase lists
    // and no Start. Being marked awoken it gets no Awake either, and canToggle_ makes
    // SetComponentEnabled ignore it.
    transform->gameObject_ = raw;
    transform->transform_ = transform.get();
    transform->awoken_ = true;
    transform->canToggle_ = false;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    // The object's slot in objects_, which RemoveObject queues for freeing. CompactRegistries
    // rewrites it when slots move.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return raw;
}

void World::RegisterComponent(Component* c) {
    for (size_t p = 0; p < kPhaseCount; ++p) {
        // Remembering the position lets LeavePhase find the component without searching the list.
        c->phaseIndex_[p] = phases_[p].size();
        phases_[p].push_back(c);
    }
    pendingStart_.push_back(c);
}

void World::LeavePhase(Component* c, size_t phase) {
    auto& list = phases_[phase];
    const size_t i = c->phaseIndex_[phase];
    // The check makes a second call harmless: a component dropped from one phase earlier and
    // unregistered later is counted as a single hole there.
    if (i < list.size() && list[i] == c) {
        list[i] = nullptr;
        ++phaseHoles_[phase];
    }
}

void World::DropFromPhase(Component* c, Phase phase) { LeavePhase(c, static_cast<size_t>(phase)); }

void World::Unregister(Component* c) {
    for (size_t p = 0; p < kPhaseCount; ++p) LeavePhase(c, p);
    // Its entry in pendingStart_ stays for now; the flag has CompactRegistries sweep the list.
    pendingStartDirty_ = true;
}

// Awake runs once, even for a disabled component, while OnEnable also needs enabled_ and an active
// hierarchy. Both flags are set before their callbacks, so a callback that leads back here does
// not run itself again.
void World::RunAwakeAndEnable(Component* c) {
    if (c->IsDestroying()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        CallSafely(c, &Component::Awake, "Awake");
    }
    // Tested after Awake, which may itself have disabled the component or deactivated its object.
    if (c->enabled_ && !c->live_ && c->gameObject_->activeInHierarchy() && c->lifeline()->object) {
        c->live_ = true;
        CallSafely(c, &Component::OnEnable, "OnEnable");
    }
}

// live_ pairs the callbacks: OnDisable runs just for a component that was made live, and once for
// each time it was.
void World::RunDisable(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    CallSafely(c, &Component::OnDisable, "OnDisable");
}

void World::SetComponentEnabled(Component* c, bool value) {
    if (!c->canToggle_ || c->enabled_ == value) return;
    c->enabled_ = value;
    // On an inactive object the flag is merely recorded; RunAwakeAndEnable reads it when it is
    // next called for this component.
    if (!c->gameObject_->activeInHierarchy()) return;
    if (value) RunAwakeAndEnable(c);
    else RunDisable(c);
}

// Stops as soon as visit returns false. The size is read anew on each pass, so objects created by
// visit are reached too.
void World::ForEachActiveObject(const std::function<bool(GameObject*)>& visit) const {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || !o->lifeline()->object || o->IsDestroying() || !o->activeInHierarchy()) continue;
        if (!visit(o)) return;
    }
}

// Inactive objects are included, unlike in ForEachActiveObject.
void World::ForEachObjectOf(const Scene* scene, const std::function<void(GameObject*)>& visit) const {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o && o->scene() == scene && o->lifeline()->object && !o->IsDestroying()) visit(o);
    }
}

namespace {
// Marks each object below with `mark` and lists it in `marked`.
void MarkSubtree(GameObject* object, void (*mark)(Object*), std::vector<std::shared_ptr<Lifeline>>& marked) {
    mark(object);
    // The lifeline outlives the object, so the list can still be read after the object is freed.
    marked.push_back(object->lifeline());
    for (auto& c : object->components()) mark(c.get());
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) MarkSubtree(t->GetChild(i)->gameObject(), mark, marked);
}
}  // namespace

void World::MarkForDestroy(Object* object, float delay) {
    if (!object || !object->lifeline()->object) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its game object instead");
        (void)t;
        return;
    }
    if (delay > 0.0f) {
        // Measured in game time, so it stands still while timeScale is 0. If the object goes
        // earlier, its lifeline is empty when the entry falls due and nothing happens.
        timedDestroys_.push_back({clock_.gameTicks + Time::SecondsToTicks(delay), object->lifeline()});
        return;
    }
    // Also stops a child of a marked object from being queued on its own; it goes with its parent.
    if (object->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The whole subtree is marked at once, which takes it out of the phase passes right away.
        // OnDisable and OnDestroy wait for ProcessDestruction.
        MarkSubtree(go, [](Object* o) { o->destroying_ = true; }, marked_);
    } else {
        object->destroying_ = true;
        marked_.push_back(object->lifeline());
    }
    destroyQueue_.push_back(object->lifeline());
}

// Runs the callbacks before returning. A game object's memory still lasts until CompactRegistries,
// but a component is freed at once, so pointers to it are dead after this call.
void World::DestroyNow(Object* object) {
    if (!object || !object->lifeline()->object) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its game object instead");
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) RemoveObject(go);
    else RemoveComponent(static_cast<Component*>(object));
}

void World::ProcessDestruction() {
    if (!timedDestroys_.empty()) {
        std::vector<TimedDestroy> due;
        // A stable split keeps entries that are due together in the order they were asked for.
        auto split = std::stable_partition(timedDestroys_.begin(), timedDestroys_.end(),
                                           [&](const TimedDestroy& d) { return d.tick > clock_.gameTicks; });
        due.assign(split, timedDestroys_.end());
        timedDestroys_.erase(split, timedDestroys_.end());
        for (auto& d : due) MarkForDestroy(d.target->object, 0.0f);
    }
    // OnDestroy may destroy more, so drain until nothing is left.
    while (!destroyQueue_.empty()) {
        std::vector<std::shared_ptr<Lifeline>> batch;
        batch.swap(destroyQueue_);
        for (auto& life : batch) {
            // An earlier entry of the batch may have taken this one with it.
            if (!life->object) continue;
            if (auto* go = dynamic_cast<GameObject*>(life->object)) RemoveObject(go);
            else RemoveComponent(static_cast<Component*>(life->object));
        }
    }
    // Only one taken out of its marked hierarchy before the end is still here, marked.
    std::erase_if(marked_, [](const std::shared_ptr<Lifeline>& life) { return !life->object; });
}

// Works in full passes over the subtree: every component is disabled before the first OnDestroy
// runs, and lifelines are cleared after the last one. An OnDestroy can therefore still reach its
// parents, children and sibling components.
void World::RemoveObject(GameObject* root) {
    Transform::InvalidateTouchLog();  // it may name transforms that are about to go
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        Transform* t = o->transform();
        // Pushed last to first so they are popped first to last. With children A and B, the order
        // is the parent, A and all below it, then B.
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->gameObject());
    }
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        for (auto& c : o->components_) {
            c->destroying_ = true;
            RunDisable(c.get());
        }
        o->activeInHierarchy_ = false;
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // A component whose Awake never ran gets no OnDestroy.
            if (c->awoken_ && c != o->transform_) CallSafely(c, &Component::OnDestroy, "OnDestroy");
            StopRoutinesOf(c);
        }
    }
    // Just the root is cut loose; links inside the subtree can stay, as all of it goes together.
    root->transform()->DetachFromParent();
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            c->lifeline()->object = nullptr;
            if (c.get() != o->transform_) Unregister(c.get());
        }
        o->lifeline()->object = nullptr;
        // The slot is noted rather than freed, so callers further up the stack can still hold the
        // pointer until CompactRegistries runs.
        removedObjects_.push_back(o->worldIndex_);
    }
}

void World::RemoveComponent(Component* c) {
    GameObject* owner = c->gameObject_;
    c->destroying_ = true;
    RunDisable(c);
    if (c->awoken_) CallSafely(c, &Component::OnDestroy, "OnDestroy");
    StopRoutinesOf(c);
    c->lifeline()->object = nullptr;
    Unregister(c);
    // Nulled at once instead of left to the sweep, because the erase below frees the component and
    // the sweep would read its lifeline.
    std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
    auto& list = owner->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

void World::CompactRegistries() {
    // Before the removed objects are deleted: a component waiting for its Start may be one of theirs.
    if (pendingStartDirty_) {
        pendingStartDirty_ = false;
        pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                           [](Component* c) { return !c || !c->lifeline()->object; }),
                            pendingStart_.end());
    }
    if (!removedObjects_.empty()) {
        // Deleted in creation order; one removed twice (from inside its own OnDestroy) goes once.
        std::vector<size_t> removed;
        // Swapped out first, so a removal made by a destructor below is queued for the next call.
        removed.swap(removedObjects_);
        std::sort(removed.begin(), removed.end());
        removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
        for (size_t i : removed) {
            if (!objects_[i]) continue;
            objects_[i].reset();
            ++objectHoles_;
        }
    }
    // A list is closed up once a quarter of it is holes, so each hole costs a few moves in all.
    const auto crowded = [](size_t holes, size_t size) { return holes > 0 && holes * 4 >= size; };
    for (size_t p = 0; p < kPhaseCount; ++p) {
        auto& list = phases_[p];
        // In a list of 100 entries, 24 holes are left alone, and the 25th has it closed up.
        if (!crowded(phaseHoles_[p], list.size())) continue;
        phaseHoles_[p] = 0;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        // Everything behind a hole has moved, and LeavePhase would miss a component whose stored
        // index was stale.
        for (size_t i = 0; i < list.size(); ++i) list[i]->phaseIndex_[p] = i;
    }
    // Slots still queued in removedObjects_ would point at the wrong objects after the move, so
    // closing up waits until none are.
    if (crowded(objectHoles_, objects_.size()) && removedObjects_.empty()) {
        objectHoles_ = 0;
        objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    }
}

// ---------------------------------------------------------------- scenes

void World::RequestLoad(std::string name, int buildIndex, SceneBuilder builder,
                        std::shared_ptr<AsyncOperationState> async) {
    // Loading is merely queued here; ProcessSceneLoads builds the scene at the start of a Step.
    pendingLoads_.push_back({std::move(name), buildIndex, std::move(builder), std::move(async), 0});
}

void World::ProcessSceneLoads() {
    // A load asked for while a scene is being built waits for the next frame.
    size_t due = pendingLoads_.size();
    while (due-- > 0 && !pendingLoads_.empty()) {
        PendingLoad& load = pendingLoads_.front();
        if (load.async) {
            ++load.framesWaited;
            const float loaded = static_cast<float>(load.framesWaited) / SceneManager::kAsyncLoadFrames;
            load.async->progress = std::min(0.9f, 0.9f * loaded);
            // Returning, not skipping ahead, keeps loads in order: one held back by
            // allowSceneActivation holds up those behind it. Progress stays at 0.9 at most until
            // the scene is built; with kAsyncLoadFrames at 3 it would go 0.3, 0.6, 0.9.
            if (load.framesWaited < SceneManager::kAsyncLoadFrames || !load.async->allowSceneActivation) return;
        }
        // Taken off the queue before building, since the builder may queue another load.
        PendingLoad current = std::move(load);
        pendingLoads_.pop_front();
        ActivateScene(current);
        if (current.async) {
            // Reached even when the builder failed with a logged exception, so code waiting on the
            // load is not left hanging.
            current.async->progress = 1.0f;
            current.async->isDone = true;
        }
    }
}

void World::ActivateScene(const PendingLoad& load) {
    std::vector<std::unique_ptr<Scene>> old;
    // Emptied before unloading, so loadedScenes() called from an OnDestroy lists just
    // dontDestroyScene_.
    old.swap(scenes_);
    for (auto& scene : old) UnloadScene(*scene);
    old.clear();
    // Frees the old scenes' objects before the new one is built instead of at the end of the
    // frame.
    CompactRegistries();

    auto scene = std::make_unique<Scene>();
    scene->name_ = load.name;
    scene->buildIndex_ = load.buildIndex;
    scene->loaded_ = true;
    scene->handle_ = nextSceneHandle_++;
    activeScene_ = scene.get();
    scenes_.push_back(std::move(scene));
    try {
        // If this throws a standard exception, the scene stays active with whatever was built up
        // to then.
        load.builder(*activeScene_);
    } catch (const std::exception& e) {
        Debug::LogErrorf("Building scene '{}' failed: {}", load.name, e.what());
    }
}

void World::UnloadScene(Scene& scene) {
    // Gathered first, because removal runs callbacks that may create objects and so reallocate
    // objects_.
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        if (o && o->scene_ == &scene && o->lifeline()->object && !o->transform()->parent()) roots.push_back(o.get());
    }
    for (GameObject* r : roots) {
        // One root's OnDestroy may already have removed another. The pointer can still be read, as
        // removed objects keep their memory until CompactRegistries.
        if (r->lifeline()->object) RemoveObject(r);
    }
    scene.loaded_ = false;
    ForEachSystem([&](EngineSystem& s) { s.SceneUnloaded(scene); });
    // Removed objects are still allocated and callbacks may have made new ones; neither may keep a
    // pointer to a scene about to be deleted.
    for (auto& o : objects_) {
        if (o && o->scene_ == &scene) o->scene_ = nullptr;
    }
}

std::vector<Scene*> World::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(&dontDestroyScene_);
    return out;
}

// Each object holds its own scene_, and ForEachObjectOf compares it object by object, so the whole
// subtree has to be changed.
void World::MoveToScene(GameObject* root, Scene* scene) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        Transform* t = o->transform();
        for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i)->gameObject());
    }
}

// ---------------------------------------------------------------- routines

std::shared_ptr<detail::RoutineState> World::Adopt(Routine::Handle handle, std::shared_ptr<Lifeline> owner,
                                                  bool hasOwner) {
    auto s = std::make_shared<detail::RoutineState>();
    s->handle = handle;
    s->owner = std::move(owner);
    s->hasOwner = hasOwner;
    s->seq = ++routineSeq_;
    // The promise gets a raw pointer back to its state; routines_ holds the owning reference until
    // ReleaseFrame erases it.
    handle.promise().state = s.get();
    routines_[s->seq] = s;
    // Keyed by the owner's lifeline so StopRoutinesOf can find the routines of one component.
    if (hasOwner) byOwner_[s->owner.get()].push_back(s);
    return s;
}

Coroutine World::StartRoutine(Routine routine, Component* owner) {
    if (!routine.valid()) return {};
    if (owner) {
        GameObject* go = owner->gameObject();
        if (!owner->lifeline()->object || owner->IsDestroying() || !go->activeInHierarchy()) {
            Debug::LogWarningf("Coroutine couldn't be started because the game object '{}' is inactive!",
                               go ? go->name() : std::string());
            return {};
        }
    }
    auto s = Adopt(routine.Release(), owner ? owner->lifeline() : nullptr, owner != nullptr);
    // Runs the routine up to its first wait before returning, so a short one may already be
    // finished when the caller gets its handle.
    Resume(s);
    return Coroutine(s);
}

// Disabling the component alone does not count: its routines go on until it is destroyed or its
// object becomes inactive.
bool World::OwnerGone(const detail::RoutineState& s) const {
    if (!s.hasOwner) return false;
    Object* o = s.owner->object;
    if (!o || o->IsDestroying()) return true;
    GameObject* go = static_cast<Component*>(o)->gameObject();
    return !go || go->IsDestroying() || !go->activeInHierarchy();
}

void World::Resume(const std::shared_ptr<detail::RoutineState>& s) {
    if (s->done || s->stopped || !s->handle) return;
    if (OwnerGone(*s)) {
        StopRoutine(s);
        return;
    }
    s->nestedChild.reset();
    s->wait = detail::WaitKind::None;
    // While this is set, StopRoutine leaves the frame alone, as destroying a coroutine that is
    // executing is undefined. A stop asked for from inside is completed just after resume returns.
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->stopped) {
        ReleaseFrame(*s);
        return;
    }
    if (s->handle.done()) Finish(s);
}

void World::Finish(const std::shared_ptr<detail::RoutineState>& s) {
    s->done = true;
    if (auto error = s->handle.promise().error) {
        std::string owner = "engine";
        if (s->hasOwner && s->owner->object) owner = static_cast<Component*>(s->owner->object)->name();
        Debug::LogErrorf("A routine of '{}' failed and was ended: {}", owner, Describe(error));
    }
    // Taken out before the state is released. Waiters go on even if this routine failed, and by
    // then its frame and locals are gone.
    auto waiters = std::move(s->waiters);
    ReleaseFrame(*s);
    for (auto& w : waiters) Resume(w);
}

void World::ReleaseFrame(detail::RoutineState& s) {
    if (s.handle) {
        auto h = s.handle;
        // Cleared before destroy, so if a destructor in the frame leads back to Resume, it finds
        // no handle and returns.
        s.handle = {};
        h.destroy();
    }
    if (s.hasOwner) {
        auto it = byOwner_.find(s.owner.get());
        if (it != byOwner_.end()) {
            auto& list = it->second;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const std::weak_ptr<detail::RoutineState>& w) {
                                          auto p = w.lock();
                                          return !p || p.get() == &s;
                                      }),
                       list.end());
            if (list.empty()) byOwner_.erase(it);
        }
    }
    routines_.erase(s.seq);
}

void World::StopRoutine(const std::shared_ptr<detail::RoutineState>& s) {
    if (!s || s->done || s->stopped) return;
    // The argument may refer to the entry in routines_ itself, as in the destructor, and
    // ReleaseFrame erases that entry. This copy keeps the state alive to the end.
    auto keep = s;
    // Set before the child is stopped: this routine is among the child's waiters, and Resume must
    // turn it away when the child wakes them.
    s->stopped = true;
    if (s->nestedChild) StopRoutine(s->nestedChild);
    auto waiters = std::move(s->waiters);
    if (!s->running) ReleaseFrame(*s);
    // A routine waiting on this one goes on, as it would had this one ended.
    for (auto& w : waiters) Resume(w);
}

void World::StopRoutinesOf(const Component* owner) {
    auto it = byOwner_.find(owner->lifeline().get());
    if (it == byOwner_.end()) return;
    // Copied out with owning references, since each stop edits or erases the very list being read.
    std::vector<std::shared_ptr<detail::RoutineState>> list;
    for (auto& w : it->second) {
        if (auto p = w.lock()) list.push_back(p);
    }
    for (auto& s : list) StopRoutine(s);
}

std::shared_ptr<detail::RoutineState> World::Shared(detail::RoutineState* s) const {
    auto it = routines_.find(s->seq);
    return it == routines_.end() ? nullptr : it->second;
}

World::WaitEntry World::Enlist(detail::RoutineState* s, detail::WaitKind kind) {
    s->wait = kind;
    // Each wait has its own number. If a routine has moved on to wait 8, a leftover entry with
    // serial 7 no longer matches and is passed over.
    s->waitSerial = ++waitSerial_;
    s->startFrame = clock_.frameCount;
    return {s->waitSerial, Shared(s)};
}

void World::WaitNextFrame(detail::RoutineState* s) { nextFrameWaits_.push_back(Enlist(s, detail::WaitKind::NextFrame)); }
void World::WaitEndOfFrame(detail::RoutineState* s) {
    endOfFrameWaits_.push_back(Enlist(s, detail::WaitKind::EndOfFrame));
}
void World::WaitFixedUpdate(detail::RoutineState* s) { fixedWaits_.push_back(Enlist(s, detail::WaitKind::FixedUpdate)); }

void World::WaitSeconds(detail::RoutineState* s, float seconds, bool realtime) {
    auto e = Enlist(s, realtime ? detail::WaitKind::Realtime : detail::WaitKind::Seconds);
    const int64_t now = realtime ? clock_.unscaledTicks : clock_.gameTicks;
    // A negative time counts as 0, which still lasts until the next frame because of the
    // startFrame check in ResumeTimed.
    TimedWait w{now + Time::SecondsToTicks(std::max(0.0f, seconds)), s->seq, e.serial, e.state};
    (realtime ? realtimeWaits_ : secondsWaits_).push(std::move(w));
}

void World::WaitCondition(detail::RoutineState* s, std::function<bool()> condition) {
    s->until = std::move(condition);
    conditionWaits_.push_back(Enlist(s, detail::WaitKind::Until));
}

// Returns false when the child is missing or already over after its first run, which means the
// parent has nothing to wait for. The child takes the parent's owner, so both stop when that owner
// goes.
bool World::StartNested(detail::RoutineState* parent, Routine::Handle child) {
    if (!child) return false;
    auto c = Adopt(child, parent->owner, parent->hasOwner);
    // Linked before the child runs, so stopping the parent from inside the child reaches the child
    // as well.
    parent->nestedChild = c;
    Resume(c);
    if (c->done || c->stopped) {
        parent->nestedChild.reset();
        return false;
    }
    c->waiters.push_back(Shared(parent));
    parent->wait = detail::WaitKind::Routine;
    return true;
}

// The target is not made a nestedChild, so stopping the waiter leaves it running. False means the
// target is already over and no wait was set up.
bool World::AddWaiter(detail::RoutineState* waiter, const std::shared_ptr<detail::RoutineState>& target) {
    if (!target || target->done || target->stopped) return false;
    target->waiters.push_back(Shared(waiter));
    waiter->wait = detail::WaitKind::Routine;
    return true;
}

void World::ResumeList(std::vector<WaitEntry>& list, bool requireLaterFrame) {
    if (list.empty()) return;
    std::vector<WaitEntry> batch;
    // Routines that wait again while this batch runs go into the emptied list and are left for a
    // later call.
    batch.swap(list);
    for (auto& e : batch) {
        auto& s = e.state;
        if (!s || s->waitSerial != e.serial || s->done || s->stopped) continue;
        // A wait begun in frame 12 is put back during frame 12 and resumed in frame 13.
        if (requireLaterFrame && s->startFrame >= clock_.frameCount) {
            list.push_back(std::move(e));
            continue;
        }
        Resume(s);
    }
}

void World::ResumeTimed(TimedQueue& queue, int64_t now) {
    std::vector<TimedWait> notYet;
    while (!queue.empty() && queue.top().tick <= now) {
        TimedWait w = queue.top();
        queue.pop();
        auto& s = w.state;
        if (!s || s->waitSerial != w.serial || s->done || s->stopped) continue;
        if (s->startFrame >= clock_.frameCount) {  // a wait begun this frame lasts at least until the next
            // Set aside until the loop is over; pushed back now, it would be on top again at once
            // and the loop would not end.
            notYet.push_back(std::move(w));
            continue;
        }
        Resume(s);
    }
    for (auto& w : notYet) queue.push(std::move(w));
}

void World::ResumeConditions() {
    if (conditionWaits_.empty()) return;
    std::vector<WaitEntry> batch;
    batch.swap(conditionWaits_);
    for (auto& e : batch) {
        auto& s = e.state;
        if (!s || s->waitSerial != e.serial || s->done || s->stopped) continue;
        bool ready = false;
        // Conditions are not evaluated in the frame the wait began, even if they already hold.
        if (s->startFrame < clock_.frameCount) {
            try {
                ready = s->until();
            } catch (const std::exception& ex) {
                Debug::LogErrorf("A wait condition failed: {}", ex.what());
                // A condition that throws counts as met, so the routine goes on instead of failing
                // the same way every frame.
                ready = true;
            }
        }
        if (ready) {
            // Cleared before resuming, because the routine may set a new condition that clearing
            // afterwards would wipe out.
            s->until = nullptr;
            Resume(s);
        } else {
            conditionWaits_.push_back(std::move(e));
        }
    }
}

}  // namespace bw
