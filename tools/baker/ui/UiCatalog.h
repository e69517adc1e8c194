// The front end's own pictures as data: every button, panel, label and glyph strip the baker draws with
// words, with the file name and size the layouts place it by. Drawing (UiPictures) and laying out
// (ScreenLayouts) both read these entries, so a picture and the layout that uses it cannot disagree.
#pragma once

#include "tools/baker/ui/UiStyle.h"

#include <vector>

namespace baker::ui {

struct ButtonArt {
    const char* normal;
    const char* pressed; // null: the button has no picture of its own while pressed
    const char* words;
    Hue hue;
    int width;
    int height;
    const char* disabled = nullptr; // gray picture while disabled; null when never disabled
    bool round = false;
};

struct PanelArt {
    const char* name;
    const char* title; // on the ribbon; empty for a plain panel
    Hue hue;
    int width;
    int height;
};

// A bar of a loading-bar widget or its track.
struct BarArt {
    const char* name;
    Hue hue;
    int width;
    int height;
    bool recessed; // the dark groove a bar fills, rather than the bar itself
};

// Dark words on a cream panel.
struct LabelArt {
    const char* name;
    const char* words;
    int size;
};

// A strip of equal glyphs for character-atlas texts: `characters` side by side, each cell glyph-sized.
struct GlyphStripArt {
    const char* name;
    const char* characters;
    int glyphWidth;
    int glyphHeight;
    Color top;
    Color bottom;
};

// The front-end frame shared by every front-end scene.
inline constexpr ButtonArt BACK_BUTTON{
    "ui/frame/back.png", "ui/frame/back_pressed.png", "Back", Hue::Blue, 130, 54};
inline constexpr ButtonArt SETTINGS_BUTTON{
    "ui/frame/settings.png", "ui/frame/settings_pressed.png", "Settings", Hue::Purple, 150, 54};
inline constexpr ButtonArt HELP_BUTTON{
    "ui/frame/help.png", "ui/frame/help_pressed.png", "Help", Hue::Teal, 120, 46};
inline constexpr ButtonArt RANK_BUTTON{
    "ui/frame/rank.png", "ui/frame/rank_pressed.png", "Ranks", Hue::Gold, 120, 46};
inline constexpr ButtonArt SOUND_OFF_BUTTON{
    "ui/frame/sound_off.png",         "ui/frame/sound_off_pressed.png", "Sound off", Hue::Red, 120, 46,
    "ui/frame/sound_off_disabled.png"};
inline constexpr ButtonArt SOUND_ON_BUTTON{
    "ui/frame/sound_on.png", "ui/frame/sound_on_pressed.png", "Sound on", Hue::Green, 120, 46};

// Cover.
inline constexpr ButtonArt COVER_SHOP_BUTTON{
    "ui/cover/shop.png", "ui/cover/shop_pressed.png", "Shop", Hue::Orange, 150, 60};
inline constexpr ButtonArt STORY_BUTTON{"ui/story/gs.png", nullptr, "Story", Hue::Teal, 170, 62};
inline constexpr ButtonArt PLAY_BUTTON{"ui/story/bt_button.png", nullptr, "Play", Hue::Green, 250, 100};
inline constexpr ButtonArt EXIT_BUTTON{"comm/exit.dravk", "comm/exit2.dravk", "Exit", Hue::Red, 220, 100};
inline constexpr ButtonArt SKIP_BUTTON{
    "ui/story/ui-btnendGameNormal.png", "ui/story/ui-btnendgameSelected.png", "Skip", Hue::Orange, 200, 80};
inline constexpr ButtonArt MORE_BUTTON{
    "gmore/dt/button5.dravk", nullptr, "More", Hue::Pink, 100, 100, nullptr, true};
inline constexpr ButtonArt MORE_GAMES_BUTTON{
    "gmore/dt/more.dravk", nullptr, "Games", Hue::Purple, 100, 100, nullptr, true};
inline constexpr ButtonArt MORE_APPS_BUTTON{
    "gmore/dt/more_vask.dravk", nullptr, "Apps", Hue::Blue, 100, 100, nullptr, true};
inline constexpr ButtonArt AGREEMENT_BUTTON{"gmore/agent0.png", nullptr, "Terms", Hue::Gray, 110, 44};
inline constexpr ButtonArt AGREEMENT_BUTTON_2{"gmore/agent1.png", nullptr, "Agreement", Hue::Gray, 130, 44};
// The host's pages, shown inside the game over the cover: a page of words with a close button on its
// lower part.
inline constexpr int HOST_PAGE_WIDTH = 520;
inline constexpr int HOST_PAGE_HEIGHT = 320;
inline constexpr ButtonArt HOST_PAGE_CLOSE_BUTTON{
    "gmore/page_close.png", "gmore/page_close_pressed.png", "Close", Hue::Blue, 160, 56};
// Centred on the screen's right edge, only the left half of the privacy button shows: its words sit there.
inline constexpr int PRIVACY_BUTTON_WIDTH = 260;
inline constexpr int PRIVACY_BUTTON_HEIGHT = 44;
inline constexpr const char* COVER_TITLE = "ui/cover/title.png";
inline constexpr int COVER_TITLE_WIDTH = 600;
inline constexpr int COVER_TITLE_HEIGHT = 150;

// In-run dialogs.
inline constexpr PanelArt PAUSE_PANEL{"ui/dialog/pause_panel.png", "Paused", Hue::Blue, 420, 360};
inline constexpr ButtonArt RESUME_BUTTON{
    "ui/dialog/resume.png", "ui/dialog/resume_pressed.png", "Resume", Hue::Green, 260, 62};
inline constexpr ButtonArt RESTART_BUTTON{
    "ui/dialog/restart.png", "ui/dialog/restart_pressed.png", "Restart", Hue::Purple, 260, 62};
inline constexpr ButtonArt HOME_BUTTON{
    "ui/dialog/home.png", "ui/dialog/home_pressed.png", "Home", Hue::Blue, 260, 62};

inline constexpr PanelArt REVIVE_PANEL{"ui/dialog/revive_panel.png", "Revive?", Hue::Pink, 480, 360};
inline constexpr ButtonArt REVIVE_BUTTON{
    "ui/dialog/revive.png", "ui/dialog/revive_pressed.png", "Revive", Hue::Green, 240, 70};
inline constexpr ButtonArt GIVE_UP_BUTTON{
    "ui/dialog/give_up.png", "ui/dialog/give_up_pressed.png", "Give up", Hue::Red, 200, 56};
// A pill with a feather on its left; the feather count stands on its right half.
inline constexpr int FEATHER_BADGE_WIDTH = 96;
inline constexpr int FEATHER_BADGE_HEIGHT = 56;
inline constexpr const char* FEATHER_BADGE = "ui/dialog/feather_badge.png";

inline constexpr PanelArt OVER_PANEL{"ui/dialog/over_panel.png", "Game over", Hue::Orange, 560, 440};
inline constexpr ButtonArt OVER_SHOP_BUTTON{
    "ui/dialog/shop.png", "ui/dialog/shop_pressed.png", "Shop", Hue::Orange, 150, 60};
inline constexpr ButtonArt AGAIN_BUTTON{
    "ui/dialog/again.png", "ui/dialog/again_pressed.png", "Play again", Hue::Green, 170, 60};
inline constexpr ButtonArt OVER_HOME_BUTTON{
    "ui/dialog/home_small.png", "ui/dialog/home_small_pressed.png", "Home", Hue::Blue, 150, 60};
inline constexpr BarArt TASK_BAR_TRACK{"ui/dialog/task_track.png", Hue::Gray, 400, 26, true};
inline constexpr BarArt TASK_BAR_FILL{"ui/dialog/task_fill.png", Hue::Green, 388, 14, false};

inline constexpr LabelArt BEST_LABEL{"ui/dialog/label_best.png", "Best", 28};
inline constexpr LabelArt SCORE_LABEL{"ui/dialog/label_score.png", "Score", 28};
inline constexpr LabelArt EARNED_LABEL{"ui/dialog/label_earned.png", "Coins earned", 28};
inline constexpr LabelArt COINS_LABEL{"ui/dialog/label_coins.png", "Coins", 28};

// Shop.
inline constexpr PanelArt SHOP_PANEL{"ui/shop/shop_panel.png", "Shop", Hue::Green, 700, 400};
inline constexpr int SHOP_CARD_WIDTH = 170;
inline constexpr int SHOP_CARD_HEIGHT = 210;
inline constexpr const char* SHIELD_CARD = "ui/shop/card_shield.png";
inline constexpr const char* CALL_BOOK_CARD = "ui/shop/card_call_book.png";
inline constexpr const char* FEATHER_CARD = "ui/shop/card_feather.png";
inline constexpr ButtonArt BUY_BUTTON{
    "ui/shop/buy.png", "ui/shop/buy_pressed.png", "Buy", Hue::Green, 140, 54};
inline constexpr ButtonArt ENTER_GAME_BUTTON{
    "ui/shop/play.png", "ui/shop/play_pressed.png", "Play!", Hue::Orange, 130, 110};
inline constexpr int COUNT_BADGE_SIZE = 50;
inline constexpr const char* COUNT_BADGE = "ui/shop/count_badge.png";

// Help and rank list. The help screen is centred on the visible width and fits a 4:3 screen, 720 units
// wide: a column of topics beside the page view.
inline constexpr int TOPIC_WIDTH = 180;
inline constexpr int TOPIC_HEIGHT = 58;
inline constexpr ButtonArt STORY_TOPIC{
    "ui/story_intro_btn_1.png", nullptr, "Story", Hue::Blue, TOPIC_WIDTH, TOPIC_HEIGHT};
inline constexpr ButtonArt STORY_TOPIC_SELECTED{
    "ui/story_intro_btn_2.png", nullptr, "Story", Hue::Orange, TOPIC_WIDTH, TOPIC_HEIGHT};
inline constexpr ButtonArt PLAY_TOPIC{
    "ui/play_intro_btn_1.png", nullptr, "How to play", Hue::Blue, TOPIC_WIDTH, TOPIC_HEIGHT};
inline constexpr ButtonArt PLAY_TOPIC_SELECTED{
    "ui/play_intro_btn_2.png", nullptr, "How to play", Hue::Orange, TOPIC_WIDTH, TOPIC_HEIGHT};
inline constexpr ButtonArt FIRM_TOPIC{
    "ui/firm_intro_btn_1.png", nullptr, "About", Hue::Blue, TOPIC_WIDTH, TOPIC_HEIGHT};
inline constexpr ButtonArt FIRM_TOPIC_SELECTED{
    "ui/firm_intro_btn_2.png", nullptr, "About", Hue::Orange, TOPIC_WIDTH, TOPIC_HEIGHT};
inline constexpr int HELP_PAGE_WIDTH = 480;
inline constexpr int HELP_PAGE_HEIGHT = 310;
// The rank list follows the screen's right edge like the shop, so its panel is as wide as the shop's.
inline constexpr PanelArt RANK_PANEL{"ui/rank/rank_panel.png", "Rank list", Hue::Gold, 700, 390};
// One row of the list: the band behind a place and its score.
inline constexpr const char* RANK_ROW = "ui/rank/rank_row.png";
inline constexpr int RANK_ROW_WIDTH = 640;
inline constexpr int RANK_ROW_HEIGHT = 27;
inline constexpr const char* RANK_EMPTY_HINT = "ui/rank/no_scores.png";
// On a row with a replay to watch.
inline constexpr ButtonArt WATCH_BUTTON{
    "ui/rank/watch.png", "ui/rank/watch_pressed.png", "Watch", Hue::Teal, 96, RANK_ROW_HEIGHT};

// A replay being watched: its mark and its buttons, small enough to leave the run in view.
inline constexpr const char* REPLAY_MARK = "ui/replay/mark.png";
inline constexpr int REPLAY_MARK_WIDTH = 120;
inline constexpr int REPLAY_MARK_HEIGHT = 34;
inline constexpr int REPLAY_BUTTON_WIDTH = 96;
inline constexpr int REPLAY_BUTTON_HEIGHT = 44;
inline constexpr ButtonArt REPLAY_PAUSE_BUTTON{
    "ui/replay/pause.png", "ui/replay/pause_pressed.png", "Pause", Hue::Blue,
    REPLAY_BUTTON_WIDTH,   REPLAY_BUTTON_HEIGHT};
inline constexpr ButtonArt REPLAY_PLAY_BUTTON{
    "ui/replay/play.png", "ui/replay/play_pressed.png", "Play",
    Hue::Green,           REPLAY_BUTTON_WIDTH,          REPLAY_BUTTON_HEIGHT};
inline constexpr ButtonArt REPLAY_SPEED_1_BUTTON{
    "ui/replay/speed_1.png", "ui/replay/speed_1_pressed.png", "1x", Hue::Purple, REPLAY_BUTTON_WIDTH,
    REPLAY_BUTTON_HEIGHT};
inline constexpr ButtonArt REPLAY_SPEED_2_BUTTON{
    "ui/replay/speed_2.png", "ui/replay/speed_2_pressed.png", "2x", Hue::Purple, REPLAY_BUTTON_WIDTH,
    REPLAY_BUTTON_HEIGHT};
inline constexpr ButtonArt REPLAY_SPEED_4_BUTTON{
    "ui/replay/speed_4.png", "ui/replay/speed_4_pressed.png", "4x", Hue::Purple, REPLAY_BUTTON_WIDTH,
    REPLAY_BUTTON_HEIGHT};
inline constexpr ButtonArt REPLAY_BACK_BUTTON{
    "ui/replay/back.png", "ui/replay/back_pressed.png", "Back",
    Hue::Orange,          REPLAY_BUTTON_WIDTH,          REPLAY_BUTTON_HEIGHT};

// Glyph strips: the HUD's fixed sizes, and the larger gold digits of the dialogs and the shop.
inline constexpr GlyphStripArt SCORE_DIGITS{"gameIcon/score.png", "0123456789", 14, 22, GOLD_TOP,
                                            GOLD_BOTTOM};
// White, because the points pop-up tints it gold and the call-book badge shows it as it is.
inline constexpr GlyphStripArt WHITE_DIGITS{
    "gameIcon/01234567890_03.png", "0123456789", 14, 22, WHITE, {228, 234, 255}};
inline constexpr GlyphStripArt PROGRESS_DIGITS{
    "gameIcon/progress_digit.png", "0123456789", 14, 22, WHITE, {200, 240, 255}};
inline constexpr GlyphStripArt CLOCK_DIGITS{"gameIcon/timeNum.png", "0123456789",  14, 22,
                                            {210, 255, 210},        {90, 210, 120}};
inline constexpr GlyphStripArt PERCENT_SIGN{"gameIcon/fuhao_06.png", "%", 19, 19, WHITE, {200, 240, 255}};
inline constexpr GlyphStripArt PLUS_SIGN{"gameIcon/jiahao.png", "+", 13, 14, WHITE, {255, 246, 214}};
inline constexpr GlyphStripArt DIALOG_DIGITS{"ui/digits/gold.png", "0123456789", 20, 30, GOLD_TOP,
                                             GOLD_BOTTOM};

const std::vector<ButtonArt>& catalogButtons();
const std::vector<PanelArt>& catalogPanels();
const std::vector<LabelArt>& catalogLabels();
const std::vector<BarArt>& catalogBars();
const std::vector<GlyphStripArt>& catalogGlyphStrips();

} // namespace baker::ui
