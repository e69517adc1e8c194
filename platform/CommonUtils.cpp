/*
 * Each public call pairs one entry of the method table with the current host and takes one of two
 * paths. Commands go through callOrReport, directly or by way of callWithInt, and queries through
 * queryOrFallback. Both fetch the host afresh on each call, so nothing here holds state.
 */
#include "platform/CommonUtils.h"

#include "engine/core/Log.h"
#include "platform/CurrentHost.h"
#include "platform/HostMethods.h"

namespace {

using platform::Host;
using platform::HostMethod;
namespace methods = platform::methods;

// The message goes through "%s" so that a percent sign in it would be printed, not read as a
// format.
void reportMissing(const HostMethod& method) { eng::logWarning("%s", method.missingMessage); }

// Runs the call on the current host, or reports the method missing when there is no host or it lacks it.
template <typename Call> void callOrReport(const HostMethod& method, Call&& call) {
    Host* host = platform::currentHost();
    // False from the host is treated like having no host: both log the entry's message.
    if (host == nullptr || !call(*host)) {
        reportMissing(method);
    }
}

int queryOrFallback(const HostMethod& method) {
    Host* host = platform::currentHost();
    std::optional<int> answer = host != nullptr ? host->queryInt(method.method) : std::nullopt;
    // Tests whether an answer came, not its value: a host answering 0 returns 0 unlogged, while a
    // missing isShowCommAgent yields its fallback 1.
    if (!answer) {
        reportMissing(method);
        return method.fallback;
    }
    return *answer;
}

void callWithInt(const HostMethod& method, int argument) {
    callOrReport(method, [&](Host& host) { return host.callWithInt(method.method, argument); });
}

} // namespace

void CommonUtils::showAd(int code) { callWithInt(methods::SHOW_AD, code); }

void CommonUtils::exitGame() {
    callOrReport(methods::EXIT_GAME, [](Host& host) { return host.call(methods::EXIT_GAME.method); });
}

void CommonUtils::showApp(const char* page) {
    callOrReport(methods::SHOW_APP,
                 [&](Host& host) { return host.callWithString(methods::SHOW_APP.method, page); });
}

void CommonUtils::disableExitDialog(int flag) { callWithInt(methods::DISABLE_EXIT_DIALOG, flag); }
int CommonUtils::getOpenday() { return queryOrFallback(methods::GET_OPENDAY); }
int CommonUtils::getPkgType() { return queryOrFallback(methods::GET_PKG_TYPE); }
int CommonUtils::isShowCommAgent() { return queryOrFallback(methods::IS_SHOW_COMM_AGENT); }
void CommonUtils::showPrivcyDlg(int page) { callWithInt(methods::SHOW_PRIVCY_DLG, page); }
void CommonUtils::showCommAgent(int page) { callWithInt(methods::SHOW_COMM_AGENT, page); }
