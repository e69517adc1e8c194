/*
 * Builds the manifest from hand-written name lists, plus the layouts, layout pictures, sounds and
 * tunes that other modules report. Each add function appends rows to one Table, still without a
 * producer; resolved() then makes a single pass that drops repeated names and picks who makes each
 * remaining entry. Because the first row of a name wins, the order of the add calls settles the
 * kind, sheet and stage of a name listed twice. Frames refer to their atlas by its property list's
 * path, which atlasSheets() pairs with a sheet picture and the stage that picture is needed in.
 */
#include "tools/baker/Manifest.h"

#include "tools/baker/art/Art.h"
#include "tools/baker/layouts/ScreenLayouts.h"
#include "tools/baker/NumberedNames.h"
#include "tools/baker/sounds/SoundBook.h"
#include "tools/baker/sounds/Tunes.h"
#include "tools/baker/ui/UiCatalog.h"
#include "tools/baker/ui/UiPictures.h"

#include <set>

namespace baker {

namespace {

// These paths are used on both sides of the link between frames and atlases: as the sheet of a
// frame's entry and as the plist in atlasSheets(). A new atlas needs a constant here, a row there
// and a frames() call with the same constant.
const char* HERO_SHEET = "hero.plist";
const char* SPRITE_SHEET = "sprite.plist";
const char* BOSS_SHEET = "boss.plist";
const char* SWIM_SHEET_1 = "plist/qzn_0.plist";
const char* SWIM_SHEET_2 = "plist/qzn2_0.plist";
const char* WATER_SHEET = "plist/qzn2_1.plist";

using Names = std::vector<std::string>;

// Joins lists in reading order. The left list is taken by value and extended, so a long chain
// keeps growing one temporary list. A braced list cannot stand beside an operator, which is why
// literal names in a chain are written Names{...}.
Names operator+(Names left, const Names& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Collects rows in the order they are added. It checks nothing and keeps repeats; resolved() deals
// with both repeats and producers.
class Table {
public:
    void frames(const char* sheet, const Names& names) { add(AssetKind::Frame, sheet, names); }
    // A name the game looks up both ways has to be one entry of this kind. Listing it once through
    // frames() and again through pictures() would not do, because resolved() keeps only the first
    // row of a name and the picture file would be lost.
    void frameAndPicture(const char* sheet, const Names& names) {
        add(AssetKind::FrameAndPicture, sheet, names);
    }
    // A picture counts as needed before the first frame unless the call says Later, so forgetting
    // the stage makes the page's first load larger but never leaves a picture late.
    void pictures(const Names& names, LoadStage stage = LoadStage::FirstFrame) {
        add(AssetKind::Picture, "", names, stage);
    }
    void layouts(const Names& names) { add(AssetKind::Layout, "", names); }
    void sounds(const Names& names, LoadStage stage) { add(AssetKind::Sound, "", names, stage); }

    // Empties the table into the caller's hands, so it comes after the last add.
    std::vector<ManifestEntry> take() { return std::move(_entries); }

private:
    void add(AssetKind kind, const char* sheet, const Names& names, LoadStage stage = LoadStage::FirstFrame) {
        for (const std::string& name : names) {
            // Nobody is only a placeholder until resolved() runs. The sheet is the empty string
            // for everything but frames.
            _entries.push_back({name, kind, sheet, Producer::Nobody, stage});
        }
    }

    std::vector<ManifestEntry> _entries;
};

// The heroine in every form, and the deer the loading screen walks beside her (it loads only this atlas).
void addHeroFrames(Table& table) {
    // The width in each format is part of the name: "supermanrun%02d.png" gives supermanrun01.png
    // to supermanrun10.png, and "supermandead%04d.png" with its odd numbers gives
    // supermandead0001.png, supermandead0003.png and so on to 0009. "deer%0d.png" has a zero flag
    // but no width, so it gives plain deer1.png to deer6.png.
    table.frames(HERO_SHEET,
                 numberedNames("supermanrun%02d.png", 1, 10) + numberedNames("jumpone%d.png", 1, 4) +
                     numberedNames("jumptwo%d.png", 1, 6) +
                     numberedNames("supermandead%04d.png", {1, 3, 5, 7, 9}) +
                     numberedNames("superDeer%d.png", 1, 6) + numberedNames("superBeetle%d.png", 1, 6) +
                     numberedNames("princessSuper%d.png", 1, 5) + numberedNames("heroAngry%d.png", 1, 5) +
                     numberedNames("superLight%d.png", 1, 7) + numberedNames("princessShow%02d.png", 1, 12) +
                     numberedNames("deer%0d.png", 1, 6) + numberedNames("jumponeair%d.png", 1, 2) +
                     numberedNames("jumptwoair%d.png", 1, 2));
}

// Monsters, obstacles, effects, streak icons and the super-form banner of a run.
void addSpriteFrames(Table& table) {
    table.frames(SPRITE_SHEET,
                 numberedNames("plan%04d.png", 1, 4) + numberedNames("blackDeer%d.png", 1, 6) +
                     numberedNames("flower%d.png", 1, 5) +
                     Names{"dart.png", "obstaclebase.png", "obstacleci.png", "lightBall.png",
                           "smallstone.png", "bigstone.png", "smallhole.png", "smallholegreen.png"} +
                     numberedNames("stonebreak%d.png", 1, 4) + numberedNames("bighole%d.png", 1, 5) +
                     numberedNames("bigholegreen%d.png", 1, 5) + numberedNames("fireOut%d.png", 1, 6) +
                     numberedNames("fire%d.png", 1, 6) + numberedNames("fireBall%d.png", 1, 5) +
                     numberedNames("bomb%d.png", 1, 9) + numberedNames("collectcoin%02d.png", 1, 11) +
                     Names{"jiachong.png", "guangming.png", "smallFire.png", "guang.png", "lanse.png",
                           "lvse.png", "heise.png", "jinse.png", "jiachongSuper.png", "deerSuper.png",
                           "fireballSuper.png", "guardSuper.png", "baidi.png", "princessLisghtCircle.png"});
    // The shell's shield and the call-book button are shown both from the atlas and from their own files.
    table.frameAndPicture(SPRITE_SHEET, {"sheld.png", "faguanshu_03.png"});
}

void addBossFrames(Table& table) {
    table.frames(BOSS_SHEET, numberedNames("flight%02d.png", 1, 4) + numberedNames("die%02d.png", 1, 4) +
                                 numberedNames("dragonfly%d.png", 1, 9) +
                                 numberedNames("dragonDie%d.png", 1, 3) +
                                 numberedNames("princess%02d.png", 1, 9) + Names{"princessDie1.png"});
}

// The intro's frames keep the names the intro asks for, ".jpg" and all: they are frames, not files.
void addIntroFrames(Table& table) {
    // One run of twenty names is split over two atlases, 1 to 10 in the first and 11 to 20 in the
    // second. The numbers must not overlap, since a repeated name would keep only its first atlas.
    table.frames(SWIM_SHEET_1, numberedNames("swim_cycle_%i.jpg", 1, 10));
    table.frames(SWIM_SHEET_2, numberedNames("swim_cycle_%i.jpg", 11, 20));
    table.frames(WATER_SHEET, numberedNames("water%i.png", 1, 3));
}

void addRunPictures(Table& table) {
    table.pictures({"background.jpg", "dimian1.png", "callBookEagle.png", "lightCircle.png", "padHelp.png"});
    // The second scenery and what only the bosses show.
    table.pictures({"background1.jpg", "middlebackground.png", "dimian2.png", "finalKill.png", "sword.png",
                    "swordGas.png"},
                   LoadStage::Later);
    table.pictures({"gameIcon/muban_03.png",       "gameIcon/score.png",      "gameIcon/01234567890_03.png",
                    "gameIcon/progress_digit.png", "gameIcon/fuhao_06.png",   "gameIcon/jiahao.png",
                    "gameIcon/timeNum.png",        "gameIcon/time.png",       "gameIcon/3_03.png",
                    "gameIcon/4_03.png",           "gameIcon/5_03.png",       "gameIcon/6_03.png",
                    "gameIcon/7_03.png",           "gameIcon/8_03.png",       "gameIcon/fish.png",
                    "gameIcon/xuedi_03.png",       "gameIcon/xue_03.png",     "gameIcon/hpLost.png",
                    "gameIcon/xiyiHead.png",       "gameIcon/dragonHead.png", "gameIcon/princessHead.png"});
    table.pictures({"gameIcon/archiveStartGame.png", "gameIcon/archiveLogin.png",
                    "gameIcon/archiveNewRecord.png", "gameIcon/archive500.png", "gameIcon/archive1000.png",
                    "gameIcon/archive2500.png", "gameIcon/archive5000.png", "gameIcon/archive7500.png",
                    "gameIcon/archive10000.png"});
    table.pictures(numberedNames("gameIcon/hint%02d.png", 1, 14));
}

void addFrontEndPictures(Table& table) {
    // The task pictures count from 0, so this range gives sixteen of them, ui/task_0.png to
    // ui/task_15.png.
    table.pictures(numberedNames("ui/task_%d.png", 0, 15) + Names{"ui/task_radio_1.png",
                                                                  "ui/task_radio_2.png", "ui/use_feather.png",
                                                                  "ui/buy_feather.png"});
    // The help pages.
    table.pictures({"ui/story_intro_1.png", "ui/play_intro_1.png", "ui/play_intro_2.png",
                    "ui/play_intro_3.png", "ui/firm_intro_1.png"},
                   LoadStage::Later);
    table.pictures({"ui/intro_check.png", "ui/intro_checked.png", "ui/rank/rank_row.png"});
    // A replay's: the rank list's Watch button and what a watched run shows over it.
    table.pictures({ui::WATCH_BUTTON.normal, ui::WATCH_BUTTON.pressed, ui::REPLAY_MARK,
                    ui::REPLAY_PAUSE_BUTTON.normal, ui::REPLAY_PAUSE_BUTTON.pressed,
                    ui::REPLAY_PLAY_BUTTON.normal, ui::REPLAY_PLAY_BUTTON.pressed,
                    ui::REPLAY_SPEED_1_BUTTON.normal, ui::REPLAY_SPEED_1_BUTTON.pressed,
                    ui::REPLAY_SPEED_2_BUTTON.normal, ui::REPLAY_SPEED_2_BUTTON.pressed,
                    ui::REPLAY_SPEED_4_BUTTON.normal, ui::REPLAY_SPEED_4_BUTTON.pressed,
                    ui::REPLAY_BACK_BUTTON.normal, ui::REPLAY_BACK_BUTTON.pressed},
                   LoadStage::Later);
    table.pictures(numberedNames("ui/story_intro_btn_%d.png", 1, 2) +
                   numberedNames("ui/play_intro_btn_%d.png", 1, 2) +
                   numberedNames("ui/firm_intro_btn_%d.png", 1, 2));
    table.pictures(
        {"ui/story/bt_bg.png", "ui/story/beach_bg.jpg", "ui/story/gs.png", "ui/story/bt_button.png"});
    // The intro's.
    table.pictures(Names{"ui/story/sea_bg.jpg", "ui/story/boss.png", "ui/story/ui-btnendGameNormal.png",
                         "ui/story/ui-btnendgameSelected.png"} +
                       numberedNames("ui/story/yu%i.png", 1, 3) +
                       numberedNames("ui/story/tips/t%i.png", 1, 12),
                   LoadStage::Later);
    table.pictures({"comm/exit.dravk", "comm/exit2.dravk", "gmore/dt/button5.dravk", "gmore/dt/more.dravk",
                    "gmore/dt/more_vask.dravk"});
    // The braces choose the overload that takes the numbers themselves, so this is the single name
    // gmore/pr0.png.
    table.pictures(numberedNames("gmore/pr%i.png", {0}) + Names{"gmore/agent0.png", "gmore/agent1.png"});
    table.pictures({"gmore/page_more.png", "gmore/page_privacy.png", "gmore/page_agreement.png",
                    "gmore/page_close.png", "gmore/page_close_pressed.png"});
    // The notices over every screen about the player's progress (app/SavingNotices.h).
    table.pictures({"ui/notice/save_failed.png", "ui/notice/save_works.png", "ui/notice/not_saving.png",
                    "ui/notice/not_saving_mark.png"});
}

void addLayoutsAndTheirPictures(Table& table) {
    Names layouts;
    // The names come from the layouts themselves, so a layout added to screenLayouts() enters the
    // manifest without a change here.
    for (const ScreenLayout& layout : screenLayouts()) {
        layouts.push_back(layout.fileName);
    }
    table.layouts(layouts);
    // These all ask for the first frame, but a picture already listed by hand keeps the stage it
    // was given there, because its earlier row wins.
    table.pictures(layoutPictureNames());
}

// The music loops can come after the first frame: a browser lets sound start only with the player's first
// touch or key, which the loops are rarely asked for much before. The intro's sounds are under
// "music/story/".
void addSounds(Table& table) {
    std::set<std::string> loops;
    for (const sound::Tune& tune : sound::tunes()) {
        loops.insert(tune.name);
    }
    Names later;
    Names first;
    // A sound goes to the later group when a tune has exactly its name or when its name starts
    // with "music/story/"; rfind with position 0 can match only at the start. Within each group
    // the order of soundNames() is kept.
    for (const std::string& name : soundNames()) {
        (loops.count(name) || name.rfind("music/story/", 0) == 0 ? later : first).push_back(name);
    }
    table.sounds(first, LoadStage::FirstFrame);
    table.sounds(later, LoadStage::Later);
}

// Gives every picture its producer and drops the later copies of a name listed twice.
std::vector<ManifestEntry> resolved(std::vector<ManifestEntry> entries) {
    // The lists become sets because every picture and frame in the manifest is looked up in them.
    const Names artList = art::pictureNames();
    const std::set<std::string> artNames(artList.begin(), artList.end());
    const Names uiList = uiPictureNames();
    const std::set<std::string> uiNames(uiList.begin(), uiList.end());

    std::set<std::string> seen;
    std::vector<ManifestEntry> unique;
    for (ManifestEntry& entry : entries) {
        // Only the name is compared, not the kind, so two entries of different kinds cannot share
        // a name. The set holds its own copy of the name, which is why the entry can be moved away
        // below.
        if (!seen.insert(entry.name).second) {
            continue;
        }
        switch (entry.kind) {
        case AssetKind::Layout:
            entry.producer = Producer::LayoutWriter;
            break;
        case AssetKind::Sound:
            entry.producer = Producer::SoundSynth;
            break;
        // Frames, pictures and names that are both land here. The art module is asked first, so it
        // wins a name that both modules draw. Layouts and sounds above get their producer from
        // their kind alone, with no check of the name.
        default:
            entry.producer = artNames.count(entry.name)  ? Producer::Art
                             : uiNames.count(entry.name) ? Producer::UiDrawing
                                                         : Producer::Nobody;
        }
        unique.push_back(std::move(entry));
    }
    return unique;
}

} // namespace

const std::vector<AtlasSheet>& atlasSheets() {
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // reference. A row without a stage is needed for the first frame; the stage given here, not
    // the one on the frames' own entries, says when the sheet picture is needed.
    static const std::vector<AtlasSheet> sheets = {
        {HERO_SHEET, "hero.png"},
        {SPRITE_SHEET, "sprite.png"},
        {BOSS_SHEET, "boss.png", LoadStage::Later},
        {SWIM_SHEET_1, "plist/qzn_0.png", LoadStage::Later},
        {SWIM_SHEET_2, "plist/qzn2_0.png", LoadStage::Later},
        {WATER_SHEET, "plist/qzn2_1.png", LoadStage::Later},
    };
    return sheets;
}

// Keep the hand-written lists ahead of addLayoutsAndTheirPictures. If that ran first, a help page
// picture that a layout also shows would become a first-frame file.
std::vector<ManifestEntry> assetManifest() {
    Table table;
    addHeroFrames(table);
    addSpriteFrames(table);
    addBossFrames(table);
    addIntroFrames(table);
    addRunPictures(table);
    addFrontEndPictures(table);
    addLayoutsAndTheirPictures(table);
    addSounds(table);
    return resolved(table.take());
}

// The three tests overlap: FrameAndPicture passes all of them, while Layout and Sound pass only
// isFileKind.
bool isPictureKind(AssetKind kind) {
    return kind == AssetKind::Frame || kind == AssetKind::Picture || kind == AssetKind::FrameAndPicture;
}

bool isFrameKind(AssetKind kind) { return kind == AssetKind::Frame || kind == AssetKind::FrameAndPicture; }

// A plain frame is the one kind without a file of its own, as its pixels live in its atlas's sheet
// picture.
bool isFileKind(AssetKind kind) { return kind != AssetKind::Frame; }

const char* producerName(Producer producer) {
    switch (producer) {
    case Producer::Art:
        return "art module";
    case Producer::UiDrawing:
        return "UI drawing";
    case Producer::LayoutWriter:
        return "layout writer";
    case Producer::SoundSynth:
        return "sound synthesizer";
    case Producer::Nobody:
        break;
    }
    return "nobody";
}

} // namespace baker
