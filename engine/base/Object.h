#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

namespace eng {

template <class T>
class Ref;
template <class T>
class WeakRef;

// Base of every engine object: an intrusive reference count.
//
// Ownership rules of the engine:
// - Owners hold a Ref<T>; an object is destroyed when its last Ref goes away. Factories hand out
//   a Ref, so an object made by the engine is owned from the start.
// - Objects are neither copyable nor movable, so a plain pointer handed around (a child's parent,
//   a delegate in a list) stays valid while the object is owned; a pointer kept beyond that must
//   be a WeakRef, which reads null once the object is gone.
// - An object that no Ref owns (count 0, for example one on the stack) is never retained by the
//   engine: keeping it alive across a call-back goes through retainIfOwned, which leaves such an
//   object alone instead of destroying it on release.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { expireWeakRefs(); }

    void retain() const { ++refs_; }
    void release() const {
        assert(refs_ > 0);
        if (--refs_ == 0) {
            // Weak handles read null from here on, also inside the destructors that follow.
            expireWeakRefs();
            delete this;
        }
    }
    int referenceCount() const { return refs_; }

  private:
    template <class T>
    friend class WeakRef;

    // Shared by the object and its weak handles; outlives the object while handles remain.
    struct WeakAnchor {
        int handles = 0;
        bool alive = true;
    };
    WeakAnchor* weakAnchor() const {
        if (!anchor_)
            anchor_ = new WeakAnchor;
        return anchor_;
    }
    // Gives back one weak handle, freeing the anchor with the last one once the object is gone.
    // Out of line: inlined into code where several handles share one anchor, the compiler cannot
    // see that only the last one frees it and warns of a use after free.
    static void dropWeakHandle(WeakAnchor* anchor);
    void expireWeakRefs() const {
        if (!anchor_)
            return;
        anchor_->alive = false;
        if (anchor_->handles == 0)
            delete anchor_;
        anchor_ = nullptr;
    }

    mutable int refs_ = 0;
    mutable WeakAnchor* anchor_ = nullptr;
};

// The smart handle every owner uses. Copying retains, destruction releases. It converts
// implicitly only upwards (Ref<Sprite> to Ref<Node>); going down is refCast, which checks the
// type. A raw pointer is had by get(), never implicitly, so a temporary Ref cannot silently
// turn into a dangling pointer.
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
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U>&& o)
    noexcept : p_(o.detach()) {}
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
template <class T, class U>
bool operator==(const Ref<T>& a, const U* b) {
    return a.get() == b;
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}

// A Ref to an object already owned elsewhere (or null). Prefer this to Ref's constructor in
// code that holds a plain pointer, so the intent reads at the call.
template <class T>
Ref<T> refTo(T* p) {
    return Ref<T>(p);
}

// Keeps an object alive across a call that may drop its last owner. Null for null and for an
// object that no Ref owns: retaining and releasing that one would destroy it.
template <class T>
Ref<T> retainIfOwned(T* p) {
    if (p == nullptr || p->referenceCount() == 0)
        return nullptr;
    return Ref<T>(p);
}

// The checked downcast: the object as a T, or null when it is not one.
template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

// A pointer that does not own and reads null once its object is destroyed; for references held
// by delayed call-backs, delegates and targets. lock() gives an owning Ref while the object
// lives (null for one that no Ref owns).
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* p) { attach(p); }
    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(const Ref<U>& r) { attach(r.get()); }
    WeakRef(const WeakRef& o) : p_(o.p_), anchor_(o.anchor_) {
        if (anchor_)
            ++anchor_->handles;
    }
    // A move hands the handle over, so the source has nothing left to give back.
    WeakRef(WeakRef&& o) noexcept
        : p_(std::exchange(o.p_, nullptr)), anchor_(std::exchange(o.anchor_, nullptr)) {}
    WeakRef& operator=(WeakRef o) noexcept {
        std::swap(p_, o.p_);
        std::swap(anchor_, o.anchor_);
        return *this;
    }
    ~WeakRef() { detach(); }

    T* get() const { return anchor_ && anchor_->alive ? p_ : nullptr; }
    Ref<T> lock() const { return retainIfOwned(get()); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { WeakRef().swap(*this); }
    void swap(WeakRef& o) noexcept {
        std::swap(p_, o.p_);
        std::swap(anchor_, o.anchor_);
    }

  private:
    void attach(T* p) {
        if (!p)
            return;
        p_ = p;
        anchor_ = static_cast<const Object*>(p)->weakAnchor();
        ++anchor_->handles;
    }
    void detach() {
        if (anchor_)
            Object::dropWeakHandle(std::exchange(anchor_, nullptr));
        p_ = nullptr;
    }

    T* p_ = nullptr;
    Object::WeakAnchor* anchor_ = nullptr;
};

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
