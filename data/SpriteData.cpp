#include "data/SpriteData.h"

#include "data/EncrytionUtil.h"
#include "data/ScoreList.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>

namespace {
constexpr const char* KEY_GAME_TIMES = "gameTimes";
constexpr const char* KEY_IS_FIRST_TIME = "isFirstTime";
constexpr const char* KEY_ENDLESS_MODEL = "endlessModel";
constexpr const char* KEY_COIN = "coin";
constexpr const char* KEY_SHELL_NUMBER = "shellNumber";
constexpr const char* KEY_CALL_BOOK_NUMBER = "callBookNumber";
constexpr const char* KEY_RESURGENCE_NUMBER = "resurgenceNumber";
constexpr const char* KEY_TASK_FINISHED = "taskFinished";
constexpr const char* KEY_HIGH_SCORE = "highScore";
constexpr const char* KEY_SCORE_LIST = "scoreList";
constexpr const char* KEY_LAST_LOAD_DATE = "lastLoadDate";
constexpr const char* KEY_BACKGROUND_MUSIC = "backGroundMusic";
constexpr const char* KEY_SOUND = "sound";

eng::SettingsStore& store() { return eng::SettingsStore::getInstance(); }

// The instance flushes into the settings store when it dies, so the store must outlive the slot: touching
// the store first makes it the older static, destroyed after the slot.
eng::RefPtr<SpriteData>& sharedSlot() {
    store();
    static eng::RefPtr<SpriteData> slot;
    return slot;
}

int loadScrambled(const char* key) { return EncrytionUtil::decrytInt(store().getStringForKey(key, "")); }
void storeScrambled(const char* key, int value) {
    store().setStringForKey(key, EncrytionUtil::encrytInt(value));
}
} // namespace

SpriteData* SpriteData::sharedSpriteData() {
    eng::RefPtr<SpriteData>& slot = sharedSlot();
    if (!slot) {
        // Not autoreleased: purge() must destroy the instance at once, so that an old instance can never
        // flush over the values of its successor.
        slot = eng::createAndInitOwned<SpriteData>();
    }
    return slot.get();
}

void SpriteData::purge() { sharedSlot().reset(); }

SpriteData::~SpriteData() { flush(); }

bool SpriteData::init() {
    EncrytionUtil::chooseKey(store().getFolderSetting(SCRAMBLE_KEY_SETTING).value_or(""));
    _isFirstTime = store().getBoolForKey(KEY_IS_FIRST_TIME, true);
    // Only the very first start resets. A later start before the first run has ended keeps what the
    // player bought and chose meanwhile; the first-time flag still stands until that run ends.
    if (!store().hasKey(KEY_IS_FIRST_TIME)) {
        reset();
        flush();
        return true;
    }
    load();
    return true;
}

void SpriteData::load() {
    _gameTimes = store().getIntegerForKey(KEY_GAME_TIMES, 0);
    _endlessModel = store().getBoolForKey(KEY_ENDLESS_MODEL, false);
    _coin = loadScrambled(KEY_COIN);
    _shellNumber = loadScrambled(KEY_SHELL_NUMBER);
    _callBookNumber = loadScrambled(KEY_CALL_BOOK_NUMBER);
    _resurgenceNumber = loadScrambled(KEY_RESURGENCE_NUMBER);
    _taskFinished = store().getIntegerForKey(KEY_TASK_FINISHED, 0);
    _highScore = store().getIntegerForKey(KEY_HIGH_SCORE, 0);
    _scoreList = ScoreList::sanitized(store().getStringForKey(KEY_SCORE_LIST, ""), KEY_SCORE_LIST);
    _lastLoadDate = store().getStringForKey(KEY_LAST_LOAD_DATE, "");
    _backGroundMusic = store().getBoolForKey(KEY_BACKGROUND_MUSIC, false);
    _sound = store().getBoolForKey(KEY_SOUND, false);
}

void SpriteData::reset() {
    _gameTimes = 0;
    _endlessModel = false;
    _coin = NEW_PLAYER_COINS;
    _shellNumber = 0;
    _callBookNumber = 0;
    _resurgenceNumber = 0;
    _taskFinished = 1;
    _highScore = 0;
    _scoreList.clear();
    _lastLoadDate.clear();
    _backGroundMusic = true;
    _sound = true;
}

void SpriteData::flush() {
    store().setIntegerForKey(KEY_GAME_TIMES, _gameTimes);
    store().setBoolForKey(KEY_IS_FIRST_TIME, _isFirstTime);
    store().setBoolForKey(KEY_ENDLESS_MODEL, _endlessModel);
    storeScrambled(KEY_COIN, _coin);
    storeScrambled(KEY_SHELL_NUMBER, _shellNumber);
    storeScrambled(KEY_CALL_BOOK_NUMBER, _callBookNumber);
    storeScrambled(KEY_RESURGENCE_NUMBER, _resurgenceNumber);
    store().setIntegerForKey(KEY_TASK_FINISHED, _taskFinished);
    store().setIntegerForKey(KEY_HIGH_SCORE, _highScore);
    store().setStringForKey(KEY_SCORE_LIST, _scoreList);
    store().setStringForKey(KEY_LAST_LOAD_DATE, _lastLoadDate);
    store().setBoolForKey(KEY_BACKGROUND_MUSIC, _backGroundMusic);
    store().setBoolForKey(KEY_SOUND, _sound);
    store().flush();
}

void SpriteData::addCoin(int amount) {
    _coin += amount;
    flush();
}

void SpriteData::saveScore(int score) {
    const std::string entry = std::to_string(score) + "_" + getDate();
    _scoreList = ScoreList::entered(ScoreList::sanitized(_scoreList, KEY_SCORE_LIST), score, entry);
    store().setStringForKey(KEY_SCORE_LIST, _scoreList);
    store().flush();
}

std::vector<std::string> SpriteData::getScoreArray() { return ScoreList::split(_scoreList); }

std::string SpriteData::getScore(const std::string& entry) { return ScoreList::scoreText(entry); }

int SpriteData::getScoreNum() {
    return static_cast<int>(std::count(_scoreList.begin(), _scoreList.end(), ','));
}

std::string SpriteData::getDate() { return eng::Clock::formatLocal("%Y_%m_%d"); }

void SpriteData::AddNodeX(eng::Node* node, float factor) {
    const eng::Director* director = eng::Director::getInstance();
    const float extraWidth = director->getVisibleSize().width - director->getDesignResolutionSize().width;
    node->setPositionX(node->getPositionX() + extraWidth * factor);
}
