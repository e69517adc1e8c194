#pragma once
// Which runs this build plays the same: a replay plays again to the byte only on a build whose game
// rules and baked assets are those it was recorded with. The run identity hashes the two: the digest of
// the run's sources (compiled in, packaging/WriteRunSources.cmake) and the assets' run digest
// ("run-digest.txt", written by the baker beside the assets). A change to docs, tests or tools changes
// neither, so it leaves every replay playable; one changed game constant refuses them all.

#include <string>

// The run's sources' digest, sixteen hex digits; written at each build.
const char* runSourcesDigest();

namespace RunIdentity {

inline constexpr const char* ASSETS_DIGEST_FILE = "run-digest.txt";

// Reads the assets' run digest from the assets folder the game reads now: a game does as it starts, so
// assets changed between two games are read anew. Assets without one (one log line) count as assets of
// their own.
void readAssetsDigest();
// Sixteen hex digits for this build and the assets folder the game reads (its digest read first when it
// has not been).
std::string current();

} // namespace RunIdentity
