#pragma once
// Every value of the saved player data at one moment, so a test can compare whole sets and print what
// it got on a mismatch.

#include "data/SpriteData.h"

#include <ostream>
#include <string>

namespace testsupport {

struct SavedValues {
    bool isFirstTime = true;
    int gameTimes = 0;
    bool endlessModel = false;
    int coin = 0;
    int shellNumber = 0;
    int callBookNumber = 0;
    int resurgenceNumber = 0;
    int taskFinished = 0;
    int highScore = 0;
    std::string scoreList;
    std::string lastLoadDate;
    bool backGroundMusic = false;
    bool sound = false;

    static SavedValues of(SpriteData& data) {
        return {data.getIsFirstTime(),
                data.getGameTimes(),
                data.getEndlessModel(),
                data.getCoin(),
                data.getShellNumber(),
                data.getCallBookNumber(),
                data.getResurgenceNumber(),
                data.getTaskFinished(),
                data.getHighScore(),
                data.getScoreList(),
                data.getLastLoadDate(),
                data.getBackGroundMusic(),
                data.getSound()};
    }

    // A player who has seen a few runs: every value differs from its default.
    static SavedValues afterAFewRuns() {
        SavedValues values;
        values.isFirstTime = false;
        values.gameTimes = 7;
        values.endlessModel = true;
        values.coin = 123456;
        values.shellNumber = 3;
        values.callBookNumber = 2;
        values.resurgenceNumber = 1;
        values.taskFinished = 4;
        values.highScore = 820;
        values.scoreList = "100_2024_06_01,820_2024_06_10";
        values.lastLoadDate = "2024_06_10";
        values.backGroundMusic = true;
        values.sound = true;
        return values;
    }

    // Gives `data` every value and saves it.
    void storeIn(SpriteData& data) const {
        data.setIsFirstTime(isFirstTime);
        data.setGameTimes(gameTimes);
        data.setEndlessModel(endlessModel);
        data.setCoin(coin);
        data.setShellNumber(shellNumber);
        data.setCallBookNumber(callBookNumber);
        data.setResurgenceNumber(resurgenceNumber);
        data.setTaskFinished(taskFinished);
        data.setHighScore(highScore);
        data.setScoreList(scoreList);
        data.setLastLoadDate(lastLoadDate);
        data.setBackGroundMusic(backGroundMusic);
        data.setSound(sound);
        data.flush();
    }

    // What a saved file that holds none of the keys gives: the new player's values, and not a first start.
    static SavedValues newPlayerWithAFile() {
        SavedValues values;
        values.isFirstTime = false;
        values.coin = SpriteData::NEW_PLAYER_COINS;
        values.taskFinished = 1;
        values.backGroundMusic = true;
        values.sound = true;
        return values;
    }

    bool operator==(const SavedValues&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SavedValues& v) {
    return out << "{isFirstTime " << v.isFirstTime << ", gameTimes " << v.gameTimes << ", endlessModel "
               << v.endlessModel << ", coin " << v.coin << ", shellNumber " << v.shellNumber
               << ", callBookNumber " << v.callBookNumber << ", resurgenceNumber " << v.resurgenceNumber
               << ", taskFinished " << v.taskFinished << ", highScore " << v.highScore << ", scoreList \""
               << v.scoreList << "\", lastLoadDate \"" << v.lastLoadDate << "\", backGroundMusic "
               << v.backGroundMusic << ", sound " << v.sound << "}";
}

} // namespace testsupport
