#pragma once
// The one host of the process. The embedder installs it before the game starts and keeps it alive while
// it is installed; with none installed every host method counts as missing.

#include "platform/Host.h"

namespace platform {

// Borrows the host; null uninstalls it.
void setHost(Host* host);
Host* currentHost();

// Installs a host for the length of a scope (a test, a run) and puts the previous one back.
class ScopedHost {
public:
    explicit ScopedHost(Host& host);
    ~ScopedHost();
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

private:
    Host* _previous;
};

} // namespace platform
