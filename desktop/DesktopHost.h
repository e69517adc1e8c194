#pragma once
// The host application on the desktop: it plays the part of the device's Java side for the game's host
// calls. Adverts and the other host calls are logged at debug level (a player's standard error stays
// quiet), leaving the app asks the runner to quit, the privacy, agreement and promotion pages are shown
// inside the game (tavoline_show_host_page), so the frame loop goes on under them, and the queries answer
// what the runner was told on its command line. The browser's page is the same host (web/).

#include "desktop/DesktopHostOptions.h"
#include "platform/Host.h"

#include <functional>

namespace platform {

class DesktopHost final : public Host {
public:
    // `requestQuit` ends the runner's loop cleanly; the runner flushes the saved data as it leaves.
    DesktopHost(DesktopHostOptions options, std::function<void()> requestQuit);

    bool call(const StaticMethod& method) override;
    bool callWithInt(const StaticMethod& method, int argument) override;
    bool callWithString(const StaticMethod& method, const char* argument) override;
    std::optional<int> queryInt(const StaticMethod& method) override;

private:
    DesktopHostOptions _options;
    std::function<void()> _requestQuit;
};

} // namespace platform
