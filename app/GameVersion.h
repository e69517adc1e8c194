#pragma once
// Which game this program is. The version is the release's, set in one place (the project's version in the
// root CMakeLists.txt) and shown by --version, the package and its metainfo. The build identity also names
// the source revision the program was built from, so a recorded run can tell whether this build is the one
// that played it.

// "0.1.0".
const char* gameVersion();
// The version and, for a build from a git checkout, the revision: "0.1.0+52a4f09c1d2e", ending in
// ".modified" when the checkout had changes that were not committed.
const char* buildIdentity();
