#pragma once
// The rank-list screen, reached from the settings panel: "RankListUI.json" over the shared frame, moved
// right by the extra visible width, with the saved score list in a list view: best first, one row a run
// with its place and score. With no run finished yet the list is empty and a hint says so.
//
// A row whose run left a sound replay of this build (data/ReplayShelf.h) has a Watch button: a tap, or
// the focus keys, play it (ReplayWatching). A replay that cannot play is named in one log line, saying
// why (another build's, of a newer format, truncated, damaged), and its row shows without the button.

#include "data/Replay.h"
#include "frontend/BaseUIScene.h"

#include <optional>
#include <string>
#include <vector>

class RankListUI : public BaseUIScene {
public:
    static RankListUI* create();
    // Fails only when the frame fails; a layout without its rows panel or hint leaves them out (logged).
    bool init() override;

    static constexpr const char* LAYOUT_FILE = "RankListUI.json";
    // The panel the list view fills, and the hint shown while the list is empty.
    static constexpr int ROWS_PANEL_TAG = 801;
    static constexpr int EMPTY_HINT_TAG = 802;
    static constexpr const char* ROW_PICTURE = "ui/rank/rank_row.png";
    static constexpr const char* DIGITS = "ui/digits/gold.png";
    static constexpr int DIGIT_WIDTH = 20;
    static constexpr int DIGIT_HEIGHT = 30;
    // Ten rows fill the rows panel, this far apart.
    static constexpr float ROW_MARGIN = 2;
    static constexpr int ROWS_SHOWN = 10;
    static constexpr const char* WATCH_PICTURE = "ui/rank/watch.png";
    static constexpr const char* WATCH_PRESSED_PICTURE = "ui/rank/watch_pressed.png";
    // A Watch button's tag is this plus the row's place (1 for the best).
    static constexpr int WATCH_TAG_BASE = 810;
    static constexpr float WATCH_X = 150;

    // Plays the replay of the row at `place` (1 for the best) if it still checks out.
    void watchBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);

protected:
    ~RankListUI() override = default;

private:
    void addRows(eng::ui::Widget* layout);
    eng::ui::Widget* makeRow(int place, const std::string& score, bool watchable, eng::Size size);
    // The replay of the entry at `index` of scoreArray when it can play; nothing (logged) when not.
    std::optional<Replay> replayOf(std::size_t index) const;

    // The saved entries, lowest score first, as they were when the screen was built, and the files of
    // their replays (empty for an entry without one).
    std::vector<std::string> scoreArray;
    std::vector<std::string> replayFiles;
};
