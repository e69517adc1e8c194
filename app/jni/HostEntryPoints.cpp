// The host application's two calls into the game, native methods of its activity class. They carry one
// int each and land in the game's running scene (app/HostEntryRoutes.h).

#include "app/HostEntryRoutes.h"

#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_padControl(JNIEnv* /*env*/,
                                                                                    jclass /*activity*/,
                                                                                    jint key) {
    routePadKey(static_cast<int>(key));
}

extern "C" JNIEXPORT void JNICALL Java_com_brelcove_tavoline_QZNActivity_showHelp(JNIEnv* /*env*/,
                                                                                  jclass /*activity*/,
                                                                                  jint value) {
    routeShowHelp(static_cast<int>(value));
}
