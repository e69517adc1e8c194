#pragma once
// The host application on the desktop: it plays the part of the device's Java side for the game's host
// calls. Adverts are logged, leaving the app asks the runner to quit, the privacy, agreement and
// promotion pages are message boxes, and the queries answer what the runner was told on its command line.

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
    // One of the host's own pages: a message box, or a log line when there is no display.
    void showPage(const char* title, const char* text) const;

    DesktopHostOptions _options;
    std::function<void()> _requestQuit;
};

} // namespace platform
