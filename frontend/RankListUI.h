#pragma once
// The rank-list screen, reached from the settings panel: "RankListUI.json" over the shared frame, moved
// right by the extra visible width, with the saved score list in a list view: best first, one row a run
// with its place and score. With no run finished yet the list is empty and a hint says so.

#include "frontend/BaseUIScene.h"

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

protected:
    ~RankListUI() override = default;

private:
    void addRows(eng::ui::Widget* layout);
    eng::ui::Widget* makeRow(int place, const std::string& score, eng::Size size);

    // The saved entries, lowest score first, as they were when the screen was built.
    std::vector<std::string> scoreArray;
};
