#pragma once
// The heads-up display over the run: score, progress, boss health, call books, pause and kill-all buttons.
// So far it holds the score and progress texts that the run world updates.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/CharMapLabel.h"

class ControlLayer : public eng::Layer {
public:
    static ControlLayer* create();
    bool init() override;

    virtual eng::CharMapLabel* getScore() { return _score.get(); }
    virtual void setScore(eng::CharMapLabel* score) { _score = score; }
    virtual eng::CharMapLabel* getProcessNum() { return _processNum.get(); }
    virtual void setProcessNum(eng::CharMapLabel* processNum) { _processNum = processNum; }

    // Shows the score as decimal digits.
    void setScore(int score);
    // Shows progress through the current stretch of the run, 0 to 100.
    void setProcess(int percent);

    // The menus the session switches off while the run is paused.
    static constexpr int PAUSE_MENU_TAG = 111;
    static constexpr int CALL_BOOK_MENU_TAG = 222;

protected:
    ~ControlLayer() override = default;

private:
    eng::RefPtr<eng::CharMapLabel> _score;
    eng::RefPtr<eng::CharMapLabel> _processNum;
};
