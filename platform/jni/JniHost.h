#pragma once
// The host on a device: the static methods of the host application's Java classes, reached through the
// Java native interface. Classes and methods are looked up at every call, so a host that ships without
// a method costs one failed lookup and nothing else.

#include "platform/Host.h"

#include <jni.h>

namespace platform {

class JniHost final : public Host {
public:
    // Borrows the VM, which outlives the library.
    explicit JniHost(JavaVM* vm);

    bool call(const StaticMethod& method) override;
    bool callWithInt(const StaticMethod& method, int argument) override;
    bool callWithString(const StaticMethod& method, const char* argument) override;
    std::optional<int> queryInt(const StaticMethod& method) override;

private:
    // The calling thread's environment, attaching the thread to the VM when it is not yet; null when
    // that fails.
    JNIEnv* environment() const;
    // Looks the method up and runs `invoke(env, class, methodId)`; false when the class or the method
    // is missing. A Java exception left by the lookup or the call is cleared so the next call works.
    template <typename Invoke> bool withMethod(const StaticMethod& method, Invoke&& invoke) const;

    JavaVM* _vm;
};

} // namespace platform
