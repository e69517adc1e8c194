/*
 * Looks methods up in a list filled by the provide calls. The four host calls go through record,
 * which finds the entry, notes the call if there is one and returns the entry or null. That
 * pointer becomes the caller's result: true or false, or the stored int or empty.
 */
#include "platform/RecordingHost.h"

#include "platform/HostMethods.h"

#include <ostream>

namespace platform {

std::ostream& operator<<(std::ostream& out, const HostCall& call) {
    out << call.className << '.' << call.method << '(';
    if (const int* number = std::get_if<int>(&call.argument)) {
        out << *number;
    } else if (const std::string* text = std::get_if<std::string>(&call.argument)) {
        out << '"' << *text << '"';
    }
    return out << ')';
}

void RecordingHost::provide(const StaticMethod& method, int answer) {
    // An entry is updated in place, so a method has at most one and find has a single match.
    if (ProvidedMethod* provided = find(method)) {
        provided->answer = answer;
        return;
    }
    _provided.push_back({method.className, method.name, method.signature, answer});
}

void RecordingHost::provideEveryGameMethod() {
    for (const HostMethod& method : methods::ALL) {
        // Uses the default answer 0, which also overwrites answers given before, so set special
        // answers after this.
        provide(method.method);
    }
}

bool RecordingHost::call(const StaticMethod& method) { return record(method, std::monostate{}) != nullptr; }

bool RecordingHost::callWithInt(const StaticMethod& method, int argument) {
    return record(method, argument) != nullptr;
}

bool RecordingHost::callWithString(const StaticMethod& method, const char* argument) {
    // Null is recorded as an empty string, since building a std::string from null is undefined.
    return record(method, std::string(argument != nullptr ? argument : "")) != nullptr;
}

std::optional<int> RecordingHost::queryInt(const StaticMethod& method) {
    if (const ProvidedMethod* provided = record(method, std::monostate{})) {
        return provided->answer;
    }
    return std::nullopt;
}

RecordingHost::ProvidedMethod* RecordingHost::find(const StaticMethod& method) {
    for (ProvidedMethod& provided : _provided) {
        if (method ==
            StaticMethod{provided.className.c_str(), provided.name.c_str(), provided.signature.c_str()}) {
            return &provided;
        }
    }
    return nullptr;
}

RecordingHost::ProvidedMethod* RecordingHost::record(const StaticMethod& method, HostArgument argument) {
    ProvidedMethod* provided = find(method);
    if (provided != nullptr) {
        // The signature is left out, so overloads with equal arguments look alike in the recorded
        // calls.
        _calls.push_back({method.className, method.name, std::move(argument)});
    }
    return provided;
}

} // namespace platform
