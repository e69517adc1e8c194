#include "data/SpriteData.h"

#include "data/EncrytionUtil.h"
#include "data/ReplayShelf.h"
#include "data/SavedValueReader.h"
#include "data/ScoreList.h"
#include "data/ScrambledCounts.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>
#include <climits>

namespace {
constexpr const char* KEY_GAME_TIMES = "gameTimes";
constexpr const char* KEY_IS_FIRST_TIME = "isFirstTime";
constexpr const char* KEY_ENDLESS_MODEL = "endlessModel";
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

// `held` + `amount`, stopping at the largest int; nothing when spending more than is held.
std::optional<int> counted(int held, int amount) {
    const long long total = static_cast<long long>(held) + amount;
    if (amount < 0 && total < 0) {
        return std::nullopt;
    }
    return amount == 0 ? held : static_cast<int>(std::min<long long>(total, INT_MAX));
}

// The player's own instance while a stand-in takes its place.
eng::RefPtr<SpriteData>& parkedSlot() {
    store();
    static eng::RefPtr<SpriteData> slot;
    return slot;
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

void SpriteData::purge() {
    endStandIn();
    sharedSlot().reset();
}

void SpriteData::standInFor(const ReplayStart& start) {
    const bool sound = sharedSpriteData()->getSound();
    if (!isStandingIn()) {
        parkedSlot() = std::move(sharedSlot());
    }
    sharedSlot() = eng::createAndInitOwned<SpriteData>(start, sound);
}

void SpriteData::endStandIn() {
    if (isStandingIn()) {
        sharedSlot() = std::move(parkedSlot());
    }
}

bool SpriteData::isStandingIn() { return parkedSlot() != nullptr; }

bool SpriteData::init(const ReplayStart& start, bool sound) {
    _writes = false;
    reset();
    _isFirstTime = start.firstTime;
    _coin = start.coins;
    _shellNumber = start.shields;
    _callBookNumber = start.callBooks;
    _resurgenceNumber = start.feathers;
    _highScore = start.highScore;
    _lastLoadDate = start.lastLoadDate;
    _sound = sound;
    return true;
}

SpriteData::~SpriteData() { flush(); }

bool SpriteData::init() {
    const std::vector<std::string> configuredKeys = store().getEveryFolderSetting(SCRAMBLE_KEY_SETTING);
    EncrytionUtil::chooseKey(configuredKeys.empty() ? std::string() : configuredKeys.back());
    // Only a start with nothing saved resets. A later start before the first run has ended keeps what the
    // player bought and chose meanwhile; the first-time flag still stands until that run ends.
    if (!store().holdsSavedData()) {
        reset();
        flush();
        return true;
    }
    load(EncrytionUtil::keysToTry(configuredKeys));
    return true;
}

void SpriteData::load(const std::vector<ScrambleKey>& scrambleKeys) {
    // What the file lacks is the new player's.
    reset();
    SavedValueReader read(store());
    // A saved file is there, so this is not a first start whatever it holds.
    _isFirstTime = read.flag(KEY_IS_FIRST_TIME, false).value_or(false);
    _gameTimes = read.count(KEY_GAME_TIMES).value_or(_gameTimes);
    _endlessModel = read.flag(KEY_ENDLESS_MODEL, false).value_or(_endlessModel);
    const ItemCounts counts =
        ScrambledCounts::read(read, {_coin, _shellNumber, _callBookNumber, _resurgenceNumber}, scrambleKeys);
    _coin = counts.coin;
    _shellNumber = counts.shellNumber;
    _callBookNumber = counts.callBookNumber;
    _resurgenceNumber = counts.resurgenceNumber;
    _taskFinished = read.count(KEY_TASK_FINISHED).value_or(_taskFinished);
    // Every entry of the list is a finished run, so the best score is at least the list's best.
    _scoreList = read.scoreList(KEY_SCORE_LIST).value_or(_scoreList);
    const int listBest = ScoreList::best(_scoreList);
    _highScore = read.count(KEY_HIGH_SCORE, listBest).value_or(listBest);
    if (_highScore < listBest) {
        read.doubt(KEY_HIGH_SCORE, "is below the score list's best, " + std::to_string(listBest),
                   "that is used");
        _highScore = listBest;
    }
    _lastLoadDate = read.date(KEY_LAST_LOAD_DATE).value_or(_lastLoadDate);
    _backGroundMusic = read.flag(KEY_BACKGROUND_MUSIC, false).value_or(_backGroundMusic);
    _sound = read.flag(KEY_SOUND, false).value_or(_sound);
    read.finish();
    // The doubtful values are kept in the copy; the file now says what the game goes on with.
    if (read.hadDoubts()) {
        flush();
    }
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
    if (!_writes) {
        return;
    }
    store().setIntegerForKey(KEY_GAME_TIMES, _gameTimes);
    store().setBoolForKey(KEY_IS_FIRST_TIME, _isFirstTime);
    store().setBoolForKey(KEY_ENDLESS_MODEL, _endlessModel);
    ScrambledCounts::write(store(), {_coin, _shellNumber, _callBookNumber, _resurgenceNumber});
    store().setIntegerForKey(KEY_TASK_FINISHED, _taskFinished);
    store().setIntegerForKey(KEY_HIGH_SCORE, _highScore);
    store().setStringForKey(KEY_SCORE_LIST, _scoreList);
    store().setStringForKey(KEY_LAST_LOAD_DATE, _lastLoadDate);
    store().setBoolForKey(KEY_BACKGROUND_MUSIC, _backGroundMusic);
    store().setBoolForKey(KEY_SOUND, _sound);
    store().flush();
}

bool SpriteData::apply(const Change& change) {
    const std::optional<int> coin = counted(_coin, change.coin);
    const std::optional<int> shellNumber = counted(_shellNumber, change.shellNumber);
    const std::optional<int> callBookNumber = counted(_callBookNumber, change.callBookNumber);
    const std::optional<int> resurgenceNumber = counted(_resurgenceNumber, change.resurgenceNumber);
    if (!coin || !shellNumber || !callBookNumber || !resurgenceNumber) {
        return false;
    }
    _coin = *coin;
    _shellNumber = *shellNumber;
    _callBookNumber = *callBookNumber;
    _resurgenceNumber = *resurgenceNumber;
    if (change.isFirstTime) {
        _isFirstTime = *change.isFirstTime;
    }
    if (change.highScore) {
        _highScore = *change.highScore;
    }
    std::string keptReplay;
    const ReplayShelf shelf = ReplayShelf::besideSavedData();
    if (change.enteredScore) {
        const std::string entry = std::to_string(*change.enteredScore) + "_" + getDate();
        const std::string entered = ScoreList::entered(_scoreList, *change.enteredScore, entry);
        if (change.replay && _writes && entered != _scoreList) {
            keptReplay = shelf.stage(entry, *change.replay);
        }
        _scoreList = entered;
    }
    if (change.lastLoadDate) {
        _lastLoadDate = *change.lastLoadDate;
    }
    flush();
    if (change.enteredScore && _writes) {
        if (!keptReplay.empty()) {
            shelf.keep(keptReplay);
        }
        shelf.prune(getScoreArray());
        store().folderChanged();
    }
    return true;
}

void SpriteData::addCoin(int amount) { apply({.coin = amount}); }

void SpriteData::saveScore(int score) { apply({.enteredScore = score}); }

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
