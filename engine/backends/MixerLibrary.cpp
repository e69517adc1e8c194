/*
 * Fills a table of SDL_mixer function pointers once and hands out its address. A build macro picks
 * the source: functions linked in, or symbols looked up in a library opened at run time, where
 * get() can return null.
 */
#include "engine/backends/MixerLibrary.h"

#include "engine/core/Log.h"

#include <optional>
#include <SDL.h>

namespace eng {

#if defined(TAVOLINE_MIXER_LINKED)

const MixerLibrary* MixerLibrary::get() {
    static const MixerLibrary linked = [] {
        MixerLibrary library;
// Expands for each listed function to an assignment such as library.Mix_Init = &::Mix_Init.
#define TAVOLINE_MIXER_LINK(name) library.name = &::name;
        TAVOLINE_MIXER_FUNCTIONS(TAVOLINE_MIXER_LINK)
#undef TAVOLINE_MIXER_LINK
        return library;
    }();
    return &linked;
}

#else

namespace {

// SDL_mixer 2's library, as its packages install it.
constexpr const char* LIBRARY_NAME = "libSDL2_mixer-2.0.so.0";

template <class Function> bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (function == nullptr) {
        logWarning("audio: %s has no %s (%s); the game runs silent", LIBRARY_NAME, name, SDL_GetError());
    }
    return function != nullptr;
}

// The library stays open for the process, as a linked one would.
std::optional<MixerLibrary> open() {
    void* library = SDL_LoadObject(LIBRARY_NAME);
    if (library == nullptr) {
        logWarning("audio: cannot load %s (%s); the game runs silent", LIBRARY_NAME, SDL_GetError());
        return std::nullopt;
    }
    MixerLibrary functions;
#define TAVOLINE_MIXER_FIND(name) &&find(library, #name, functions.name)
    // The && chain stops at the first name not found, so only that one is logged.
    const bool complete = true TAVOLINE_MIXER_FUNCTIONS(TAVOLINE_MIXER_FIND);
#undef TAVOLINE_MIXER_FIND
    if (!complete) {
        // Pointers already found would dangle after the unload, so the partly filled table is
        // dropped with it.
        SDL_UnloadObject(library);
        return std::nullopt;
    }
    return functions;
}

} // namespace

const MixerLibrary* MixerLibrary::get() {
    // A failed open is kept too: later calls return null without trying or logging again.
    static const std::optional<MixerLibrary> opened = open();
    return opened ? &*opened : nullptr;
}

#endif

} // namespace eng
