#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. An object starts with one reference, which `Create` hands to the
/// autorelease pool and `CreateRetained` to the caller. Counts are not atomic: an object belongs to one thread at
/// a time.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void Retain() const { ++references_; }
    void Release() const {
        if (--references_ == 0) Destroy();
    }
    /// Gives one reference to the pool, which releases it at the end of the frame. Drawing thread only.
    void Autorelease() const;
    /// Lets the pool hold a further reference, so that the object outlives this frame's work whoever lets go of it.
    void KeepForThisFrame() const {
        Retain();
        Autorelease();
    }
    int getReferenceCount() const { return references_; }

    /// How many objects exist in the process.
    static int getLiveCount();

private:
    template <class T>
    friend class Weak;

    void Destroy() const;
    const std::shared_ptr<bool>& getLifeSign() const;

    mutable int references_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

/// Releases everything autoreleased so far. The director does this at the end of each frame.
void DrainAutoreleasePool();

/// An owning pointer: holds one reference. `T` need be complete only where a raw pointer is put in.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(std::nullptr_t) {}
    Retained(T* pointer) : pointer_(pointer), object_(pointer) {
        if (object_) object_->Retain();
    }
    Retained(const Retained& other) : pointer_(other.pointer_), object_(other.object_) {
        if (object_) object_->Retain();
    }
    Retained(Retained&& other) noexcept { Swap(other); }
    Retained& operator=(Retained other) noexcept {
        Swap(other);
        return *this;
    }
    ~Retained() {
        if (object_) object_->Release();
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

private:
    void Swap(Retained& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

/// A pointer that does not own, and reads as null once its target is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer) {
        if (const Object* object = pointer) alive_ = object->getLifeSign();
    }

    T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// A new object that lives until the end of the frame unless somebody retains it.
template <class T, class... Args>
T* Create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->Autorelease();
    return object;
}

/// A new object owned by the result alone. It does not touch the pool, so any thread may call it.
template <class T, class... Args>
Retained<T> CreateRetained(Args&&... args) {
    Retained<T> object = new T(std::forward<Args>(args)...);
    object->Release();
    return object;
}

}  // namespace engine
