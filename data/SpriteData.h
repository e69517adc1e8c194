#pragma once
// What the player owns and has achieved across runs and app starts, loaded from the settings store when
// first used and written back (flush()) by every screen that changes it. The four item counts are stored
// scrambled (EncrytionUtil) so the stored text is not a readable number.
//
// Loading trusts nothing it reads (SavedValueReader): a value in doubt is logged, the file as it was is
// kept aside, and that key alone goes on with its default; a key missing from the file takes the new
// player's value, with the same line and copy. The counts carry a check of the key they were scrambled
// with (ScrambledCounts), so a changed key costs none of them. Only a start with no saved file at all is a
// first start. Whatever changes several values at once (a finished run, a purchase, a revive) goes
// through apply(), so that one flush carries all of it and a kill leaves the old set or the new one. A
// finished run's replay goes with its score: the rank list's replays are kept beside the saved data
// (ReplayShelf), one for each row, and go when their row does.
//
// While a replay plays, the saved data is a stand-in (standInFor): what the replayed run began with, and
// the player's sound setting, in an instance that writes nothing. What the replayed run spends or earns
// stays out of the player's data, which comes back untouched afterwards.

#include "data/EncrytionUtil.h"
#include "data/Replay.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Node;
}

class SpriteData : public eng::Ref {
public:
    // The one instance, created and loaded on first use.
    static SpriteData* sharedSpriteData();
    // Destroys the instance (it flushes as it goes); the next sharedSpriteData() loads a new one.
    static void purge();
    // The stand-in for a replay that began with `start` (above), until endStandIn() puts the player's
    // saved data back.
    static void standInFor(const ReplayStart& start);
    static void endStandIn();
    static bool isStandingIn();

    // One change of state. The counts are added to (a negative amount is spent); a gain stops at the
    // largest int. The other fields, when set, are stored as they are.
    struct Change {
        int coin = 0;
        int shellNumber = 0;
        int callBookNumber = 0;
        int resurgenceNumber = 0;
        std::optional<bool> isFirstTime = std::nullopt;
        std::optional<int> highScore = std::nullopt;
        // A run's score, entered into the score list dated today.
        std::optional<int> enteredScore = std::nullopt;
        std::optional<std::string> lastLoadDate = std::nullopt;
        // The replay of the run whose score is entered (a ReplayFile), kept with its row if it makes the
        // list.
        std::optional<std::string> replay = std::nullopt;
    };

    // Loads the stored values, or on a first start resets them and writes a complete set. Always succeeds.
    bool init();
    // A stand-in (above): reads and writes nothing.
    bool init(const ReplayStart& start, bool sound);
    // The values a new player starts with (the first-time flag is left as it is).
    void reset();
    // Writes every value to its key.
    void flush();

    // Makes the whole change, then one flush. A change that spends more of a count than is held makes
    // none of it, writes nothing and answers false.
    bool apply(const Change& change);
    // apply() with coins alone.
    void addCoin(int amount);
    // Enters one run's score, dated today, into the score list and writes it at once.
    void saveScore(int score);
    // The score list's entries, lowest score first, each "<score>_<date>".
    std::vector<std::string> getScoreArray();
    // The score digits of an entry: its text before the first "_"; empty when it has none.
    std::string getScore(const std::string& entry);
    // The number of "," in the score list: one less than its entries, 0 for an empty list.
    int getScoreNum();
    // Today's local date, "%Y_%m_%d".
    std::string getDate();

    // Moves `node` right by (visible width - 960) * factor, for layouts made for 960 units.
    static void AddNodeX(eng::Node* node, float factor);

    virtual int getGameTimes() { return _gameTimes; }
    virtual void setGameTimes(int value) { _gameTimes = value; }
    virtual bool getIsFirstTime() { return _isFirstTime; }
    virtual void setIsFirstTime(bool value) { _isFirstTime = value; }
    virtual bool getEndlessModel() { return _endlessModel; }
    virtual void setEndlessModel(bool value) { _endlessModel = value; }
    virtual int getCoin() { return _coin; }
    virtual void setCoin(int value) { _coin = value; }
    virtual int getShellNumber() { return _shellNumber; }
    virtual void setShellNumber(int value) { _shellNumber = value; }
    virtual int getCallBookNumber() { return _callBookNumber; }
    virtual void setCallBookNumber(int value) { _callBookNumber = value; }
    virtual int getResurgenceNumber() { return _resurgenceNumber; }
    virtual void setResurgenceNumber(int value) { _resurgenceNumber = value; }
    virtual int getTaskFinished() { return _taskFinished; }
    virtual void setTaskFinished(int value) { _taskFinished = value; }
    virtual int getHighScore() { return _highScore; }
    virtual void setHighScore(int value) { _highScore = value; }
    virtual std::string getScoreList() { return _scoreList; }
    virtual void setScoreList(std::string value) { _scoreList = std::move(value); }
    virtual std::string getLastLoadDate() { return _lastLoadDate; }
    virtual void setLastLoadDate(std::string value) { _lastLoadDate = std::move(value); }
    virtual bool getBackGroundMusic() { return _backGroundMusic; }
    virtual void setBackGroundMusic(bool value) { _backGroundMusic = value; }
    virtual bool getSound() { return _sound; }
    virtual void setSound(bool value) { _sound = value; }

    static constexpr int NEW_PLAYER_COINS = 900000;
    // The settings.conf entry that chooses the scrambling key of this installation.
    static constexpr const char* SCRAMBLE_KEY_SETTING = "scrambleKey";

protected:
    ~SpriteData() override;

private:
    void load(const std::vector<ScrambleKey>& scrambleKeys);

    int _gameTimes = 0;
    bool _isFirstTime = true;
    bool _endlessModel = false;
    int _coin = 0;
    int _shellNumber = 0;
    int _callBookNumber = 0;
    int _resurgenceNumber = 0;
    int _taskFinished = 0;
    int _highScore = 0;
    std::string _scoreList;
    std::string _lastLoadDate;
    bool _backGroundMusic = false;
    bool _sound = false;
    // A stand-in's flush writes nothing.
    bool _writes = true;
};
