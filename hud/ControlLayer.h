#pragma once
// The heads-up display over the run: the score, the progress through the current stretch, a boss's health
// bar while a boss is on screen, the call books left with the button that uses one, the pause button, and
// a run clock whose panel stays hidden. The game session is its parent; the run world and the boss stages
// call its setters whenever a shown value changes.
//
// Everything is placed from the visible origin and size, so the HUD hugs the corners of wider screens; the
// progress bar, the boss bar and the call-book button keep to the 960-unit design width.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/input/KeyListener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/Menu.h"

class ControlLayer : public eng::Layer {
public:
    static ControlLayer* create();
    // Builds the whole HUD and starts the clock; fails only when the layer cannot initialise.
    bool init() override;

    virtual eng::Sprite* getScoreSprite() { return _scoreSprite.get(); }
    virtual void setScoreSprite(eng::Sprite* sprite) { _scoreSprite = sprite; }
    virtual eng::CharMapLabel* getScore() { return _score.get(); }
    virtual void setScore(eng::CharMapLabel* score) { _score = score; }
    virtual eng::CharMapLabel* getCallBookNum() { return _callBookNum.get(); }
    virtual void setCallBookNum(eng::CharMapLabel* text) { _callBookNum = text; }
    virtual eng::Sprite* getTotalProcess() { return _totalProcess.get(); }
    virtual void setTotalProcess(eng::Sprite* sprite) { _totalProcess = sprite; }
    virtual eng::Sprite* getCurProcess() { return _curProcess.get(); }
    virtual void setCurProcess(eng::Sprite* sprite) { _curProcess = sprite; }
    virtual eng::Sprite* getHeadSprite() { return _headSprite.get(); }
    virtual void setHeadSprite(eng::Sprite* sprite) { _headSprite = sprite; }
    virtual eng::CharMapLabel* getProcessNum() { return _processNum.get(); }
    virtual void setProcessNum(eng::CharMapLabel* text) { _processNum = text; }
    virtual eng::CharMapLabel* getPercentNum() { return _percentNum.get(); }
    virtual void setPercentNum(eng::CharMapLabel* text) { _percentNum = text; }
    virtual eng::Sprite* getBossHp() { return _bossHp.get(); }
    virtual void setBossHp(eng::Sprite* sprite) { _bossHp = sprite; }
    virtual eng::Sprite* getCurHp() { return _curHp.get(); }
    virtual void setCurHp(eng::Sprite* sprite) { _curHp = sprite; }
    virtual eng::Sprite* getBossHead() { return _bossHead.get(); }
    virtual void setBossHead(eng::Sprite* sprite) { _bossHead = sprite; }
    virtual eng::Sprite* getLostHp() { return _lostHp.get(); }
    virtual void setLostHp(eng::Sprite* sprite) { _lostHp = sprite; }
    virtual eng::CharMapLabel* getHour() { return _hour.get(); }
    virtual void setHour(eng::CharMapLabel* text) { _hour = text; }
    virtual eng::CharMapLabel* getMinute() { return _minute.get(); }
    virtual void setMinute(eng::CharMapLabel* text) { _minute = text; }
    virtual eng::CharMapLabel* getSecond() { return _second.get(); }
    virtual void setSecond(eng::CharMapLabel* text) { _second = text; }
    virtual eng::CharMapLabel* getMSecond() { return _mSecond.get(); }
    virtual void setMSecond(eng::CharMapLabel* text) { _mSecond = text; }

    // Shows the score as decimal digits.
    void setScore(int score);
    // Shows progress 0 to 100: the digits, the fill's share of the bar and the marker at its end.
    void setProcess(int percent);
    // Shows or hides the whole progress bar with its fill, marker, fish and numbers.
    void setProgress(bool visible);
    // Shows the boss bar, full, with the face of boss 1 (cabrite), 2 (dragon) or 3 (princess); any other
    // number keeps the face shown.
    void showHp(int boss);
    // Sets the bar to the boss's remaining health (1 full, 0 empty); the part just lost falls away.
    void setBossHp(float fraction);
    // Takes a fallen piece of lost health off the bar.
    void hideLostHp(eng::Node* piece);

    // The call-book button: uses one call book.
    void killAll(eng::Node* sender);
    // Uses one call book if the player has one: the screen is cleared and the button rests for 2.1 s.
    void doKillAll();
    void callBookMenuValid();
    // The pause button: the session pauses the run.
    void pause(eng::Node* sender);
    using eng::Layer::pause;
    // One tenth of a second of the run clock.
    void updateTime(float dt);
    // The back key does nothing during a run.
    void onKeyReleased(eng::KeyCode key);
    void goHome();

    // What the bars show, for the headless trace: the progress digits as a number, and the boss bar's fill
    // as a share of its full width.
    int getProgressPercent();
    float getBossHpFraction();

    // The menus the session switches off while the run is paused.
    static constexpr int PAUSE_MENU_TAG = 111;
    static constexpr int CALL_BOOK_MENU_TAG = 222;
    // How long the call-book button ignores touches after a use, in seconds.
    static constexpr float CALL_BOOK_REST = 2.1f;

protected:
    ~ControlLayer() override = default;

private:
    void initPauseButton();
    void initScorePanel();
    void initCallBookButton();
    void initProgressBar();
    // The x where the HUD centres a top piece reaching `left` units left and `right` units right of its
    // centre: the design width's middle, moved only as far as a narrow screen needs to keep the piece
    // between the score panel and the pause button.
    float topPieceCentreX(float left, float right) const;
    void initBossBar();
    void initClock();
    void showCallBookCount(int count);

    eng::RefPtr<eng::Sprite> _scoreSprite;
    eng::RefPtr<eng::CharMapLabel> _score;
    eng::RefPtr<eng::CharMapLabel> _callBookNum;
    eng::RefPtr<eng::Sprite> _totalProcess;
    eng::RefPtr<eng::Sprite> _curProcess;
    eng::RefPtr<eng::Sprite> _headSprite;
    eng::RefPtr<eng::CharMapLabel> _processNum;
    eng::RefPtr<eng::CharMapLabel> _percentNum;
    eng::RefPtr<eng::Sprite> _bossHp;
    eng::RefPtr<eng::Sprite> _curHp;
    eng::RefPtr<eng::Sprite> _bossHead;
    eng::RefPtr<eng::Sprite> _lostHp;
    eng::RefPtr<eng::Menu> callBookMenu;
    eng::RefPtr<eng::Sprite> timeSprite;
    eng::RefPtr<eng::CharMapLabel> _hour;
    eng::RefPtr<eng::CharMapLabel> _minute;
    eng::RefPtr<eng::CharMapLabel> _second;
    eng::RefPtr<eng::CharMapLabel> _mSecond;
    int clockHours = 0;
    int clockMinutes = 0;
    int clockSeconds = 0;
    int clockTenths = 0;
    float hpBarWidth = 0; // the full width of the boss bar's fill
    char scoreText[12] = "0";
};
