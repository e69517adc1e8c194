/*
 * Keeps one borrowed pointer that scoped installs save and restore, so nested scopes must end in
 * reverse order.
 */
#include "platform/CurrentHost.h"

namespace platform {

namespace {
Host* installedHost = nullptr;
} // namespace

void setHost(Host* host) { installedHost = host; }
Host* currentHost() { return installedHost; }

ScopedHost::ScopedHost(Host& host) : _previous(installedHost) { installedHost = &host; }
ScopedHost::~ScopedHost() { installedHost = _previous; }

} // namespace platform
