#pragma once
// Replacing a file so that a crash or power cut at any moment leaves either the old or the new content on
// disk, never a torn, empty or missing file: the bytes go to a temporary file in the same folder, which is
// synced, closed and renamed over the old one, and then the folder itself is synced so the rename lasts.

#include <string>
#include <string_view>

namespace eng {

// The temporary file the replacement writes first: "<path>.tmp". A stale one left by a crash is harmless
// (it is never read) and is overwritten by the next replacement.
std::string temporaryPathFor(const std::string& path);

// Writes bytes to path atomically. On failure returns false, removes the temporary file, leaves the old
// file as it was and puts a short description of the failed step in whyFailed.
bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& whyFailed);

} // namespace eng
