/*
 * Builds the help entries for the controls by walking through the player actions in numeric order
 * and collecting the labels bound to each from the key table and the pad table. Neighbouring
 * actions described by the same words gather in one line. Each line that has a label then becomes
 * an entry, labels on the left and words on the right.
 */
#include "desktop/ControlsUsage.h"

#include "desktop/PlayerControls.h"

#include <algorithm>
#include <string_view>

namespace desktop {

namespace {

// Every action has its words, or the build fails: a key or a button that does something is always listed.
// The four focus moves share theirs, and so one line.
std::string_view meaningOf(PlayerAction action) {
    switch (action) {
    case PlayerAction::JUMP:
        return "jump (twice in the air: the double jump)";
    case PlayerAction::FOCUS_LEFT:
    case PlayerAction::FOCUS_RIGHT:
    case PlayerAction::FOCUS_UP:
    case PlayerAction::FOCUS_DOWN:
        return "move the focus frame over the buttons of a screen or a dialog (a pad's left stick too); in a "
               "run, up jumps";
    case PlayerAction::PRESS:
        return "press the framed button; in a run, jump";
    case PlayerAction::CALL_BOOK:
        return "send the call book";
    case PlayerAction::PAUSE:
        return "pause the run, and resume it";
    case PlayerAction::PAUSE_OR_HELP:
        return "in a run, pause and resume; elsewhere, the pad help on the cover";
    case PlayerAction::SOUND:
        return "sound on and off, music and effects, kept with the saved sound setting";
    case PlayerAction::HELP:
        return "the pad help on the cover";
    case PlayerAction::BACK:
        return "the back key: on the cover it closes the settings panel where it is open, else leaves the "
               "game; over the pad help or a host's page it closes it";
    case PlayerAction::LEAVE_FULL_SCREEN_OR_BACK:
        return "in full screen, back to the window; in a window, the back key";
    case PlayerAction::FULL_SCREEN:
        return "full screen at the desktop's resolution, and back";
    case PlayerAction::SCREENSHOT:
        return "a screenshot into the data folder, named by the date and time";
    }
    return {};
}

// The labels of the table's rows that do `action`, each once.
template <class Code, std::size_t N>
void addLabels(std::vector<std::string>& labels, const Binding<Code> (&table)[N], PlayerAction action) {
    for (const Binding<Code>& row : table) {
        // The list may already hold labels from an earlier action of the same line, so a label
        // bound to two of the focus moves still appears once.
        if (row.action == action && std::find(labels.begin(), labels.end(), row.label) == labels.end()) {
            labels.emplace_back(row.label);
        }
    }
}

std::string joined(const std::vector<std::string>& labels) {
    std::string text;
    for (const std::string& label : labels) {
        text += (text.empty() ? "" : ", ") + label;
    }
    return text;
}

struct Line {
    std::string_view meaning;
    std::vector<std::string> keys;
    std::vector<std::string> pad;
};

} // namespace

UsageEntries controlsUsage() {
    std::vector<Line> lines;
    // SCREENSHOT has to stay the action with the highest value: one numbered after it would never
    // be visited and so would be missing from the help.
    for (int value = 0; value <= static_cast<int>(PlayerAction::SCREENSHOT); ++value) {
        const auto action = static_cast<PlayerAction>(value);
        // Only the latest line is compared, by its text, so actions share a line only when their
        // values follow one another. A different action between two focus moves would split them
        // into two lines with the same words.
        if (lines.empty() || lines.back().meaning != meaningOf(action)) {
            lines.push_back({meaningOf(action), {}, {}});
        }
        addLabels(lines.back().keys, WINDOW_KEYS, action);
        addLabels(lines.back().pad, PAD_BUTTONS, action);
    }
    UsageEntries entries;
    for (const Line& line : lines) {
        std::string left = joined(line.keys);
        // Keys A and B with pad button X give "A, B; pad X"; with no key the text is "pad X".
        if (!line.pad.empty()) {
            left += (left.empty() ? "pad " : "; pad ") + joined(line.pad);
        }
        // An action bound in neither table has no label to show, so its line is dropped.
        if (!left.empty()) {
            entries.push_back({left, std::string(line.meaning)});
        }
    }
    return entries;
}

} // namespace desktop
