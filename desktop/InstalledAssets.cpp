/*
 * Picks the assets folder by looking beside the executable first and falling back to
 * SCENARIO_ASSETS when SDL gives no path or no such folder exists.
 */
#include "desktop/InstalledAssets.h"

#include "desktop/SharedScenario.h"

#include <filesystem>
#include <SDL.h>

namespace desktop {

std::string defaultAssetsFolder() {
    char* executableFolder = SDL_GetBasePath();
    if (executableFolder == nullptr) {
        return SCENARIO_ASSETS;
    }
    // TAVOLINE_INSTALLED_ASSETS: the install's assets folder relative to its executables'
    // ("../share/tavoline").
    const std::filesystem::path installed =
        (std::filesystem::path(executableFolder) / TAVOLINE_INSTALLED_ASSETS).lexically_normal();
    SDL_free(executableFolder);
    // Taking an error code keeps is_directory from throwing; a failed lookup counts as no folder.
    std::error_code ignored;
    return std::filesystem::is_directory(installed, ignored) ? installed.string() : SCENARIO_ASSETS;
}

} // namespace desktop
