#pragma once
// Intrusive reference counting. Every engine and game object that lives in the scene graph derives from Ref.
// A fresh object starts with one reference; create() hands it to the autorelease pool, which drops that
// reference at the end of the frame unless someone (a parent, a RefPtr) has retained it meanwhile.
//
// Only the creation helpers below make a Ref object, and only release() destroys one: operator new is
// private to Ref (so `new Node()` does not compile anywhere else, for every class derived from Ref, however
// its constructors are declared) and destructors are protected (so no object lives on the stack or in a
// container by value).

#include "engine/core/ObjectPool.h"

#include <cassert>
#include <cstddef>
#include <cstdint>

namespace eng {

template <class T> class RefPtr;

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Inline: every child walk, action step and drawn quad retains and releases.
    void retain() {
        assert(_referenceCount > 0 && "retain() on an object that is already destroyed");
        ++_referenceCount;
    }
    void release() {
        assert(_referenceCount > 0 && "release() on an object that is already destroyed");
        const unsigned left = --_referenceCount;
        if (left == 0) {
            delete this;
        } else if (left == 1 && _watchedForLastHolder) {
            lastHolderHandler(*this);
        }
    }
    // Hands the caller's reference to the current autorelease pool and returns this.
    Ref* autorelease();
    unsigned referenceCount() const { return _referenceCount; }

    // A holder that lets go of what nobody else holds (the input dispatcher, of the nodes it serves)
    // watches its objects: release() tells the process's last-holder handler when one reference is
    // left, so the holder need not look at every object it holds to find those.
    using LastHolderHandler = void (*)(Ref& object);
    static void setLastHolderHandler(LastHolderHandler handler) { lastHolderHandler = handler; }
    void setWatchedForLastHolder(bool watched) {
        assert((!watched || lastHolderHandler) && "an object watched with no last-holder handler set");
        _watchedForLastHolder = watched;
    }

    // Objects constructed and not yet destroyed: lets tests prove that a scene leaves nothing behind.
    static std::int64_t liveObjectCount();

protected:
    Ref();
    virtual ~Ref();

    // What release() frees with; every derived class's destructor must reach it. The memory of a Ref
    // object is the object pool's (ObjectPool.h): the size is the whole object's, its destructor being
    // virtual.
    static void operator delete(void* object, std::size_t size) { ObjectPool::deallocate(object, size); }

private:
    static void* operator new(std::size_t size) { return ObjectPool::allocate(size); }
    template <class T, class... Args> friend T* createAndInit(Args&&... args);
    template <class T, class Base, class... Params, class... Args>
    friend T* createAndInitWith(bool (Base::*initializer)(Params...), Args&&... args);
    template <class T, class... Args> friend RefPtr<T> createAndInitOwned(Args&&... args);

    static inline LastHolderHandler lastHolderHandler = nullptr;
    unsigned _referenceCount = 1;
    bool _watchedForLastHolder = false;
};

// Hands back a freshly constructed object autoreleased when its initialisation succeeded, else frees it
// and returns null: the tail shared by createAndInit and createAndInitWith.
template <class T> T* finishCreation(T* object, bool initialized) {
    if (!initialized) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The one allocation helper behind every create(): construct, run init(args...), and either hand back an
// autoreleased object or free it and return null when init() fails.
template <class T, class... Args> T* createAndInit(Args&&... args) {
    T* object = new T();
    return finishCreation(object, object->init(static_cast<Args&&>(args)...));
}

// The same with an initializer other than init(), e.g. createAndInitWith<Sprite>(&Sprite::initWithFile,
// name). T names the class to construct; the initializer may be a (virtual) member of one of its bases.
template <class T, class Base, class... Params, class... Args>
T* createAndInitWith(bool (Base::*initializer)(Params...), Args&&... args) {
    T* object = new T();
    return finishCreation(object, (object->*initializer)(static_cast<Args&&>(args)...));
}

} // namespace eng
