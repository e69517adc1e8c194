#pragma once
// Where the host's two calls into the game land. The exported entry points (app/jni/) only forward
// here, and so do the desktop's keys and scripts; what they do depends on the running scene.

// A game-pad key from the host: 97 jump, 99 call book (app/PadKeys.h); others close the cover's pad help.
void routePadKey(int key);
// The host asks for the pad-help overlay on the cover; the argument carries nothing the game reads.
void routeShowHelp(int value);
