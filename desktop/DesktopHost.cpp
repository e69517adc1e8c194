/*
 * Answers the game's host calls on the desktop by comparing the method asked for with the known
 * ones. Each entry point covers one shape of call, and its false or empty result tells the caller
 * that the method is not handled here. Calls for a page meet in showPage(), which uses the
 * runner's viewer if there is one and showMessageBox() otherwise. The queries read the options
 * copied at construction, so later changes to the runner's own copy have no effect.
 */
#include "desktop/DesktopHost.h"

#include "engine/core/Log.h"
#include "platform/AdvertCode.h"
#include "platform/HostMethods.h"

#include <SDL.h>
#include <string>

namespace platform {

DesktopHost::DesktopHost(DesktopHostOptions options, std::function<void()> requestQuit, PageViewer viewPage)
    : _options(options), _requestQuit(std::move(requestQuit)), _viewPage(std::move(viewPage)) {}

bool DesktopHost::call(const StaticMethod& method) {
    if (method == methods::EXIT_GAME.method) {
        eng::logDebug("desktop host: the game asks to leave");
        // Calling an empty std::function throws, so a host built without a quit request just logs.
        if (_requestQuit) {
            _requestQuit();
        }
        return true;
    }
    return false;
}

bool DesktopHost::callWithInt(const StaticMethod& method, int argument) {
    if (method == methods::SHOW_AD.method) {
        eng::logDebug("advert %d: %s", argument, describeAdvert(argument));
        return true;
    }
    if (method == methods::DISABLE_EXIT_DIALOG.method) {
        // The desktop has no exit dialog of its own to keep away from the promotion page.
        return true;
    }
    if (method == methods::SHOW_PRIVCY_DLG.method) {
        showPage(HostPage::PRIVACY, {});
        return true;
    }
    if (method == methods::SHOW_COMM_AGENT.method) {
        showPage(HostPage::AGREEMENT, {});
        return true;
    }
    return false;
}

bool DesktopHost::callWithString(const StaticMethod& method, const char* argument) {
    if (method == methods::SHOW_APP.method) {
        // A std::string must not be built from a null pointer, so a missing argument becomes an
        // empty one.
        showPage(HostPage::PROMOTION, argument != nullptr ? argument : "");
        return true;
    }
    return false;
}

// An empty result differs from 0, which is a real answer and the default of two of these options.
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

void DesktopHost::showPage(HostPage page, const std::string& argument) const {
    if (_viewPage) {
        _viewPage(page, argument);
    } else {
        showMessageBox(page, argument);
    }
}

void DesktopHost::showMessageBox(HostPage page, const std::string& argument) const {
    // Title and text start out as the promotion page's; the other two pages replace them below.
    const char* title = "More games";
    std::string text = "Here the host application shows its promotion page \"" + argument + "\".";
    if (page == HostPage::PRIVACY) {
        title = "Privacy policy";
        text = "Here the host application shows its privacy policy.";
    } else if (page == HostPage::AGREEMENT) {
        title = "User agreement";
        text = "Here the host application shows its user agreement.";
    }
    // Must come before the SDL call, which needs a display and holds up the caller until the box
    // is closed.
    if (_options.headless) {
        eng::logDebug("desktop host: page \"%s\" not shown (headless)", title);
        return;
    }
    // SDL returns 0 on success. A null window gives a box without a parent.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text.c_str(), _options.window) != 0) {
        eng::logWarning("desktop host: cannot show page \"%s\": %s", title, SDL_GetError());
    }
}

} // namespace platform
