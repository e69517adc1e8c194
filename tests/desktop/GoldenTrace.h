#pragma once
// A recorded headless trace as tests/desktop/golden/ keeps it: one JSON line a frame, but a line holds
// only the keys whose value changed since the frame before. A line with "frame" holds every key: the
// first frame, and any frame whose keys are not the keys of the frame before (a change of scene). The
// kept trace stays small, a re-recording shows in review as the lines of the frames it changed, and the
// expanded trace still has every key of every frame to compare.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Key order is part of a frame: the trace writes its keys in a fixed order.
using TraceFrame = nlohmann::ordered_json;

// The frames of a trace as the runner writes it; nothing, with `error` naming the line, when a line is not
// a JSON object.
std::optional<std::vector<TraceFrame>> parseTrace(const std::string& text, std::string& error);

// The kept form of `frames`, a line for each.
std::string keepTrace(const std::vector<TraceFrame>& frames);
// The frames of a kept trace; nothing, with `error` naming the line, when it is not one.
std::optional<std::vector<TraceFrame>> expandTrace(const std::string& kept, std::string& error);

// Where `replayed` first departs from `recorded`: the frame, the key (with the path inside its value
// when it is an object or a list) and both values. Empty when they are the same.
std::string firstDifference(const std::vector<TraceFrame>& recorded, const std::vector<TraceFrame>& replayed);

} // namespace testsupport
