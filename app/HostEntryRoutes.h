#pragma once
// Where the host's two calls into the game land. Their C entry points (tavoline_pad_key and
// tavoline_show_pad_help, platform/Embedding.h, which the Java entry points of app/jni/ call) only forward
// here, and so do the desktop's keys and scripts; what they do depends on the running scene.

// A game-pad key from the host: 97 jump, 99 call book (app/PadKeys.h); others close the cover's pad help.
void routePadKey(int key);
// The host asks for the pad-help overlay on the cover; the argument carries nothing the game reads.
void routeShowHelp(int value);
