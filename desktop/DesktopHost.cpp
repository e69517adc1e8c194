#include "desktop/DesktopHost.h"

#include "engine/core/Log.h"
#include "platform/AdvertCode.h"
#include "platform/HostMethods.h"

#include <SDL.h>
#include <string>

namespace platform {

DesktopHost::DesktopHost(DesktopHostOptions options, std::function<void()> requestQuit)
    : _options(options), _requestQuit(std::move(requestQuit)) {}

bool DesktopHost::call(const StaticMethod& method) {
    if (method == methods::EXIT_GAME.method) {
        eng::logInfo("desktop host: the game asks to leave");
        if (_requestQuit) {
            _requestQuit();
        }
        return true;
    }
    return false;
}

bool DesktopHost::callWithInt(const StaticMethod& method, int argument) {
    if (method == methods::SHOW_AD.method) {
        eng::logInfo("advert %d: %s", argument, describeAdvert(argument));
        return true;
    }
    if (method == methods::DISABLE_EXIT_DIALOG.method) {
        // The desktop has no exit dialog of its own to keep away from the promotion page.
        return true;
    }
    if (method == methods::SHOW_PRIVCY_DLG.method) {
        showPage("Privacy policy", "Here the host application shows its privacy policy.");
        return true;
    }
    if (method == methods::SHOW_COMM_AGENT.method) {
        showPage("User agreement", "Here the host application shows its user agreement.");
        return true;
    }
    return false;
}

bool DesktopHost::callWithString(const StaticMethod& method, const char* argument) {
    if (method == methods::SHOW_APP.method) {
        std::string text = std::string("Here the host application shows its promotion page \"") +
                           (argument != nullptr ? argument : "") + "\".";
        showPage("More games", text.c_str());
        return true;
    }
    return false;
}

std::optional<int> DesktopHost::queryInt(const StaticMethod& method) {
    if (method == methods::GET_OPENDAY.method) {
        return _options.openDay;
    }
    if (method == methods::GET_PKG_TYPE.method) {
        return _options.packageType;
    }
    if (method == methods::IS_SHOW_COMM_AGENT.method) {
        return _options.showAgreement;
    }
    return std::nullopt;
}

void DesktopHost::showPage(const char* title, const char* text) const {
    if (_options.headless) {
        eng::logInfo("desktop host: page \"%s\" not shown (headless)", title);
        return;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, _options.window) != 0) {
        eng::logWarning("desktop host: cannot show page \"%s\": %s", title, SDL_GetError());
    }
}

} // namespace platform
