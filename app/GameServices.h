#pragma once
// What one game runs on besides its scenes, put in place for it and taken away after it in one order: the
// engine's services (the director with its frame size, the sprite-frame and texture caches, audio, the
// settings store, the picture decoder, the assets folder), the backends and the host an embedder chose
// (app/EmbeddingOptions.h), the saved data, the host's answers the promotion button keeps, and the options
// its game sessions are made with (run/SessionOptions.h: a heroine who cannot be hurt). A started game owns
// one (app/EmbeddedGame.h); so does each session of the tests' run scenario, so both end a game the same way.

#include "app/EmbeddingOptions.h"

class GameServices {
public:
    // Services for a surface of `width` x `height` pixels, assets read from `assetsFolder` and saved data
    // kept in `dataFolder` (one that cannot be used is logged; the game then plays without saving). When
    // the chosen renderer cannot be made (one log line) the game cannot start: isReady() is false.
    GameServices(const EmbeddingOptions& options, const char* assetsFolder, const char* dataFolder, int width,
                 int height);
    // The saved data is flushed first, then everything the constructor put in place is taken away.
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    bool isReady() const { return _ready; }
    const EmbeddingOptions& options() const { return _options; }
    // The surface is `width` x `height` pixels now (both above zero).
    void resize(int width, int height);

private:
    EmbeddingOptions _options;
    bool _ready = false;
};
