#pragma once
// Marks the calls the game's library exports. The library is built with every other symbol hidden, so
// what a host can link against, and what its soname versions, is the C interface of platform/Embedding.h
// and platform/EmbeddingHost.h alone (with the Java native interface's entry points).

#if defined(__GNUC__) || defined(__clang__)
#define TAVOLINE_EXPORT __attribute__((visibility("default")))
#else
#define TAVOLINE_EXPORT
#endif
