#pragma once
// What the game needs of the application that embeds it: static methods of the host's classes, looked up
// by class, name and signature at the moment of the call. A host that lacks a method says so and nothing
// is called; what the game does then is decided by the caller (see CommonUtils).

#include <optional>
#include <string_view>

namespace platform {

// A static method of a host class, named the way the Java native interface names it
// ("com/brelcove/tavoline/QZNActivity", "info", "(I)V").
struct StaticMethod {
    const char* className;
    const char* name;
    const char* signature;
};

inline bool operator==(const StaticMethod& left, const StaticMethod& right) {
    return std::string_view(left.className) == right.className && std::string_view(left.name) == right.name &&
           std::string_view(left.signature) == right.signature;
}

class Host {
public:
    virtual ~Host() = default;

    // Each call returns false, having called nothing, when the host has no such method.
    virtual bool call(const StaticMethod& method) = 0;
    virtual bool callWithInt(const StaticMethod& method, int argument) = 0;
    virtual bool callWithString(const StaticMethod& method, const char* argument) = 0;
    // The method's answer; empty when the host has no such method.
    virtual std::optional<int> queryInt(const StaticMethod& method) = 0;
};

} // namespace platform
