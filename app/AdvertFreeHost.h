#pragma once
// The host while a replay plays: every call goes on to the host that was installed, but the game's
// moments for an advert (platform/AdvertCode.h) do not: a watched run is not played, and a host counts
// what it is told. The call counts as made, so the game logs no missing method for it.

#include "platform/CurrentHost.h"
#include "platform/Host.h"

class AdvertFreeHost : public platform::Host {
public:
    // Stands in for the host installed now, and puts it back when it goes.
    AdvertFreeHost();
    ~AdvertFreeHost() override;
    AdvertFreeHost(const AdvertFreeHost&) = delete;
    AdvertFreeHost& operator=(const AdvertFreeHost&) = delete;

    bool call(const platform::StaticMethod& method) override;
    bool callWithInt(const platform::StaticMethod& method, int argument) override;
    bool callWithString(const platform::StaticMethod& method, const char* argument) override;
    std::optional<int> queryInt(const platform::StaticMethod& method) override;

private:
    platform::Host* _host;
    platform::ScopedHost _installed;
};
