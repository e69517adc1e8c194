#pragma once
// A host for tests: each method is missing until provided, a provided query answers the int it was given,
// and every call that reaches a provided method is recorded in order.

#include "platform/Host.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// No argument, an int, or a string.
using HostArgument = std::variant<std::monostate, int, std::string>;

struct HostCall {
    std::string className;
    std::string method;
    HostArgument argument;

    bool operator==(const HostCall&) const = default;
};

// Test frameworks print mismatching calls with this.
std::ostream& operator<<(std::ostream& out, const HostCall& call);

class RecordingHost final : public Host {
public:
    // Makes the method present; a query of it answers `answer`. Providing it again changes the answer.
    void provide(const StaticMethod& method, int answer = 0);
    // Every method the game calls, each query answering 0.
    void provideEveryGameMethod();

    const std::vector<HostCall>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    bool call(const StaticMethod& method) override;
    bool callWithInt(const StaticMethod& method, int argument) override;
    bool callWithString(const StaticMethod& method, const char* argument) override;
    std::optional<int> queryInt(const StaticMethod& method) override;

private:
    struct ProvidedMethod {
        std::string className;
        std::string name;
        std::string signature;
        int answer;
    };

    ProvidedMethod* find(const StaticMethod& method);
    // Records the call when the method is provided; null when it is missing.
    ProvidedMethod* record(const StaticMethod& method, HostArgument argument);

    std::vector<ProvidedMethod> _provided;
    std::vector<HostCall> _calls;
};

} // namespace platform
