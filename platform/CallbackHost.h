#pragma once
// A host given as C functions (platform/EmbeddingHost.h): each host method the game calls maps to one
// member of the TavolineHost it was made from, and a null member, or a method the game does not call,
// counts as missing.

#include "platform/EmbeddingHost.h"
#include "platform/Host.h"

namespace platform {

class CallbackHost final : public Host {
public:
    explicit CallbackHost(const TavolineHost& functions);

    bool call(const StaticMethod& method) override;
    bool callWithInt(const StaticMethod& method, int argument) override;
    bool callWithString(const StaticMethod& method, const char* argument) override;
    std::optional<int> queryInt(const StaticMethod& method) override;

private:
    TavolineHost _functions;
};

} // namespace platform
