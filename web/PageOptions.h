#pragma once
// The page's URL parameters are the runner's options, so a link says what a command line says:
// "?seed=1&start=run&frames=120&trace=-" reads as "--seed 1 --start run --frames 120 --trace -", and the
// host's answers "?open-day=20300101" as "--open-day=20300101". A page takes only what means something
// in a browser: frames (the page holds that frame), seed, date, time, start, trace (only "-": the
// console), open-day, package-type and show-agreement; and replay (any value, or none), which plays the
// replay file the player opens as the page starts (web/shell.html puts it at OPENED_REPLAY).

#include "desktop/RunnerOptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace web {

// Where the page puts the replay file the player opened.
inline constexpr const char* OPENED_REPLAY = "/opened.replay";

// The options of `query`, the URL's part after '?' (may be empty), with its %XX and '+' decoded; nothing,
// with `error` saying why, when a parameter is unknown, not for a page, or has a bad value.
std::optional<desktop::RunnerOptions> optionsFromQuery(std::string_view query, std::string& error);

} // namespace web
