#pragma once
// Entry points for scripted runs and tests, beside the embedding's own (platform/Embedding.h). They live in
// the testing library, which the runner, the benchmarks and the tests link; the library a host loads
// carries none of them.

#ifdef __cplusplus
extern "C" {
#endif

// A death at a chosen frame: the heroine's fatal hurt (her dying animation, then the frozen run and the
// revive dialog). Like the pad keys it reaches a run only while it is in play.
void tavoline_testing_hero_dies(void);

#ifdef __cplusplus
}
#endif
