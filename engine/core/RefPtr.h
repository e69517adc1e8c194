#pragma once
// A strong, owning reference to a Ref-counted object: retains on acquire, releases on reset or destruction.
// Use it for every reference that outlives a call; raw pointers only borrow.

#include "engine/core/Ref.h"

#include <cstddef>
#include <utility>

namespace eng {

template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : _object(object) { retainObject(); }
    RefPtr(const RefPtr& other) : _object(other._object) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& other) : _object(other.get()) { retainObject(); }
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other._object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    // Retains the new object before releasing the old one, so resetting to the same object is safe.
    void reset(T* object = nullptr) {
        if (object == _object) {
            return;
        }
        T* old = _object;
        _object = object;
        retainObject();
        if (old) {
            old->release();
        }
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const RefPtr& other) const { return _object == other._object; }
    bool operator==(const T* other) const { return _object == other; }

private:
    void retainObject() {
        if (_object) {
            _object->retain();
        }
    }
    void releaseObject() {
        if (_object) {
            std::exchange(_object, nullptr)->release();
        }
    }

    T* _object = nullptr;
};

// createAndInit for an object the caller alone owns from the start: never put in the autorelease pool, so
// the object dies the moment its last RefPtr lets go of it. Null when init() fails.
template <class T, class... Args> RefPtr<T> createAndInitOwned(Args&&... args) {
    RefPtr<T> owned(new T());
    owned->release(); // the RefPtr's reference is the only one
    if (!owned->init(static_cast<Args&&>(args)...)) {
        return nullptr;
    }
    return owned;
}

} // namespace eng
