#pragma once
// Puts in place, and takes away again, the backends an embedder chose (app/EmbeddingOptions.h).

#include "app/EmbeddingOptions.h"

// The picture decoder, the renderer, the audio, the host and the saved data's observer; false with one log
// line when the chosen renderer cannot be made.
bool installEmbeddingBackends(const EmbeddingOptions& options, int width, int height);
// Everything installEmbeddingBackends put in place; the director's renderer goes with the director.
void removeEmbeddingBackends(const EmbeddingOptions& options);
// The surface is `width` x `height` pixels now: an offscreen surface is made anew at that size (a window's
// renderer follows its window by itself).
void resizeEmbeddingBackends(const EmbeddingOptions& options, int width, int height);
