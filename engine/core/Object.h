// Base of everything that lives in a scene: game objects and their components.
// An object owns a lifeline that handles (Ref) watch, so they read null once the object is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace bw {

class Object;
class GameObject;
class Component;

struct Lifeline {
    Object* object = nullptr;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return id_; }
    // Marked for destruction: skipped from now on, removed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

    // Destroys a game object (with its children) or a component at the end of the frame,
    // or once `delay` game seconds have passed.
    static void Destroy(Object* object, float delay = 0.0f);
    // Removes the object now, with its OnDisable and OnDestroy. For set-up code and tools, not per-frame logic.
    static void DestroyImmediate(Object* object);

protected:
    Object();
    // Components are copied by Instantiate; a copy is a new object with its own identity.
    struct CopyTag {};
    Object(CopyTag);

private:
    friend class World;
    int64_t id_;
    bool destroying_ = false;
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace bw
