// A handle to a game object or component that reads as null once its target has been removed.
// Refs held by components are remapped by Instantiate when they point inside the copied hierarchy.
#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace bw {

namespace detail {
// While Instantiate copies components, every Ref copied is noted here so it can be pointed into the copy.
struct RefRemapContext {
    static RefRemapContext*& Current();
    virtual ~RefRemapContext() = default;
    virtual void Track(std::shared_ptr<Lifeline>* slot) = 0;
};
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit like a pointer
        if (target) life_ = static_cast<const Object*>(target)->lifeline();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    Ref(const Ref& other) : life_(other.life_) { Track(); }
    Ref(Ref&& other) noexcept = default;
    Ref& operator=(const Ref& other) = default;
    Ref& operator=(Ref&& other) noexcept = default;
    Ref& operator=(T* target) {
        *this = Ref(target);
        return *this;
    }

    T* get() const {
        if (!life_ || !life_->object) return nullptr;
        return static_cast<T*>(life_->object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like a pointer

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void Track() {
        if (auto* ctx = detail::RefRemapContext::Current(); ctx && life_) ctx->Track(&life_);
    }
    template <class U>
    friend class Ref;
    std::shared_ptr<Lifeline> life_;
};

}  // namespace bw
