#pragma once
// The host application on the desktop: it plays the part of the device's Java side for the game's host
// calls. Adverts and the other host calls are logged at debug level (a player's standard error stays
// quiet), leaving the app asks the runner to quit, the privacy, agreement and promotion pages are message
// boxes, and the queries answer what the runner was told on its command line.
// The browser's page is the same host with its pages in browser tabs (web/).

#include "desktop/DesktopHostOptions.h"
#include "platform/Host.h"

#include <functional>
#include <string>

namespace platform {

// The host application's own pages that the game asks for.
enum class HostPage { PROMOTION, PRIVACY, AGREEMENT };

// Shows one of the host's pages; `argument` names the promotion page ("VDX_APP"), empty for the others.
using PageViewer = std::function<void(HostPage page, const std::string& argument)>;

class DesktopHost final : public Host {
public:
    // `requestQuit` ends the runner's loop cleanly; the runner flushes the saved data as it leaves. Without
    // a viewer the pages are message boxes (log lines when headless).
    DesktopHost(DesktopHostOptions options, std::function<void()> requestQuit, PageViewer viewPage = {});

    bool call(const StaticMethod& method) override;
    bool callWithInt(const StaticMethod& method, int argument) override;
    bool callWithString(const StaticMethod& method, const char* argument) override;
    std::optional<int> queryInt(const StaticMethod& method) override;

private:
    void showPage(HostPage page, const std::string& argument) const;
    // The pages without a viewer: a message box, or a log line when there is no display.
    void showMessageBox(HostPage page, const std::string& argument) const;

    DesktopHostOptions _options;
    std::function<void()> _requestQuit;
    PageViewer _viewPage;
};

} // namespace platform
