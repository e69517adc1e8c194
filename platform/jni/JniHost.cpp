/*
 * Turns each host call into a static Java call made through withMethod. That gets the thread's
 * environment, finds the class and then the method, runs the caller's small lambda and cleans up
 * exceptions and references. Its result says only whether the method was reached, so a query
 * carries its answer out through a captured variable.
 */
#include "platform/jni/JniHost.h"

#include "engine/core/Log.h"

namespace platform {

namespace {

// A lookup that fails leaves a NoClassDefFoundError or NoSuchMethodError pending; a call that throws
// leaves its exception. Either must go before the environment is used again.
bool clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

} // namespace

JniHost::JniHost(JavaVM* vm) : _vm(vm) {}

JNIEnv* JniHost::environment() const {
    JNIEnv* env = nullptr;
    // GetEnv reports JNI_EDETACHED on a thread the VM does not know; attaching gives it an
    // environment, and later calls on that thread get it straight from GetEnv.
    jint status = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) {
#if defined(__ANDROID__)
        // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**, hence
        // the two forms.
        status = _vm->AttachCurrentThread(&env, nullptr);
#else
        status = _vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    }
    if (status != JNI_OK) {
        eng::logError("jni: cannot attach this thread to the Java VM (status %d)", static_cast<int>(status));
        return nullptr;
    }
    return env;
}

template <typename Invoke> bool JniHost::withMethod(const StaticMethod& method, Invoke&& invoke) const {
    JNIEnv* env = environment();
    if (env == nullptr) {
        return false;
    }
    jclass hostClass = env->FindClass(method.className);
    if (hostClass == nullptr) {
        clearPendingException(env);
        return false;
    }
    jmethodID methodId = env->GetStaticMethodID(hostClass, method.name, method.signature);
    if (methodId == nullptr) {
        clearPendingException(env);
        env->DeleteLocalRef(hostClass);
        return false;
    }
    invoke(env, hostClass, methodId);
    // Cleared before anything else uses the environment; the result stays true because the method
    // exists, so the caller does not report it missing.
    if (clearPendingException(env)) {
        eng::logWarning("jni: %s.%s threw; the exception was cleared", method.className, method.name);
    }
    // Freed by hand: on a natively attached thread, local references would otherwise pile up until
    // it detaches.
    env->DeleteLocalRef(hostClass);
    return true;
}

bool JniHost::call(const StaticMethod& method) {
    return withMethod(method, [](JNIEnv* env, jclass hostClass, jmethodID methodId) {
        env->CallStaticVoidMethod(hostClass, methodId);
    });
}

bool JniHost::callWithInt(const StaticMethod& method, int argument) {
    return withMethod(method, [argument](JNIEnv* env, jclass hostClass, jmethodID methodId) {
        env->CallStaticVoidMethod(hostClass, methodId, static_cast<jint>(argument));
    });
}

bool JniHost::callWithString(const StaticMethod& method, const char* argument) {
    return withMethod(method, [argument](JNIEnv* env, jclass hostClass, jmethodID methodId) {
        jstring text = env->NewStringUTF(argument != nullptr ? argument : "");
        if (text == nullptr) {
            return; // out of memory: the pending exception is cleared and logged by withMethod
        }
        env->CallStaticVoidMethod(hostClass, methodId, text);
        // Permitted even while an exception from the call is pending; withMethod clears that
        // afterwards.
        env->DeleteLocalRef(text);
    });
}

std::optional<int> JniHost::queryInt(const StaticMethod& method) {
    jint answer = 0;
    bool present = withMethod(method, [&answer](JNIEnv* env, jclass hostClass, jmethodID methodId) {
        answer = env->CallStaticIntMethod(hostClass, methodId);
    });
    if (!present) {
        return std::nullopt;
    }
    return static_cast<int>(answer);
}

} // namespace platform
