#pragma once
// The score of a run: one point every 6 frames of play, the points of kills and bosses with their pop-up,
// the achievements whose icons show as the score passes its marks (and at the start: the first game, the
// first game of a day), and the run's coins, which the achievements collect and the run's end pays out
// together with one coin for every 20 points.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "run/RunField.h"
#include "run/RunHud.h"

class RunScore {
public:
    // What a finished run paid and saved, for the result dialog.
    struct Result {
        int bestScore;
        int score;
        int runCoins;
        int coins; // the saved total after the pay-out
    };

    RunScore(RunField& field, RunHud& hud);
    RunScore(const RunScore&) = delete;
    RunScore& operator=(const RunScore&) = delete;

    // The points pop-up, hidden below the screen until a kill shows it.
    void initLabel();
    // The saved best score the run plays against.
    void setHighScore(int highScore) { _highScore = highScore; }
    int getHighScore() const { return _highScore; }

    // Per frame: the frame counter, and every 6th frame one point with the achievements it may reach.
    void scoreCount();
    // Adds the points to the score and pops them up at `at`.
    void killBossAward(int points, eng::Node* at);
    // Credits an achievement's coins to the run and shows its icon.
    void showArchive(int amount, const char* icon);
    // The first-game and first-game-of-the-day achievements, at the start of a run.
    void showStartArchive();
    // The run is over: its coins are paid, the best score and the score list saved.
    Result gameOver();

    unsigned getScore() const { return _score; }
    // Frames the run has been in play (a frozen run counts none).
    unsigned getFrameCount() const { return _frameCount; }
    int getRunCoins() const { return _runCoins; }
    // The icon of the last achievement shown; the pop-up that shows the points of the last kill.
    eng::Sprite* getArchiveIcon() const { return _archiveIcon.get(); }
    eng::Node* getAwardNode() const { return _awardNode.get(); }

private:
    struct ScoreMark;
    static const ScoreMark MARKS[];

    RunField& _field;
    RunHud& _hud;
    unsigned _frameCount = 0;
    unsigned _score = 0;
    int _runCoins = 0;
    int _highScore = 0;
    bool _isNewRecordShown = false;
    bool _isArchive500 = false;
    bool _isArchive1000 = false;
    bool _isArchive2500 = false;
    bool _isArchive5000 = false;
    bool _isArchive7500 = false;
    bool _isArchive10000 = false;
    eng::RefPtr<eng::Sprite> _archiveIcon;
    eng::RefPtr<eng::CharMapLabel> _awardDigits;
    eng::RefPtr<eng::CharMapLabel> _awardPlus;
    eng::RefPtr<eng::Sprite> _awardNode;
};
