/*
 * Turns the saved score entries into rows and lets a row play back its run. init copies the
 * entries and their replay file names, and addRows walks the entries from the end of the array,
 * asking replayOf for each row whether its replay can play. makeRow stores the place in the Watch
 * button's tag, and watchBtnCallback turns that tag back into an entry and loads the replay
 * afresh. Both directions rest on one rule: place p is the entry at size - p, so scoreArray must
 * keep its order while the screen lives.
 */
#include "frontend/RankListUI.h"

#include "data/ReplayFile.h"
#include "data/ReplayShelf.h"
#include "data/RunIdentity.h"
#include "data/ScoreList.h"
#include "data/SpriteData.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ImageView.h"
#include "engine/ui/widgets/Layout.h"
#include "engine/ui/widgets/ListView.h"
#include "engine/ui/widgets/TextAtlas.h"
#include "frontend/ReplayWatching.h"
#include "hud/DialogLayout.h"

#include <algorithm>
#include <string>

namespace {

constexpr float DIGIT_SCALE = 0.8f;
// The place's digits are centred this far in from the row's left end, the score ends as far in from its
// right end.
constexpr float PLACE_X = 40;
constexpr float SCORE_INSET = 30;

// The strip's first cell is '0', so the text should hold digits only.
eng::ui::TextAtlas* digits(const std::string& text) {
    eng::ui::TextAtlas* label = eng::ui::TextAtlas::create(text, RankListUI::DIGITS, RankListUI::DIGIT_WIDTH,
                                                           RankListUI::DIGIT_HEIGHT, '0');
    label->setScale(DIGIT_SCALE);
    return label;
}

} // namespace

RankListUI* RankListUI::create() { return eng::createAndInit<RankListUI>(); }

bool RankListUI::init() {
    if (!BaseUIScene::init()) {
        return false;
    }
    SpriteData* saved = SpriteData::sharedSpriteData();
    scoreArray = saved->getScoreArray();
    // The file names are matched to entries by index, so this call needs scoreArray already filled
    // and in its final order.
    replayFiles = ReplayShelf::besideSavedData().filesFor(scoreArray);
    if (eng::ui::Widget* layout = addScreenLayout(LAYOUT_FILE)) {
        SpriteData::AddNodeX(layout, 1.0f);
        addRows(layout);
    }
    return true;
}

void RankListUI::addRows(eng::ui::Widget* layout) {
    eng::ui::ListView* list = eng::ui::ListView::create();
    if (eng::ui::Widget* hint = DialogLayout::findTagged(layout, EMPTY_HINT_TAG, LAYOUT_FILE)) {
        hint->setVisible(scoreArray.empty());
    }
    eng::ui::Widget* rows = DialogLayout::findTagged(layout, ROWS_PANEL_TAG, LAYOUT_FILE);
    // Without a rows panel the list goes into the layout itself and takes its size.
    eng::Node* holder = rows != nullptr ? static_cast<eng::Node*>(rows) : layout;
    list->setContentSize(holder->getContentSize());
    list->setItemsMargin(ROW_MARGIN);
    holder->addChild(list);

    const eng::Size listSize = list->getContentSize();
    // Ten rows have nine gaps between them: a list 518 high gives (518 - 2 * 9) / 10 = 50 for each
    // row.
    const eng::Size rowSize{listSize.width, (listSize.height - ROW_MARGIN * (ROWS_SHOWN - 1)) /
                                                static_cast<float>(ROWS_SHOWN)};
    // Stored lowest first; the list shows the best first.
    SpriteData* saved = SpriteData::sharedSpriteData();
    // With no entries this is 0 and the loop adds nothing; with more than ten, the lowest scores
    // get no row.
    const int shown = std::min(static_cast<int>(scoreArray.size()), ROWS_SHOWN);
    for (int place = 1; place <= shown; ++place) {
        // With 12 entries, place 1 is index 11 and place 10 is index 2.
        const std::size_t index = scoreArray.size() - static_cast<std::size_t>(place);
        // The file is read and checked here only to decide on the button; the replay itself is
        // dropped, not kept for the tap.
        const bool watchable = replayOf(index).has_value();
        list->pushBackCustomItem(makeRow(place, saved->getScore(scoreArray[index]), watchable, rowSize));
    }
}

std::optional<Replay> RankListUI::replayOf(std::size_t index) const {
    if (index >= replayFiles.size() || replayFiles[index].empty()) {
        return std::nullopt;
    }
    const ReplayShelf shelf = ReplayShelf::besideSavedData();
    const std::string path = shelf.pathOf(replayFiles[index]);
    const std::optional<std::string> bytes = shelf.read(replayFiles[index]);
    if (!bytes) {
        return std::nullopt;
    }
    ReplayReading reading = ReplayFile::read(*bytes, RunIdentity::current());
    // A file can read well and still belong to another run, so its final score must equal the one
    // in the entry. A mismatch becomes a failed reading, which sends it through the same log line
    // as the other problems.
    if (reading.replay && reading.replay->finalScore != ScoreList::score(scoreArray[index])) {
        reading = {std::nullopt, ReplayProblem::DAMAGED, "damaged: its run's score is not its row's"};
    }
    if (!reading.replay) {
        eng::logWarning("replays: %s is %s; its row shows without Watch", path.c_str(), reading.why.c_str());
    }
    // The replay is a member of a local, which a plain return would copy; the move avoids that.
    return std::move(reading.replay);
}

void RankListUI::watchBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended) {
        return;
    }
    const int place = sender->getTag() - WATCH_TAG_BASE;
    // Guards the subtraction below: a place above the entry count would wrap the unsigned index
    // round to a huge value.
    if (place < 1 || static_cast<std::size_t>(place) > scoreArray.size()) {
        return;
    }
    // The file is checked again at the tap, so one that has gone or changed since the rows were
    // built plays nothing.
    if (std::optional<Replay> replay = replayOf(scoreArray.size() - static_cast<std::size_t>(place))) {
        ReplayWatching::watch(std::move(*replay));
    }
}

eng::ui::Widget* RankListUI::makeRow(int place, const std::string& score, bool watchable, eng::Size size) {
    eng::ui::Layout* row = eng::ui::Layout::create();
    row->setContentSize(size);
    eng::ui::ImageView* band = eng::ui::ImageView::create(ROW_PICTURE);
    band->setPosition(size.width / 2, size.height / 2);
    row->addChild(band);
    eng::ui::TextAtlas* placeLabel = digits(std::to_string(place));
    placeLabel->setPosition(PLACE_X, size.height / 2);
    row->addChild(placeLabel);
    eng::ui::TextAtlas* scoreLabel = digits(score);
    // Anchored at its right end, so longer scores grow to the left and the last digits line up
    // down the list.
    scoreLabel->setAnchorPoint({1, 0.5f});
    scoreLabel->setPosition(size.width - SCORE_INSET, size.height / 2);
    row->addChild(scoreLabel);
    if (watchable) {
        eng::ui::Button* watch = eng::ui::Button::create(WATCH_PICTURE, WATCH_PRESSED_PICTURE);
        // Place 3 gets tag 813, and watchBtnCallback subtracts the base to get 3 back.
        watch->setTag(WATCH_TAG_BASE + place);
        watch->setFocusName("watch " + std::to_string(place));
        watch->setPosition(WATCH_X, size.height / 2);
        watch->addTouchEventListener([this](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
            watchBtnCallback(sender, type);
        });
        row->addChild(watch);
    }
    return row;
}
