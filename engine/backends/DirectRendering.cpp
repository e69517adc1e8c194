#include "engine/backends/DirectRendering.h"

#include <initializer_list>
#include <SDL.h>
#include <SDL_syswm.h>

namespace eng {

bool displayRendersDirectly(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    // Mesa's drivers render directly through DRI3 or DRI2; NVIDIA's own driver through its NV-GLX.
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0;
        int firstEvent = 0;
        int firstError = 0;
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &firstEvent, &firstError)) {
            return true;
        }
    }
    return false;
#else
    (void)window;
    return true;
#endif
}

} // namespace eng
