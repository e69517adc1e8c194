/*
 * Answers the game's host calls by comparing the method asked for with the known ones, one
 * function for each shape of call. A recognised call is logged, opens a page in the game, asks the
 * runner to quit or is simply accepted. Queries read the options copied in at construction, which
 * do not change afterwards. A method that matches nothing gets false, or no value from a query,
 * which tells the caller that this host does not handle it.
 */
#include "desktop/DesktopHost.h"

#include "engine/core/Log.h"
#include "platform/AdvertCode.h"
#include "platform/Embedding.h"
#include "platform/HostMethods.h"

namespace platform {

namespace {

// The game shows the page; the log names it as the game asked for it.
void showPage(int page, const char* title, const char* argument = nullptr) {
    if (argument != nullptr) {
        eng::logDebug("desktop host: page \"%s\" (%s) shown in the game", title, argument);
    } else {
        eng::logDebug("desktop host: page \"%s\" shown in the game", title);
    }
    tavoline_show_host_page(page);
}

} // namespace

DesktopHost::DesktopHost(DesktopHostOptions options, std::function<void()> requestQuit)
    : _options(options), _requestQuit(std::move(requestQuit)) {}

bool DesktopHost::call(const StaticMethod& method) {
    if (method == methods::EXIT_GAME.method) {
        eng::logDebug("desktop host: the game asks to leave");
        // An empty callback is allowed: the request is then only logged, and the call still counts
        // as handled.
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
        showPage(TAVOLINE_PAGE_PRIVACY, "Privacy policy");
        return true;
    }
    if (method == methods::SHOW_COMM_AGENT.method) {
        showPage(TAVOLINE_PAGE_AGREEMENT, "User agreement");
        return true;
    }
    return false;
}

bool DesktopHost::callWithString(const StaticMethod& method, const char* argument) {
    if (method == methods::SHOW_APP.method) {
        // A null argument becomes an empty text, because showPage takes null to mean a page that
        // has no argument and would log it in the shorter form.
        showPage(TAVOLINE_PAGE_PROMOTION, "More games", argument != nullptr ? argument : "");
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
    // No value differs from an answer of 0, which is a real answer, for instance the default open
    // day.
    return std::nullopt;
}

} // namespace platform
