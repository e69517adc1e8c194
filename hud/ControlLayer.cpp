/*
 * Draws the run's HUD and passes its buttons on to the RunSession. init builds the pieces in a
 * fixed order, because the progress bar and the boss bar are placed between the score panel and
 * the pause button and measure both. Afterwards setScore, setProcess, showHp and setBossHp update
 * the pieces, and a scheduled tick counts the clock. The widgets also hold state: progress and
 * boss health are read back from the label and the fill's width. The call book is spent here, in
 * the saved data, before the session carries out the strike.
 */
#include "hud/ControlLayer.h"

#include "actors/RunGeometry.h"
#include "data/SpriteData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/core/BoundMethod.h"
#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MenuItemImage.h"
#include "hud/NumberFit.h"
#include "hud/RunSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr float DESIGN_WIDTH = RunGeometry::DESIGN_WIDTH;
// Marks the rest action on the call-book menu; finding it still running is how doKillAll knows the
// book is resting.
constexpr int CALL_BOOK_REST_TAG = 1;
constexpr float CALL_BOOK_COUNT_SCALE = 0.8f;
// Indexed by boss number less one, so boss 1 has the first face.
constexpr const char* BOSS_FACES[] = {"gameIcon/xiyiHead.png", "gameIcon/dragonHead.png",
                                      "gameIcon/princessHead.png"};

// A missing picture has already logged its line; an empty sprite in its place keeps the HUD whole.
eng::Sprite* pictureOrEmpty(const char* file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    return sprite ? sprite : eng::Sprite::create();
}

// Each strip used here must have 14 by 22 cells starting at '0'.
eng::CharMapLabel* digits(const char* text, const char* strip) {
    return eng::CharMapLabel::create(text, strip, 14, 22, '0');
}

// Pieces placed from the design width's right end stay on narrower screens (4:3) too.
float rightEdgeForPlacing() {
    // A visible area ending at 840 gives 840; one that ends beyond the design width gives the
    // design width, so these pieces do not follow the extra width.
    const eng::Director* director = eng::Director::getInstance();
    return std::min(DESIGN_WIDTH, director->getVisibleOrigin().x + director->getVisibleSize().width);
}

// The result is in the node's own coordinates, ready for placing a child in it.
eng::Vec2 centreOf(const eng::Node& node) {
    const eng::Size& size = node.getContentSize();
    return {size.width / 2, size.height / 2};
}

// Pads but does not cut: 7 gives "07" and 120 gives "120". Sixteen characters hold any 32-bit int
// with its sign.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
} // namespace

ControlLayer* ControlLayer::create() { return eng::createAndInit<ControlLayer>(); }

bool ControlLayer::init() {
    eng::KeyListener* keys = eng::KeyListener::create();
    keys->onKeyReleased = eng::bindMethod(this, &ControlLayer::onKeyReleased);
    eng::InputDispatcher::getInstance()->addKeyListener(keys, this);
    if (!eng::Layer::init()) {
        return false;
    }
    // The pause button and the score panel must come before the two bars, since topPieceCentreX
    // reads their edges. Built later, they would be left out of the sum and could overlap a bar.
    initPauseButton();
    initScorePanel();
    initCallBookButton();
    initProgressBar();
    initBossBar();
    initClock();
    // The interval is the clock's unit: updateTime counts each call as a tenth of a second.
    schedule(&ControlLayer::updateTime, 0.1f);
    return true;
}

void ControlLayer::initPauseButton() {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::MenuItemImage* item =
        eng::MenuItemImage::create("gameIcon/5_03.png", "gameIcon/4_03.png",
                                   eng::BoundMethod<void(eng::Node*)>(this, &ControlLayer::pause));
    const eng::Size size = item->getContentSize();
    item->setPosition(origin.x + visible.width - size.width / 2 - 10,
                      origin.y + visible.height - size.height / 2 - 10);
    eng::Menu* menu = eng::Menu::create({item});
    // topPieceCentreX finds the menu by this tag.
    menu->setTag(PAUSE_MENU_TAG);
    addChild(menu);
}

void ControlLayer::initScorePanel() {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setScoreSprite(pictureOrEmpty("gameIcon/muban_03.png"));
    const eng::Size size = _scoreSprite->getContentSize();
    _scoreSprite->setPosition(origin.x + size.width / 2 + 10,
                              origin.y + visible.height - size.height / 2 - 10);
    addChild(_scoreSprite.get());

    setScore(digits("0", "gameIcon/score.png"));
    _score->setPosition(centreOf(*_scoreSprite));
    _scoreSprite->addChild(_score.get());
}

void ControlLayer::initCallBookButton() {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    eng::MenuItemImage* item = eng::MenuItemImage::create("faguanshu_03.png", "faguanshu_03.png",
                                                          eng::bindMethod(this, &ControlLayer::killAll));
    const eng::Size size = item->getContentSize();
    callBookMenu = eng::Menu::create({item});
    callBookMenu->setTag(CALL_BOOK_MENU_TAG);
    // The menu itself is moved, and the button stays at its origin, so the button's centre is 70
    // in from the placing edge and its lower edge touches the bottom of the visible area.
    callBookMenu->setPosition(rightEdgeForPlacing() - 70, origin.y + size.height / 2);
    addChild(callBookMenu.get());

    eng::Sprite* badge = pictureOrEmpty("gameIcon/3_03.png");
    // The badge's top right corner lies on the button's top right corner.
    badge->setAnchorPoint({1, 1});
    badge->setPosition(size.width, size.height);
    item->addChild(badge);

    setCallBookNum(digits("0", "gameIcon/01234567890_03.png"));
    _callBookNum->setScale(CALL_BOOK_COUNT_SCALE);
    _callBookNum->setPosition(centreOf(*badge));
    badge->addChild(_callBookNum.get());
    // Goes through showCallBookCount so that a large saved count is fitted to the badge from the
    // start.
    showCallBookCount(SpriteData::sharedSpriteData()->getCallBookNumber());
}

void ControlLayer::initProgressBar() {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setTotalProcess(pictureOrEmpty("gameIcon/6_03.png"));
    const eng::Size bar = _totalProcess->getContentSize();

    setCurProcess(pictureOrEmpty("gameIcon/7_03.png"));
    // Anchored at its lower left corner, so widening the texture rectangle extends the fill to the
    // right only.
    _curProcess->setAnchorPoint({0, 0});
    _curProcess->setPosition(6, -0.5f);
    _curProcess->setTextureRect(eng::Rect(0, 0, 0, 0));
    _totalProcess->addChild(_curProcess.get());

    setHeadSprite(pictureOrEmpty("gameIcon/8_03.png"));
    _headSprite->setPosition(0, bar.height / 2);
    _totalProcess->addChild(_headSprite.get());

    eng::Sprite* fish = pictureOrEmpty("gameIcon/fish.png");
    fish->setScale(0.65f);
    fish->setPosition(bar.width + 40, bar.height / 2);
    _totalProcess->addChild(fish);
    // How far the pieces reach from the bar's centre on each side. The marker, at the left end
    // when progress is 0, sticks out by half its width; the fish's centre is 40 past the right
    // end. With a bar 300 wide, a marker 40 wide and a fish drawn 52 wide, the reaches are 150 +
    // 20 = 170 and 150 + 40 + 26 = 216. The fish's bounding box is used because the fish is
    // scaled.
    const float headLeft = bar.width / 2 + _headSprite->getContentSize().width / 2;
    const float fishRight = bar.width / 2 + 40 + fish->getBoundingBox().size.width / 2;

    // The digits end where the percent sign begins; setProcess puts them where the marker is not.
    setProcessNum(digits("0", "gameIcon/progress_digit.png"));
    _processNum->setScale(0.8f);
    _processNum->setAnchorPoint({1, 0.5f});
    _processNum->setPosition(centreOf(*_totalProcess));
    _totalProcess->addChild(_processNum.get());
    setPercentNum(eng::CharMapLabel::create("%", "gameIcon/fuhao_06.png", 19, 19, '%'));
    _percentNum->setAnchorPoint({0, 0.5f});
    _percentNum->setPosition(centreOf(*_totalProcess));
    _totalProcess->addChild(_percentNum.get());

    _totalProcess->setAnchorPoint({1, 1});
    // The bar is anchored at its right end, so half its width is added to the centre: centre 480
    // and width 300 put that end at 630.
    _totalProcess->setPosition(topPieceCentreX(headLeft, fishRight) + bar.width / 2,
                               origin.y + visible.height - 18);
    addChild(_totalProcess.get());
    // Comes last because it moves the fill, the marker and both texts, which must all exist by
    // now.
    setProcess(0);
}

// Gives the x for the centre of a piece that reaches `left` and `right` from it. It starts from
// the middle of the design width, moves left to clear the pause button, then right if needed to
// clear the score panel; when both cannot be met, the score panel wins. With reaches 170 and 216,
// a pause button starting at 650 and a score panel ending at 200, the centre is min(480, 650 - 10
// - 216) = 424, and 200 + 10 + 170 = 380 does not push it further.
float ControlLayer::topPieceCentreX(float left, float right) const {
    constexpr float GAP = 10;
    const eng::Node* pauseMenu = getChildByTag(PAUSE_MENU_TAG);
    // The button's box is in the menu's coordinates, so it is carried into this layer's before it
    // is compared. Without a button the placing edge is the limit.
    const float pauseLeft = pauseMenu && !pauseMenu->getChildren().empty()
                                ? pauseMenu->getNodeToParentTransform()
                                      .applyToRect(pauseMenu->getChildren().front()->getBoundingBox())
                                      .getMinX()
                                : rightEdgeForPlacing();
    const float scoreRight = _scoreSprite ? _scoreSprite->getBoundingBox().getMaxX() : 0;
    const float centre = std::min(DESIGN_WIDTH / 2, pauseLeft - GAP - right);
    return std::max(centre, scoreRight + GAP + left);
}

void ControlLayer::initBossBar() {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setBossHp(pictureOrEmpty("gameIcon/xuedi_03.png"));
    const float halfWidth = _bossHp->getContentSize().width / 2;
    // The frame reaches equally far on both sides, so half its width serves as both reaches.
    _bossHp->setPosition(topPieceCentreX(halfWidth, halfWidth), origin.y + visible.height - 30);
    addChild(_bossHp.get());
    const float frameHeight = _bossHp->getContentSize().height;

    setCurHp(pictureOrEmpty("gameIcon/xue_03.png"));
    // Anchored at its left end, so the remaining health stays in place while the right end moves.
    _curHp->setAnchorPoint({0, 0.5f});
    _curHp->setPosition(20, frameHeight / 2 - 7);
    _bossHp->addChild(_curHp.get());
    // The full width, taken before any cropping; setBossHp scales it and getBossHpFraction divides
    // by it.
    hpBarWidth = _curHp->getContentSize().width;

    // Added after the fill, so the face is drawn over it.
    setBossHead(pictureOrEmpty(BOSS_FACES[0]));
    _bossHead->setAnchorPoint({0, 0.5f});
    _bossHead->setPosition(0, frameHeight / 2);
    _bossHp->addChild(_bossHead.get());
    // showHp brings the bar up when a boss arrives.
    _bossHp->setVisible(false);
}

void ControlLayer::initClock() {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    timeSprite = pictureOrEmpty("gameIcon/time.png");
    const eng::Size size = timeSprite->getContentSize();
    timeSprite->setPosition(origin.x + visible.width - size.width / 2 - 50,
                            origin.y + visible.height - size.height / 2);
    addChild(timeSprite.get());

    setHour(digits("00", "gameIcon/timeNum.png"));
    setMinute(digits("00", "gameIcon/timeNum.png"));
    setSecond(digits("00", "gameIcon/timeNum.png"));
    setMSecond(digits("0", "gameIcon/timeNum.png"));
    _mSecond->setScale(0.8f);
    // Pairs each label with its x inside the clock picture, so one loop can place and add them
    // all.
    const struct {
        eng::CharMapLabel* text;
        float x;
    } places[] = {{_hour.get(), size.width / 5},
                  {_minute.get(), size.width * 3 / 8 + 10},
                  {_second.get(), size.width * 5 / 8},
                  {_mSecond.get(), size.width * 7 / 9}};
    for (const auto& place : places) {
        place.text->setPosition(place.x, size.height / 2);
        timeSprite->addChild(place.text);
    }
    // The run keeps time, but no screen shows it.
    timeSprite->setVisible(false);
}

void ControlLayer::setScore(int score) {
    std::snprintf(scoreText, sizeof scoreText, "%d", score);
    _score->setString(scoreText);
}

// Expects 0 to 100; nothing is clamped. On a bar 300 wide, 25 fills 75, puts the marker at 75 and
// the text at 225; at 50 the marker is at 150 and the text has crossed to 75.
void ControlLayer::setProcess(int percent) {
    _processNum->setString(std::to_string(percent));
    const eng::Size bar = _totalProcess->getContentSize();
    const float filled = bar.width * static_cast<float>(percent) / 100;
    _curProcess->setTextureRect(eng::Rect(0, 0, filled, bar.height));
    _headSprite->setPositionX(filled);
    // The percentage stands in the middle of the half of the bar the marker is not in, so the marker
    // never covers it; it moves across once a stretch, as the marker passes the middle.
    const float textX = percent < 50 ? bar.width * 3 / 4 : bar.width / 4;
    _processNum->setPositionX(textX);
    _percentNum->setPositionX(textX);
}

// The fill, marker, fish and texts are children of the bar, so they hide and show with it.
void ControlLayer::setProgress(bool visible) { _totalProcess->setVisible(visible); }

// A number outside the table, or a face that does not load, keeps the face already shown; the bar
// still appears and refills.
void ControlLayer::showHp(int boss) {
    _bossHp->setVisible(true);
    if (boss >= 1 && boss <= static_cast<int>(std::size(BOSS_FACES))) {
        if (eng::Texture* face = eng::TextureCache::getInstance()->addImage(BOSS_FACES[boss - 1])) {
            _bossHead->setTexture(face);
        }
    }
    setBossHp(1.0f);
}

// Crops the fill to the new fraction and lays a shrinking piece over the part just lost. With a
// full width of 200, a drop from 1 to 0.75 leaves a fill of 150 and a lost piece 50 wide that
// starts where the fill now ends.
void ControlLayer::setBossHp(float fraction) {
    // Read before the fill is cropped below, or the lost width would come out as 0.
    const float oldWidth = _curHp->getTextureRect().size.width;
    const float newWidth = hpBarWidth * fraction;
    const float frameHeight = _bossHp->getContentSize().height;

    // A refill (a new boss after an emptied bar) loses nothing: its piece has no width.
    setLostHp(pictureOrEmpty("gameIcon/hpLost.png"));
    _lostHp->setTextureRect(eng::Rect(0, 0, std::max(0.0f, oldWidth - newWidth), frameHeight));
    _lostHp->setAnchorPoint({0, 0.5f});
    _bossHp->addChild(_lostHp.get());

    _curHp->setTextureRect(eng::Rect(0, 0, newWidth, frameHeight));
    _lostHp->setPosition(_curHp->getPositionX() + newWidth, _curHp->getPositionY() - 5);
    // It shrinks towards its left edge, where the remaining health ends.
    _lostHp->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.5f, 0.01f, 1.0f), eng::CallFuncN::create(this, &ControlLayer::hideLostHp)}));
}

// Runs when a lost piece has finished shrinking, half a second after its hit. A second hit in that
// time has already put a newer piece in _lostHp, so the field is cleared only if it still holds
// this one; the piece itself is removed from the bar either way.
void ControlLayer::hideLostHp(eng::Node* piece) {
    if (piece == _lostHp.get()) {
        _lostHp = nullptr;
    }
    _bossHp->removeChild(piece, true);
}

void ControlLayer::killAll(eng::Node*) { doKillAll(); }

void ControlLayer::doKillAll() {
    // The pad's call-book key comes here past the resting button: the rest holds for it too, so one eagle
    // flies at a time.
    if (callBookMenu->getActionByTag(CALL_BOOK_REST_TAG)) {
        return;
    }
    SpriteData* data = SpriteData::sharedSpriteData();
    // With no book left, the badge is set to 0 and neither the rest nor the strike begins.
    if (data->getCallBookNumber() < 1) {
        showCallBookCount(0);
        return;
    }
    // The lower count is stored and flushed before the strike begins, so a run cut short right
    // after it does not give the book back.
    data->setCallBookNumber(data->getCallBookNumber() - 1);
    data->flush();
    showCallBookCount(data->getCallBookNumber());

    callBookMenu->setEnabled(false);
    // The rest does two jobs: while it runs its tag blocks doKillAll, and its last step enables
    // the button again. The tag must be set before the action runs.
    eng::Action* rest =
        eng::Sequence::create({eng::DelayTime::create(CALL_BOOK_REST),
                               eng::CallFunc::create(this, &ControlLayer::callBookMenuValid)});
    rest->setTag(CALL_BOOK_REST_TAG);
    callBookMenu->runAction(rest);
    if (RunSession* session = RunSession::of(*this, "ControlLayer")) {
        session->killAll();
    }
}

void ControlLayer::callBookMenuValid() { callBookMenu->setEnabled(true); }

void ControlLayer::showCallBookCount(int count) {
    _callBookNum->setString(std::to_string(count));
    // The normal scale is passed in each time, so the count can grow back when it loses a digit.
    NumberFit::fitInBadge(*_callBookNum, CALL_BOOK_COUNT_SCALE);
}

void ControlLayer::pause(eng::Node*) {
    if (RunSession* session = RunSession::of(*this, "ControlLayer")) {
        session->DoPause();
    }
}

// Counts calls and ignores the time passed in. Each unit carries into the next, and a label is
// rewritten only when its unit changes: the tick after 00:00:59.9 makes tenths 0, seconds 0 and
// minutes 1, giving 00:01:00.0. Hours do not wrap.
void ControlLayer::updateTime(float) {
    ++clockTenths;
    if (clockTenths >= 10) {
        clockTenths = 0;
        ++clockSeconds;
        if (clockSeconds >= 60) {
            clockSeconds = 0;
            ++clockMinutes;
            if (clockMinutes >= 60) {
                clockMinutes = 0;
                ++clockHours;
                _hour->setString(twoDigits(clockHours));
            }
            _minute->setString(twoDigits(clockMinutes));
        }
        _second->setString(twoDigits(clockSeconds));
    }
    _mSecond->setString(std::to_string(clockTenths));
}

// The Back key arrives here on release, and goHome does nothing with it, so the key does not end a
// run from this layer.
void ControlLayer::onKeyReleased(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) {
        goHome();
    }
}

// Leaving a run goes through the pause dialog only.
void ControlLayer::goHome() {}

// Reads the label that setProcess writes, so the label must hold nothing but the number; the
// percent sign is a separate label. Before the first update it reads "0".
int ControlLayer::getProgressPercent() { return std::atoi(_processNum->getString().c_str()); }

// The cropped fill is the only record of the boss's health here. A fill picture with no width
// gives 0 instead of dividing by zero.
float ControlLayer::getBossHpFraction() {
    return hpBarWidth > 0 ? _curHp->getTextureRect().size.width / hpBarWidth : 0.0f;
}
