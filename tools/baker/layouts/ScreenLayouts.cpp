#include "tools/baker/layouts/ScreenLayouts.h"

#include <set>

namespace baker {

namespace {

using layout::Widget;
using namespace ui;

const float DESIGN_WIDTH = 960;
const float DESIGN_HEIGHT = 540;
// Dialogs are moved right by the extra visible width; their backdrop reaches far enough left to cover it.
const float BACKDROP_REACH = 320;
const Color BACKDROP = {24, 12, 40, 150};
const Color SETTINGS_STRIP = {43, 30, 58, 170};

Widget screenRoot() { return Widget::panel("root", 0, DESIGN_WIDTH, DESIGN_HEIGHT); }

Widget dialogRoot() {
    return screenRoot().child(Widget::panel("backdrop", -1, DESIGN_WIDTH + 2 * BACKDROP_REACH, DESIGN_HEIGHT)
                                  .at(-BACKDROP_REACH, 0)
                                  .fill(BACKDROP));
}

Widget centered(Widget widget) { return std::move(widget.at(DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2)); }

// A word label ending at x, and the number it names starting just right of it.
Widget label(const LabelArt& art, float rightX, float y) {
    return std::move(Widget::image(art.words, -1, art.name).anchor(1, 0.5f).at(rightX, y));
}

Widget number(std::string name, int tag, float leftX, float y) {
    return std::move(Widget::text(std::move(name), tag, "0", DIALOG_DIGITS).anchor(0, 0.5f).at(leftX, y));
}

// Back, settings, and the settings strip with help, rank and the two sound switches. The strip opens on the
// top row, to the left of the settings button, where it covers nothing of the screens' own (the cover's
// title, the shop's panel). Both follow the screen's right edge; on a screen too narrow for the strip
// between the back button and the settings button (4:3, 720 units wide) the frame shrinks it to fit.
Widget backgroundFrame() {
    const float strip = 58;
    const float width = 530;
    const float settingsX = 878;
    const float rowY = 497;
    const float gap = 10;
    Widget settings = Widget::panel("settings panel", 111, width, strip)
                          .at(settingsX - SETTINGS_BUTTON.width / 2.0f - gap - width, rowY - strip / 2)
                          .fill(SETTINGS_STRIP)
                          .hidden();
    settings.child(Widget::button("help", 103, HELP_BUTTON).at(70, strip / 2))
        .child(Widget::button("rank", 108, RANK_BUTTON).at(200, strip / 2))
        .child(Widget::button("sound off", 104, SOUND_OFF_BUTTON).at(330, strip / 2))
        .child(Widget::button("sound on", 105, SOUND_ON_BUTTON).at(460, strip / 2));
    return screenRoot()
        .child(Widget::button("back", 101, BACK_BUTTON).at(80, rowY))
        .child(Widget::button("settings", 102, SETTINGS_BUTTON).at(settingsX, rowY))
        .child(std::move(settings));
}

// The big start button, the exit button and the host's buttons are placed by the cover's code; the layout
// keeps clear of them: the middle of the screen, the bottom-left corner and the right edge. The cover
// centres the layout on the visible width, so on a 4:3 screen its outer 120 units on each side lie off
// the screen: the shop button still keeps clear of the exit button there.
Widget cover() {
    const float buttonRowY = 64;
    const float shopX = 320;
    return screenRoot()
        .child(Widget::image("title", -1, COVER_TITLE).at(DESIGN_WIDTH / 2, 385))
        .child(Widget::button("shop", 202, COVER_SHOP_BUTTON).at(shopX, buttonRowY))
        // The cover moves the small start button next to the shop button; it starts where it will stay.
        .child(Widget::button("story", 201, STORY_BUTTON)
                   .at(shopX + 1.5f * COVER_SHOP_BUTTON.width, buttonRowY)
                   .scale(0.8f));
}

Widget pauseDialog() {
    Widget panel = Widget::image("panel", 1, PAUSE_PANEL);
    const float x = PAUSE_PANEL.width / 2.0f;
    panel.child(Widget::button("resume", 901, RESUME_BUTTON).at(x, 225))
        .child(Widget::button("restart", 902, RESTART_BUTTON).at(x, 150))
        .child(Widget::button("home", 903, HOME_BUTTON).at(x, 75));
    return dialogRoot().child(centered(std::move(panel)));
}

// Give up opens the result dialog, whose buttons all leave the run along its bottom: the panel stands a
// little above the middle and give up high enough in it that a quick second tap on it finds no button.
Widget reviveDialog() {
    Widget panel = Widget::image("panel", 38, REVIVE_PANEL);
    const float x = REVIVE_PANEL.width / 2.0f;
    const float reviveY = 142;
    Widget badge = Widget::image("feather badge", 313, FEATHER_BADGE)
                       .sized(FEATHER_BADGE_WIDTH, FEATHER_BADGE_HEIGHT)
                       .at(398, reviveY)
                       .hidden();
    badge.child(Widget::text("feathers", 314, "0", DIALOG_DIGITS)
                    .anchor(0, 0.5f)
                    .at(FEATHER_BADGE_HEIGHT, FEATHER_BADGE_HEIGHT / 2.0f)
                    .scale(0.8f));
    panel.child(label(COINS_LABEL, x - 10, 267))
        .child(number("coins", 302, x + 10, 267))
        .child(Widget::image("revive caption", 923, "ui/buy_feather.png").at(x, 213))
        .child(Widget::button("revive", 921, REVIVE_BUTTON).at(215, reviveY))
        .child(std::move(badge))
        .child(Widget::button("give up", 922, GIVE_UP_BUTTON).at(x, 65));
    return dialogRoot().child(std::move(panel.at(DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2 + 30)));
}

Widget resultDialog() {
    const float labelX = 260;
    const float numberX = 280;
    Widget panel = Widget::image("panel", 1, OVER_PANEL);
    Widget runNumbers = Widget::panel("run numbers", 3, OVER_PANEL.width, 76).at(0, 237);
    runNumbers.child(label(SCORE_LABEL, labelX, 58))
        .child(number("score", 912, numberX, 58))
        .child(label(EARNED_LABEL, labelX, 18))
        .child(number("coins earned", 913, numberX, 18));
    Widget taskTrack = Widget::image("task track", -1, TASK_BAR_TRACK.name)
                           .sized(TASK_BAR_TRACK.width, TASK_BAR_TRACK.height)
                           .at(280, 118);
    taskTrack.child(Widget::loadingBar("task progress", 914, TASK_BAR_FILL)
                        .at(TASK_BAR_TRACK.width / 2.0f, TASK_BAR_TRACK.height / 2.0f));
    panel.child(label(BEST_LABEL, labelX, 335))
        .child(number("best score", 911, numberX, 335))
        .child(std::move(runNumbers))
        .child(label(COINS_LABEL, labelX, 210))
        .child(number("coins", 302, numberX, 210))
        .child(Widget::image("task mark", 915, "ui/task_radio_2.png").at(70, 160))
        .child(Widget::image("task message", 916, "ui/task_0.png").at(290, 160))
        .child(std::move(taskTrack))
        .child(Widget::button("shop", 202, OVER_SHOP_BUTTON).at(110, 55))
        .child(Widget::button("play again", 918, AGAIN_BUTTON).at(280, 55))
        .child(Widget::button("home", 203, OVER_HOME_BUTTON).at(450, 55));
    return dialogRoot().child(centered(std::move(panel)));
}

// One item: its card with the stock badge on the item's picture, and the buy button under it.
void addShopItem(Widget& panel, const char* item, const char* card, float x, int buyTag, int badgeTag,
                 int numberTag) {
    Widget badge = Widget::image(std::string(item) + " badge", badgeTag, COUNT_BADGE)
                       .sized(COUNT_BADGE_SIZE, COUNT_BADGE_SIZE)
                       .at(SHOP_CARD_WIDTH - 32.0f, SHOP_CARD_HEIGHT - 78.0f)
                       .hidden();
    badge.child(Widget::text(std::string(item) + " count", numberTag, "0", DIALOG_DIGITS)
                    .at(COUNT_BADGE_SIZE / 2.0f, COUNT_BADGE_SIZE / 2.0f)
                    .scale(0.8f));
    Widget cardImage = Widget::image(std::string(item) + " card", -1, card)
                           .sized(SHOP_CARD_WIDTH, SHOP_CARD_HEIGHT)
                           .at(x, 180);
    cardImage.child(std::move(badge));
    panel.child(std::move(cardImage))
        .child(Widget::button(std::string("buy ") + item, buyTag, BUY_BUTTON).at(x, 45));
}

// The shop follows the screen's right edge (it is moved right by the extra visible width), so its panel
// keeps to the right: narrow enough for a 4:3 screen, 720 units wide, and clear of the back button.
Widget shop() {
    const float rightMargin = 10;
    Widget panel =
        Widget::image("shop", 22, SHOP_PANEL).at(DESIGN_WIDTH - rightMargin - SHOP_PANEL.width / 2.0f, 250);
    panel.child(label(COINS_LABEL, 530, 314)).child(number("coins", 302, 540, 314));
    addShopItem(panel, "shield", SHIELD_CARD, 100, 304, 305, 306);
    addShopItem(panel, "call book", CALL_BOOK_CARD, 280, 308, 309, 310);
    addShopItem(panel, "feather", FEATHER_CARD, 460, 312, 313, 314);
    panel.child(Widget::button("enter game", 315, ENTER_GAME_BUTTON).at(620, 165));
    return screenRoot().child(std::move(panel));
}

// The page view and the page dots are filled by the help screen; the layout gives their places. The help
// screen centres the layout on the visible width, so its content keeps to the middle 720 units (a 4:3
// screen) and below the settings strip, which opens over the right of the screen.
Widget help() {
    const float topicX = 230;
    const float pagesX = 335;
    const float pagesWidth = 490;
    const float dotsWidth = 200;
    return screenRoot()
        .child(Widget::button("story topic", 703, STORY_TOPIC_SELECTED).at(topicX, 360))
        .child(Widget::button("play topic", 704, PLAY_TOPIC).at(topicX, 285))
        .child(Widget::button("firm topic", 705, FIRM_TOPIC).at(topicX, 210))
        .child(Widget::panel("pages", 702, pagesWidth, 320).at(pagesX, 80))
        .child(Widget::panel("page dots", 706, dotsWidth, 50).at(pagesX + (pagesWidth - dotsWidth) / 2, 22));
}

// The rank list moves the layout right by the extra visible width, so the panel keeps to the right like
// the shop's. The list view of the rows goes into the rows panel; the hint shows while the list is empty.
Widget rankList() {
    const float rightMargin = 10;
    Widget panel = Widget::image("rank panel", -1, RANK_PANEL)
                       .at(DESIGN_WIDTH - rightMargin - RANK_PANEL.width / 2.0f, 250);
    panel
        .child(Widget::panel("rank rows", 801, RANK_ROW_WIDTH, 295)
                   .at((RANK_PANEL.width - RANK_ROW_WIDTH) / 2.0f, 18))
        .child(
            Widget::image("no scores yet", 802, RANK_EMPTY_HINT).at(RANK_PANEL.width / 2.0f, 170).hidden());
    return screenRoot().child(std::move(panel));
}

void collectPictures(const layout::Json& widget, std::vector<std::string>& names,
                     std::set<std::string>& seen) {
    for (const char* field : {"image", "normal", "pressed", "disabled", "charMap", "bar"}) {
        if (widget.contains(field) && seen.insert(widget[field].get<std::string>()).second) {
            names.push_back(widget[field].get<std::string>());
        }
    }
    if (widget.contains("children")) {
        for (const layout::Json& child : widget["children"]) {
            collectPictures(child, names, seen);
        }
    }
}

} // namespace

std::vector<ScreenLayout> screenLayouts() {
    return {
        {"CoverUI.json", layout::layoutDocument(cover())},
        {"bgLayer.json", layout::layoutDocument(backgroundFrame())},
        {"shopLayer.json", layout::layoutDocument(shop())},
        {"HelpUI.json", layout::layoutDocument(help())},
        {"RankListUI.json", layout::layoutDocument(rankList())},
        {"PauseUI.json", layout::layoutDocument(pauseDialog())},
        {"reviveLayer.json", layout::layoutDocument(reviveDialog())},
        {"OverUI.json", layout::layoutDocument(resultDialog())},
    };
}

std::vector<std::string> layoutPictureNames() {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const ScreenLayout& screen : screenLayouts()) {
        collectPictures(screen.document["root"], names, seen);
    }
    return names;
}

} // namespace baker
