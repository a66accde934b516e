// One running engine: the loaded scenes and their objects, the clock, the routines and the systems,
// and the frame loop. Exactly one World exists at a time; game code reaches it through the static
// facades (Time, SceneManager, GameObject::Find...). Tests and the simulator drive it with Step(dt).
//
// One frame, in this order:
//  0. a scene load asked for last frame takes effect
//  1. fixed steps due by game time: FixedUpdate, routines waiting for a fixed step, physics
//  2. input sampled
//  3. Start for new components, then Update; routines waiting for the next frame, seconds or a condition
//  4. animation   5. LateUpdate   6. render, then the overlay passes (OnGUI)
//  7. routines waiting for the end of the frame   8. deferred destruction
#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

namespace bw {

class Component;
class GameObject;
class Object;

namespace detail {

// A small dense number per type, handed out on first use, so the World finds a type's system, service
// or state by indexing a vector instead of hashing its name on every call.
size_t NextTypeSlot();
template <class T>
size_t TypeSlot() {
    static const size_t slot = NextTypeSlot();
    return slot;
}

enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, Routine };

struct RoutineState {
    Routine::Handle handle;
    std::shared_ptr<Lifeline> owner;  // the component it belongs to; null for engine routines
    bool hasOwner = false;
    WaitKind wait = WaitKind::None;
    int64_t resumeTick = 0;
    int64_t startFrame = 0;
    uint64_t waitSerial = 0;
    std::function<bool()> until;
    std::vector<std::shared_ptr<RoutineState>> waiters;
    std::shared_ptr<RoutineState> nestedChild;  // started by co_await, stops with this one
    bool running = false;
    bool done = false;
    bool stopped = false;
    uint64_t seq = 0;
};

}  // namespace detail

struct WorldOptions {
    uint32_t seed = 0;
    bool headless = true;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // Runs one frame in which `dt` seconds of real time have passed. Never sleeps.
    void Step(float dt);

    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = system.get();
        SlotFor(systemsByType_, detail::TypeSlot<T>()) = raw;
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        return static_cast<T*>(SlotOrNull(systemsByType_, detail::TypeSlot<T>()));
    }

    // Services: objects the layers above the engine offer each other by interface, created and dropped
    // with the World. `Provide` hands the World an object to own under the interface `I`; a second
    // provision of the same interface replaces the first.
    template <class I, class T>
    T* Provide(std::unique_ptr<T> service) {
        static_assert(std::is_base_of_v<I, T>, "a service implements its interface");
        T* raw = service.get();
        ServiceSlot next{static_cast<I*>(raw), std::shared_ptr<void>(std::move(service))};
        const size_t slot = detail::TypeSlot<I>();
        ServiceSlot& held = SlotFor(services_, slot);
        if (!held.owner) serviceOrder_.push_back(slot);
        // The one replaced goes once the new one is in place.
        std::swap(held, next);
        return raw;
    }
    template <class I, class T, class... Args>
    T* Provide(Args&&... args) {
        return Provide<I, T>(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class I>
    void Withdraw() {
        const size_t slot = detail::TypeSlot<I>();
        if (slot >= services_.size()) return;
        ServiceSlot gone = std::exchange(services_[slot], ServiceSlot{});
    }
    // The provider of `I`, or null when nobody provides it.
    template <class I>
    I* Service() const {
        const size_t slot = detail::TypeSlot<I>();
        return slot < services_.size() ? static_cast<I*>(services_[slot].service) : nullptr;
    }
    // State of the World's lifetime: made on first use, dropped with the World (after its objects, so
    // a component going away can still read it).
    template <class T>
    T& State() {
        const size_t slot = detail::TypeSlot<T>();
        if (slot < state_.size() && state_[slot]) return *static_cast<T*>(state_[slot].get());
        auto made = std::make_shared<T>();  // its constructor may make other state first
        T& state = *made;
        SlotFor(state_, slot) = std::move(made);
        stateOrder_.push_back(slot);
        return state;
    }

    // Routines not tied to a component (engine services).
    Coroutine StartRoutine(Routine routine, Component* owner = nullptr);
    void StopRoutine(const std::shared_ptr<detail::RoutineState>& state);
    void StopRoutinesOf(const Component* owner);
    size_t liveRoutineCount() const { return routines_.size(); }

    // Walks every live, active object of the loaded scenes in creation order.
    void ForEachActiveObject(const std::function<bool(GameObject*)>& visit) const;
    // Every live object of one scene, active or not, in creation order.
    void ForEachObjectOf(const Scene* scene, const std::function<void(GameObject*)>& visit) const;
    // Objects held, templates included; removed ones go at the end of the frame.
    size_t objectCount() const { return objects_.size() - objectHoles_; }

    // --- used by the engine's own classes ---
    struct Clock {
        int64_t gameTicks = 0;
        int64_t fixedTicks = 0;
        int64_t unscaledTicks = 0;
        int64_t accumulatorTicks = 0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    Clock& clock() { return clock_; }

    GameObject* NewObject(std::string name, Scene* scene);
    void RegisterComponent(Component* c);
    // The per-frame callbacks, each with its own list of the components that may have one.
    enum class Phase { Update, LateUpdate, FixedUpdate, OnGUI };
    static constexpr size_t kPhaseCount = 4;
    // `c` turned out not to override the callback of `phase` (its base version ran): skip it from now on.
    void DropFromPhase(Component* c, Phase phase);
    void MarkForDestroy(Object* object, float delay);
    // What Destroy() has marked and the frame's end has yet to remove: game objects (the components on
    // them count as marked too) and single components. Physics lets go of theirs before a step.
    const std::vector<std::shared_ptr<Lifeline>>& markedForDestroy() const { return marked_; }
    void DestroyNow(Object* object);
    void Activate(GameObject* object);  // runs Awake/OnEnable as the object's hierarchy becomes active
    void RunAwakeAndEnable(Component* c);
    void RunDisable(Component* c);
    void SetComponentEnabled(Component* c, bool value);

    void WaitNextFrame(detail::RoutineState* s);
    void WaitSeconds(detail::RoutineState* s, float seconds, bool realtime);
    void WaitEndOfFrame(detail::RoutineState* s);
    void WaitFixedUpdate(detail::RoutineState* s);
    void WaitCondition(detail::RoutineState* s, std::function<bool()> condition);
    // Starts `child` under the owner of `parent`; returns true when the parent must wait for it.
    bool StartNested(detail::RoutineState* parent, Routine::Handle child);
    bool AddWaiter(detail::RoutineState* waiter, const std::shared_ptr<detail::RoutineState>& target);

    // Scenes (the builders are registered process-wide with SceneManager)
    void RequestLoad(std::string name, int buildIndex, SceneBuilder builder,
                     std::shared_ptr<AsyncOperationState> async);
    Scene* activeScene() const { return activeScene_; }
    Scene* dontDestroyScene() { return &dontDestroyScene_; }
    std::vector<Scene*> loadedScenes();
    void MoveToScene(GameObject* root, Scene* scene);

private:
    struct PendingLoad {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperationState> async;
        int framesWaited = 0;
    };
    struct TimedWait {
        int64_t tick;
        uint64_t seq;
        uint64_t serial;
        std::shared_ptr<detail::RoutineState> state;
        bool operator>(const TimedWait& o) const { return tick != o.tick ? tick > o.tick : seq > o.seq; }
    };
    using TimedQueue = std::priority_queue<TimedWait, std::vector<TimedWait>, std::greater<>>;
    struct WaitEntry {
        uint64_t serial;
        std::shared_ptr<detail::RoutineState> state;
    };

    // By index: a system may be added while the systems run (the first sound of a physics contact).
    template <class Fn>
    void ForEachSystem(Fn&& fn) {
        for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
    }
    void ProcessSceneLoads();
    void ActivateScene(const PendingLoad& load);
    void RunFixedSteps(int64_t scaledTicks);
    void RunStarts();
    template <class Fn>
    void ForEachLiveComponent(Phase phase, Fn&& fn);
    void Unregister(Component* c);
    void ResumeList(std::vector<WaitEntry>& list, bool requireLaterFrame);
    void ResumeTimed(TimedQueue& queue, int64_t now);
    void ResumeConditions();
    void Resume(const std::shared_ptr<detail::RoutineState>& s);
    void Finish(const std::shared_ptr<detail::RoutineState>& s);
    void ReleaseFrame(detail::RoutineState& s);
    bool OwnerGone(const detail::RoutineState& s) const;
    std::shared_ptr<detail::RoutineState> Adopt(Routine::Handle handle, std::shared_ptr<Lifeline> owner, bool hasOwner);
    WaitEntry Enlist(detail::RoutineState* s, detail::WaitKind kind);
    std::shared_ptr<detail::RoutineState> Shared(detail::RoutineState* s) const;
    void ProcessDestruction();
    void RemoveObject(GameObject* object);
    void RemoveComponent(Component* c);
    void CompactRegistries();
    void UnloadScene(Scene& scene);
    void CallSafely(Component* c, void (Component::*callback)(), const char* what);

    WorldOptions options_;
    Clock clock_;
    // In creation order. A removed object is deleted at the end of its frame and leaves a hole; holes
    // in these lists are closed only once they are a good share of the list, so a frame that removes
    // a few things costs those few, not a pass over everything.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<size_t> removedObjects_;  // places in objects_ of the ones removed since the frame's end
    size_t objectHoles_ = 0;
    // Components in the order they were added, one list per phase; a component leaves a list when it
    // turns out to have no callback for it, and all of them when it goes.
    std::vector<Component*> phases_[kPhaseCount];
    size_t phaseHoles_[kPhaseCount] = {};
    std::vector<Component*> pendingStart_;
    bool pendingStartDirty_ = false;
    void LeavePhase(Component* c, size_t phase);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene dontDestroyScene_;
    int nextSceneHandle_ = 1;
    std::deque<PendingLoad> pendingLoads_;

    std::map<uint64_t, std::shared_ptr<detail::RoutineState>> routines_;  // by start order
    std::unordered_map<const Lifeline*, std::vector<std::weak_ptr<detail::RoutineState>>> byOwner_;
    uint64_t routineSeq_ = 0;
    uint64_t waitSerial_ = 0;
    std::vector<WaitEntry> nextFrameWaits_;
    std::vector<WaitEntry> endOfFrameWaits_;
    std::vector<WaitEntry> fixedWaits_;
    std::vector<WaitEntry> conditionWaits_;
    TimedQueue secondsWaits_;
    TimedQueue realtimeWaits_;

    std::vector<std::shared_ptr<Lifeline>> destroyQueue_;
    std::vector<std::shared_ptr<Lifeline>> marked_;
    struct TimedDestroy {
        int64_t tick;
        std::shared_ptr<Lifeline> target;
    };
    std::vector<TimedDestroy> timedDestroys_;

    // By type slot: the vector grows to the highest slot used.
    template <class V>
    static typename V::value_type& SlotFor(V& list, size_t slot) {
        if (slot >= list.size()) list.resize(slot + 1);
        return list[slot];
    }
    static EngineSystem* SlotOrNull(const std::vector<EngineSystem*>& list, size_t slot) {
        return slot < list.size() ? list[slot] : nullptr;
    }

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemsByType_;

    struct ServiceSlot {
        void* service = nullptr;
        std::shared_ptr<void> owner;
    };
    std::vector<ServiceSlot> services_;
    std::vector<std::shared_ptr<void>> state_;
    // Slots in the order they were first provided or made: the World drops them last first.
    std::vector<size_t> serviceOrder_;
    std::vector<size_t> stateOrder_;
};

}  // namespace bw
