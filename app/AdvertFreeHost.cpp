/*
 * Passes calls on to the host found at construction, except the advert call, which is answered
 * here; with no host behind it, the other calls return false and a query returns no value.
 */
#include "app/AdvertFreeHost.h"

#include "platform/HostMethods.h"

// _host is declared first, so it is read before _installed puts this object in place; otherwise
// forwarded calls would come back here endlessly.
AdvertFreeHost::AdvertFreeHost() : _host(platform::currentHost()), _installed(*this) {}

AdvertFreeHost::~AdvertFreeHost() = default;

bool AdvertFreeHost::call(const platform::StaticMethod& method) {
    return _host != nullptr && _host->call(method);
}

bool AdvertFreeHost::callWithInt(const platform::StaticMethod& method, int argument) {
    if (method == platform::methods::SHOW_AD.method) {
        return true;
    }
    return _host != nullptr && _host->callWithInt(method, argument);
}

bool AdvertFreeHost::callWithString(const platform::StaticMethod& method, const char* argument) {
    return _host != nullptr && _host->callWithString(method, argument);
}

std::optional<int> AdvertFreeHost::queryInt(const platform::StaticMethod& method) {
    return _host != nullptr ? _host->queryInt(method) : std::nullopt;
}
