#pragma once

#include <cassert>
#include <cstddef>
#include <utility>

namespace eng {

// Base of every engine object: an intrusive reference count. Owners hold a Ref<T>; an object is
// destroyed when its last Ref goes away. Objects are neither copyable nor movable, so plain
// pointers handed around (a child's parent, a delegate in a list) stay valid while owned.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() const { ++refs_; }
    void release() const {
        assert(refs_ > 0);
        if (--refs_ == 0)
            delete this;
    }
    int referenceCount() const { return refs_; }

  private:
    mutable int refs_ = 0;
};

// The smart handle every owner uses. Copying retains, destruction releases.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_)
            p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    template <class U>
    Ref(Ref<U>&& o) noexcept : p_(o.detach()) {}
    ~Ref() {
        if (p_)
            p_->release();
    }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

    void reset() { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }
    // Gives up ownership without releasing; used only by converting moves.
    T* detach() { return std::exchange(p_, nullptr); }

  private:
    T* p_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.get() == b.get();
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}

// Allocates an object owned by a Ref; the only place objects are created with new.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// The factory shape used across the engine and the game: construct, run init(...), and hand out
// the object, or null when init fails (the object is then destroyed at once).
template <class T, class... Args>
Ref<T> createWithInit(Args&&... args) {
    Ref<T> obj = makeRef<T>();
    if (!obj->init(std::forward<Args>(args)...))
        return nullptr;
    return obj;
}

}  // namespace eng
