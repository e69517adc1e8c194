#pragma once
// Whether the game can read its assets from a folder at all. A game started on a folder it cannot read
// would play a black screen and report success, so the start refuses it; a folder it can read but that
// lacks some of the game's files plays on, each missing file logged with its fallback.

#include <string>

// Empty when `folder` is a folder the game can read; else why not ("does not exist", "is not a folder",
// "cannot be read (Permission denied)").
std::string whyAssetsFolderUnusable(const std::string& folder);
