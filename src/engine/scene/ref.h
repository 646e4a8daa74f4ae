#pragma once

// Reference counting for nodes and textures. Counts belong to the UI thread; a Weak may be copied and dropped on any
// thread, but only the UI thread may look through it.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace zorvic {

// Starts with one reference, which `autorelease` hands to the end of the frame: an object that no parent or Ref has
// taken by then is freed.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() const { ++_references; }
    void release() const;
    int getReferenceCount() const { return _references; }

    static void releaseAtEndOfFrame(const RefCounted* object);
    static void releasePending();

protected:
    RefCounted() = default;
    virtual ~RefCounted();

private:
    template <class>
    friend class Weak;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int _references = 1;
    mutable std::shared_ptr<bool> _alive;
};

template <class T>
T* autorelease(T* object) {
    RefCounted::releaseAtEndOfFrame(object);
    return object;
}

// What a class's `create` does: constructs T, runs `init(args...)` and gives null if that returns false.
template <class T, class... Args>
T* createInitialized(Args&&... args) {
    T* object = autorelease(new T());
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

// Keeps its object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    Ref(const Ref& other) : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~Ref() {
        if (_object) _object->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

// Becomes null when its object is freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object), _alive(object ? object->aliveFlag() : nullptr) {}

    T* get() const { return _alive && *_alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<bool> _alive;
};

// A callback that does nothing (and gives the default result) once `owner` is gone, and keeps it alive while it runs.
// Every callback that can outlive its screen, card or popup goes through this.
template <class T, class Callback>
auto guarded(T* owner, Callback callback) {
    return [weak = Weak<T>(owner), callback = std::move(callback)]<class... Args>(
               Args&&... args) -> std::invoke_result_t<const Callback&, Args...> {
        const Ref<T> alive = weak.get();
        if (!alive) return std::invoke_result_t<const Callback&, Args...>();
        return callback(std::forward<Args>(args)...);
    };
}

}  // namespace zorvic
