/*
 * Each noted thing becomes a short text under its name, and text() runs one 64-bit FNV-1a hash
 * through them in the map's sorted order, which is what removes the order the jobs finished in.
 */
#include "tools/baker/RunDigest.h"

#include <cstdint>
#include <cstdio>

namespace baker {

namespace {
std::uint64_t fnv1a(const std::string& bytes, std::uint64_t hash = 0xcbf29ce484222325ull) {
    for (char byte : bytes) {
        // Without the cast, a signed char above 127 would extend its sign and change the hash's
        // upper bits too.
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3ull;
    }
    return hash;
}
} // namespace

void RunDigest::note(const std::string& name, std::string what) {
    const std::lock_guard lock(_mutex);
    // Noting a name again replaces its earlier note.
    _notes[name] = std::move(what);
}

void RunDigest::noteBytes(const std::string& name, const std::string& bytes) {
    note(name, "bytes " + std::to_string(bytes.size()) + " " + std::to_string(fnv1a(bytes)));
}

void RunDigest::notePicture(const std::string& name, int width, int height) {
    note(name, "picture " + std::to_string(width) + "x" + std::to_string(height));
}

std::string RunDigest::text() const {
    const std::lock_guard lock(_mutex);
    std::uint64_t hash = fnv1a("");
    for (const auto& [name, what] : _notes) {
        hash = fnv1a(name + "\t" + what + "\n", hash);
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(hex) + "\n";
}

} // namespace baker
