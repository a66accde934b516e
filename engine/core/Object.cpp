/*
 * Gives each object an id and a lifeline, clears that lifeline on destruction so that handles
 * watching it read null, and passes destroy requests to the current World, doing nothing without
 * one.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace bw {

namespace {
int64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), lifeline_(std::make_shared<Lifeline>()) { lifeline_->object = this; }

Object::Object(CopyTag) : Object() {}

Object::~Object() {
    if (lifeline_ && lifeline_->object == this) lifeline_->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (auto* world = World::TryCurrent()) world->MarkForDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (auto* world = World::TryCurrent()) world->DestroyNow(object);
}

}  // namespace bw
