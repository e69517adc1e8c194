// The VM loads the library: from then on the game's host is the host application's Java side.

#include "platform/CurrentHost.h"
#include "platform/jni/JniHost.h"

#include <optional>

namespace {
// Lives as long as the library: the VM never unloads an app's own native library.
std::optional<platform::JniHost> deviceHost;
} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    deviceHost.emplace(vm);
    platform::setHost(&*deviceHost);
    return JNI_VERSION_1_6;
}
