/*
 * Turns a run's trace into a compact form and back, and describes where two traces part. Shrinking
 * looks at each frame beside the one before it and writes either the whole frame or its changes;
 * expanding parses the lines and applies each set of changes to the frame rebuilt just before.
 * Comparison works on full frames and narrows from the frame to the key to the path inside its
 * value.
 */
#include "tests/desktop/GoldenTrace.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace testsupport {

namespace {

constexpr const char* FRAME = "frame";

// Keys must match in order too. The sizes are compared first because std::equal reads as many
// items of b as a has.
bool sameKeys(const TraceFrame& a, const TraceFrame& b) {
    return a.size() == b.size() &&
           std::equal(a.items().begin(), a.items().end(), b.items().begin(),
                      [](const auto& x, const auto& y) { return x.key() == y.key(); });
}

// `frame` follows `previous` when it is the next frame with the same keys: its line then needs only
// what changed.
bool follows(const TraceFrame& previous, const TraceFrame& frame) {
    // sameKeys comes first: once it holds, a key found in previous is in frame as well, so the
    // lookup below cannot miss. A number that skips, say 7 after 5, gets a whole line, as
    // expanding can only add 1.
    return sameKeys(previous, frame) && previous.contains(FRAME) && previous[FRAME].is_number_unsigned() &&
           frame[FRAME] == previous[FRAME].get<std::uint64_t>() + 1;
}

// Needs two frames with the same keys, as follows() has checked, because previous is const and
// must not be indexed with an absent key. A nested value counts as one: a change inside an object
// writes the whole object.
TraceFrame changes(const TraceFrame& previous, const TraceFrame& frame) {
    TraceFrame changed = TraceFrame::object();
    for (const auto& [key, value] : frame.items()) {
        // The frame number differs between neighbours, but writing it would mark the line as a
        // whole frame.
        if (key != FRAME && previous[key] != value) {
            changed[key] = value;
        }
    }
    return changed;
}

std::string frameName(const TraceFrame& frame, std::size_t index) {
    return frame.contains(FRAME) ? frame[FRAME].dump() : std::to_string(index + 1);
}

std::string valueAt(const TraceFrame& value, const TraceFrame::json_pointer& path) {
    return value.contains(path) ? value.at(path).dump() : "(nothing)";
}

// One key's two values: where inside them they first differ, and what each holds there.
std::string valueDifference(const std::string& key, const TraceFrame& recorded, const TraceFrame& replayed) {
    // The first step of this JSON Patch gives the path. The patch is empty when objects inside
    // differ just in key order, which ordered_json counts as a difference; the empty path then
    // shows both values whole.
    const TraceFrame patch = TraceFrame::diff(recorded, replayed);
    std::string path = patch.empty() ? "" : patch.front()["path"].get<std::string>();
    // A list that grew: the patch appends at "-", which names the first element the recording lacks.
    if (path.ends_with("/-")) {
        // With one element recorded, "/-" becomes "/1", which valueAt finds in the replay but not
        // in the recording.
        path.resize(path.size() - 2);
        path += "/" + std::to_string(recorded.at(TraceFrame::json_pointer(path)).size());
    }
    std::string where = "key \"" + key + "\"";
    if (!path.empty()) {
        where += " at " + key + path;
    }
    const TraceFrame::json_pointer pointer(path);
    return where + ": recorded " + valueAt(recorded, pointer) + ", replayed " + valueAt(replayed, pointer);
}

std::string keyList(const TraceFrame& frame) {
    std::string keys;
    for (const auto& item : frame.items()) {
        keys += (keys.empty() ? "" : ", ") + item.key();
    }
    return keys;
}

std::string frameDifference(const TraceFrame& recorded, const TraceFrame& replayed) {
    for (const auto& [key, value] : recorded.items()) {
        if (!replayed.contains(key)) {
            return "key \"" + key + "\": recorded " + value.dump() + ", replayed (no such key)";
        }
        if (replayed[key] != value) {
            return valueDifference(key, value, replayed[key]);
        }
    }
    for (const auto& [key, value] : replayed.items()) {
        if (!recorded.contains(key)) {
            return "key \"" + key + "\": recorded (no such key), replayed " + value.dump();
        }
    }
    // For frames that differ, this is reached when both hold the same keys with equal values, so
    // order is all that is left.
    return "the keys come in another order: recorded " + keyList(recorded) + "; replayed " +
           keyList(replayed);
}

} // namespace

std::optional<std::vector<TraceFrame>> parseTrace(const std::string& text, std::string& error) {
    std::vector<TraceFrame> lines;
    std::istringstream in(text);
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // With exceptions off, bad JSON gives a discarded value, which is not an object either, so
        // one check catches both. A blank line fails it too.
        TraceFrame parsed = TraceFrame::parse(line, nullptr, false);
        if (!parsed.is_object()) {
            error = "line " + std::to_string(number) + " is not a JSON object: " + line;
            return std::nullopt;
        }
        lines.push_back(std::move(parsed));
    }
    return lines;
}

std::string keepTrace(const std::vector<TraceFrame>& frames) {
    std::string kept;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The comparison uses the full frame before, not the line written for it, so a value that
        // changes back is written again.
        const bool delta = i > 0 && follows(frames[i - 1], frames[i]);
        kept += (delta ? changes(frames[i - 1], frames[i]) : frames[i]).dump() + '\n';
    }
    return kept;
}

std::optional<std::vector<TraceFrame>> expandTrace(const std::string& kept, std::string& error) {
    std::optional<std::vector<TraceFrame>> lines = parseTrace(kept, error);
    if (!lines) {
        return std::nullopt;
    }
    std::vector<TraceFrame> frames;
    frames.reserve(lines->size());
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const TraceFrame& line = (*lines)[i];
        if (line.contains(FRAME)) {
            frames.push_back(line);
            continue;
        }
        // Every entry in frames has the key, as whole lines bring it and rebuilt frames copy it;
        // its type still needs checking before 1 is added.
        if (frames.empty() || !frames.back()[FRAME].is_number_unsigned()) {
            error = "line " + std::to_string(i + 1) + " holds changes but follows no whole frame";
            return std::nullopt;
        }
        // Starting from a copy keeps the key order, because assigning to an existing key leaves it
        // in its place.
        TraceFrame frame = frames.back();
        frame[FRAME] = frame[FRAME].get<std::uint64_t>() + 1;
        for (const auto& [key, value] : line.items()) {
            if (!frame.contains(key)) {
                error = "line " + std::to_string(i + 1) + " changes \"" + key +
                        "\", not a key of the frame before";
                return std::nullopt;
            }
            frame[key] = value;
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

std::string firstDifference(const std::vector<TraceFrame>& recorded,
                            const std::vector<TraceFrame>& replayed) {
    const std::size_t common = std::min(recorded.size(), replayed.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (recorded[i] != replayed[i]) {
            return "frame " + frameName(recorded[i], i) + ", " + frameDifference(recorded[i], replayed[i]);
        }
    }
    // Lengths count only once the shared part agrees, so a replay that departs early is reported
    // at that frame.
    if (recorded.size() != replayed.size()) {
        return "the recording has " + std::to_string(recorded.size()) + " frames, the replay " +
               std::to_string(replayed.size());
    }
    return {};
}

} // namespace testsupport
