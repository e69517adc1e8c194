// The activity drives the game through these native methods of com.brelcove.tavoline.QZNActivity; each
// forwards to the embedding contract (platform/Embedding.h) with Java values turned into C ones.

#include "platform/Embedding.h"

#include <jni.h>

namespace {

// The UTF-8 characters of a Java string for the length of a call; a null string reads as "".
class JavaString {
public:
    // The characters come in JNI's modified UTF-8. _chars stays null for a null string, and also
    // when the virtual machine cannot provide them.
    JavaString(JNIEnv* env, jstring text)
        : _env(env), _text(text), _chars(text != nullptr ? env->GetStringUTFChars(text, nullptr) : nullptr) {}
    // Each successful GetStringUTFChars needs one release with the same string; a null _chars
    // means there is nothing to give back.
    ~JavaString() {
        if (_chars != nullptr) {
            _env->ReleaseStringUTFChars(_text, _chars);
        }
    }
    // A copy would release the same characters a second time.
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;

    // Never null, but valid only while this object lives.
    const char* chars() const { return _chars != nullptr ? _chars : ""; }

private:
    // A JNIEnv belongs to one thread, so the object must be destroyed on the thread that made it.
    JNIEnv* _env;
    jstring _text;
    const char* _chars;
};

} // namespace

extern "C" {

// The virtual machine finds the function by this exported name, built from package, class and
// method, so renaming any of them on the Java side means renaming it here. The jclass parameter is
// what a static native method receives.
JNIEXPORT jint JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeStart(JNIEnv* env, jclass /*activity*/,
                                                                          jstring assetsFolder,
                                                                          jstring dataFolder, jint width,
                                                                          jint height) {
    // Both strings are locals, so their characters outlive the call below and are released once it
    // has returned; the pointers must not be used after that.
    JavaString assets(env, assetsFolder);
    JavaString data(env, dataFolder);
    return tavoline_start(assets.chars(), data.chars(), width, height);
}

// Nothing is queued here: the Java caller waits on its own thread until tavoline_frame returns.
JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeFrame(JNIEnv* /*env*/,
                                                                          jclass /*activity*/) {
    tavoline_frame();
}

// The id and coordinates pass through unchanged; any scaling or flipping of axes has to happen on
// either side of this layer.
JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeTouchBegan(JNIEnv* /*env*/,
                                                                               jclass /*activity*/, jint id,
                                                                               jfloat x, jfloat y) {
    tavoline_touch_began(id, x, y);
}

JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeTouchMoved(JNIEnv* /*env*/,
                                                                               jclass /*activity*/, jint id,
                                                                               jfloat x, jfloat y) {
    tavoline_touch_moved(id, x, y);
}

JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeTouchEnded(JNIEnv* /*env*/,
                                                                               jclass /*activity*/, jint id,
                                                                               jfloat x, jfloat y) {
    tavoline_touch_ended(id, x, y);
}

// Cancelling has its own entry, so the game can tell it from a finger that was lifted.
JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeTouchCancelled(JNIEnv* /*env*/,
                                                                                   jclass /*activity*/,
                                                                                   jint id, jfloat x,
                                                                                   jfloat y) {
    tavoline_touch_cancelled(id, x, y);
}

// Returns nothing, so Java does not learn from this call whether the key was used.
JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeBackKey(JNIEnv* /*env*/,
                                                                            jclass /*activity*/) {
    tavoline_back_key();
}

JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeFrameLoopStopped(JNIEnv* /*env*/,
                                                                                     jclass /*activity*/) {
    tavoline_frame_loop_stopped();
}

JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeFrameLoopStarted(JNIEnv* /*env*/,
                                                                                     jclass /*activity*/) {
    tavoline_frame_loop_started();
}

// This layer keeps no state or Java references between calls, so it has nothing of its own to
// free.
JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_nativeShutdown(JNIEnv* /*env*/,
                                                                             jclass /*activity*/) {
    tavoline_shutdown();
}

} // extern "C"
