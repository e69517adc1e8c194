#pragma once
// The HUD's and the in-run dialogs' pictures, sounds and UI description files, written into a folder next
// to the run's assets: plain stand-ins with the names and tags the game asks for. The dialog layouts put
// their panel in the middle of the design size and give every button a known centre, so tests can press
// them with a touch.

#include "tests/support/RunAssets.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

struct HudAssetSizes {
    static constexpr int PAUSE_BUTTON = 60;
    static constexpr int CALL_BOOK_WIDTH = 80;
    static constexpr int CALL_BOOK_HEIGHT = 70;
    static constexpr int PROGRESS_WIDTH = 300;
    static constexpr int PROGRESS_HEIGHT = 20;
    static constexpr int BOSS_FRAME_WIDTH = 400;
    static constexpr int BOSS_FRAME_HEIGHT = 40;
    // 40 less than the frame, so a fill centred in the frame leaves 20 on either side.
    static constexpr int BOSS_FILL_WIDTH = 360;
    static constexpr int DRAGON_FACE = 60;
    static constexpr int BUTTON_WIDTH = 120;
    static constexpr int BUTTON_HEIGHT = 40;
};

// Where the dialog layouts below put each button's centre, in design units on a 960-wide screen.
struct DialogButtonAt {
    // The panel's left edge plus the x that dialogButton writes, 280 + 200; change them together.
    static constexpr float X = 480;
    // Centres are 70 apart and buttons 40 high, so neighbours never overlap: the first spans 320
    // to 360, the second 250 to 290.
    static constexpr float FIRST_Y = 340;
    static constexpr float SECOND_Y = 270;
    static constexpr float THIRD_Y = 200;
};

// Takes y in screen units and stores it relative to the panel's bottom edge: FIRST_Y 340 becomes
// 340 - 120 = 220.
inline std::string dialogButton(int tag, float y) {
    // The panel is 400 x 300 with its centre at (480, 270): its bottom-left corner is at (280, 120).
    return R"({"kind": "button", "tag": )" + std::to_string(tag) +
           R"(, "normal": "ui/button.png", "position": [200, )" + std::to_string(y - 120) + "]}";
}

// `more` adds fields: a position, say.
inline std::string dialogText(int tag, const std::string& more = "") {
    return R"({"kind": "text", "tag": )" + std::to_string(tag) +
           R"(, "text": "0", "charMap": "gameIcon/01234567890_03.png", "glyphSize": [14, 22], "firstChar": "0")" +
           more + "}";
}

// The children argument is the inside of a JSON array: objects joined by commas, without outer
// brackets or a trailing comma, or the layout does not parse. An empty string gives an empty
// array. The panel states no size, so its 400 x 300 comes from ui/panel.png; resizing that picture
// would shift the corner dialogButton subtracts.
inline std::string dialogLayout(int panelTag, const std::string& children) {
    return R"({"format": "tavoline-ui", "version": 1, "root": {"kind": "panel", "tag": 0, "size": [960, 540],
        "children": [{"kind": "image", "tag": )" +
           std::to_string(panelTag) + R"(, "image": "ui/panel.png", "position": [480, 270], "children": [)" +
           children + "]}]}}";
}

inline void writeHudAssets(const std::filesystem::path& folder) {
    using S = HudAssetSizes;
    const std::vector<StandInPicture> pictures = {
        {"gameIcon/5_03.png", S::PAUSE_BUTTON, S::PAUSE_BUTTON},
        {"gameIcon/4_03.png", S::PAUSE_BUTTON, S::PAUSE_BUTTON},
        {"gameIcon/muban_03.png", 200, 50},
        {"gameIcon/score.png", 140, 22},
        {"faguanshu_03.png", S::CALL_BOOK_WIDTH, S::CALL_BOOK_HEIGHT},
        {"gameIcon/3_03.png", 30, 30},
        {"gameIcon/6_03.png", S::PROGRESS_WIDTH, S::PROGRESS_HEIGHT},
        {"gameIcon/7_03.png", S::PROGRESS_WIDTH, S::PROGRESS_HEIGHT},
        {"gameIcon/8_03.png", 20, 20},
        {"gameIcon/fish.png", 40, 30},
        {"gameIcon/fuhao_06.png", 19, 19},
        {"gameIcon/xuedi_03.png", S::BOSS_FRAME_WIDTH, S::BOSS_FRAME_HEIGHT},
        {"gameIcon/xue_03.png", S::BOSS_FILL_WIDTH, 20},
        {"gameIcon/hpLost.png", S::BOSS_FILL_WIDTH, S::BOSS_FRAME_HEIGHT},
        {"gameIcon/xiyiHead.png", 50, 50},
        {"gameIcon/dragonHead.png", S::DRAGON_FACE, S::DRAGON_FACE},
        {"gameIcon/princessHead.png", 70, 70},
        {"gameIcon/time.png", 200, 40},
        {"gameIcon/timeNum.png", 140, 22},
        {"gameIcon/archiveStartGame.png", 200, 80},
        {"gameIcon/archiveLogin.png", 200, 80},
        {"gameIcon/archiveNewRecord.png", 200, 80},
        {"gameIcon/archive500.png", 200, 80},
        {"gameIcon/archive1000.png", 200, 80},
        {"gameIcon/archive2500.png", 200, 80},
        {"gameIcon/archive5000.png", 200, 80},
        {"gameIcon/archive7500.png", 200, 80},
        {"gameIcon/archive10000.png", 200, 80},
        {"ui/panel.png", 400, 300},
        {"ui/button.png", S::BUTTON_WIDTH, S::BUTTON_HEIGHT},
        {"ui/use_feather.png", 100, 30},
        {"ui/buy_feather.png", 100, 30},
        {"ui/feather_badge.png", 30, 30},
        {"ui/task_radio_1.png", 20, 20},
        {"ui/task_radio_2.png", 20, 20},
        {"ui/task_0.png", 200, 30},
        {"ui/task_7.png", 200, 30},
        {"ui/task_15.png", 200, 30},
        {"ui/task_bar.png", 200, 10},
        {"padHelp.png", 600, 400},
    };
    writePictures(folder, pictures);
    writeSounds(folder, {"nocoin.mp3", "die.ogg"});

    using B = DialogButtonAt;
    std::ofstream(folder / "PauseUI.json")
        << dialogLayout(1, dialogButton(901, B::FIRST_Y) + "," + dialogButton(902, B::SECOND_Y) + "," +
                               dialogButton(903, B::THIRD_Y));
    std::ofstream(folder / "reviveLayer.json") << dialogLayout(
        38, dialogButton(921, B::FIRST_Y) + "," + dialogButton(922, B::SECOND_Y) + "," +
                R"({"kind": "image", "tag": 923, "image": "ui/buy_feather.png"},)" +
                R"({"kind": "image", "tag": 313, "image": "ui/feather_badge.png", "children": [)" +
                // Off the badge's centre, as a badge with an icon beside its count has it.
                dialogText(314, R"(, "position": [20, 15])") + "]}," + dialogText(302));
    std::ofstream(folder / "OverUI.json")
        << dialogLayout(1, dialogButton(202, B::FIRST_Y) + "," + dialogButton(918, B::SECOND_Y) + "," +
                               dialogButton(203, B::THIRD_Y) + "," + dialogText(911) + "," +
                               R"({"kind": "panel", "tag": 3, "size": [200, 40], "children": [)" +
                               dialogText(912) + "," + dialogText(913) + "]}," + dialogText(302) + "," +
                               R"({"kind": "loadingBar", "tag": 914, "bar": "ui/task_bar.png"},)" +
                               R"({"kind": "image", "tag": 915, "image": "ui/task_radio_2.png"},)" +
                               R"({"kind": "image", "tag": 916, "image": "ui/task_0.png"})");
}

} // namespace testsupport
