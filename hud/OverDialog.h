#pragma once
// The result dialog at the end of a run, from "OverUI.json": best score, the run's score and coins, the
// coins owned and a task line; its buttons lead to the shop, a new run or the cover.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/widgets/ImageView.h"

class OverDialog : public eng::Layer {
public:
    static OverDialog* create();
    // Loads the layout and wires its three buttons; fails only when the layer cannot initialise.
    bool init() override;

    // Fills the dialog before the session shows it; `extra` is not read.
    void setResultData(int bestScore, int gameScore, int gameGold, int coins, int currentTask,
                       bool isTaskFinished, int extra);
    // On a touch that ends on a button: shop (202), play again (918) or home (203).
    void overDialogBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // Whether its file gave it any of its buttons, each of which leaves it.
    bool hasWayOut() const { return _hasWayOut; }

    static const char* const TASK_MESSAGE_IMG_NAME_FORMAT;
    static const char* const TASK_FINISHED_RADIO_IMG;
    static const char* const TASK_UNFINISHED_RADIO_IMG;

    static constexpr const char* LAYOUT_FILE = "OverUI.json";
    static constexpr int PANEL_TAG = 1;
    static constexpr int SHOP_TAG = 202;
    static constexpr int PLAY_AGAIN_TAG = 918;
    static constexpr int HOME_TAG = 203;
    static constexpr int BEST_SCORE_TAG = 911;
    static constexpr int GAME_SCORE_TAG = 912;
    static constexpr int GAME_GOLD_TAG = 913;
    static constexpr int COINS_TAG = 302;
    static constexpr int TASK_BAR_TAG = 914;
    static constexpr int TASK_RADIO_TAG = 915;
    static constexpr int TASK_MESSAGE_TAG = 916;
    // The number of tasks a full task bar stands for.
    static constexpr int TASK_COUNT = 15;

protected:
    ~OverDialog() override = default;

private:
    void showNumber(int tag, int value);
    void showPicture(int tag, const std::string& file);

    eng::RefPtr<eng::ui::ImageView> overPanel;
    bool _hasWayOut = false;
};
