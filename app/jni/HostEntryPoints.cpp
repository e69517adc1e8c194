// The host application's two calls into the game, native methods of its activity class: they forward to
// the embedding contract's pad calls (platform/Embedding.h).

#include "platform/Embedding.h"

#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_padControl(JNIEnv* /*env*/,
                                                                                    jclass /*activity*/,
                                                                                    jint key) {
    tavoline_pad_key(static_cast<int>(key));
}

// The argument carries nothing the game reads.
extern "C" JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_showHelp(JNIEnv* /*env*/,
                                                                                  jclass /*activity*/,
                                                                                  jint /*value*/) {
    tavoline_show_pad_help();
}
