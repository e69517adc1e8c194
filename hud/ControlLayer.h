#pragma once
// The heads-up display over the run: score, progress, boss health, call books, pause and kill-all buttons.
// For now only the layer itself, with the operations the run world calls.

#include "engine/core/Layer.h"

class ControlLayer : public eng::Layer {
public:
    static ControlLayer* create();

    // Shows the score as decimal digits.
    void setScore(int score);
    // Shows progress through the current stretch of the run, 0 to 100.
    void setProcess(int percent);

    // The menus the session switches off while the run is paused.
    static constexpr int PAUSE_MENU_TAG = 111;
    static constexpr int CALL_BOOK_MENU_TAG = 222;

protected:
    ~ControlLayer() override = default;
};
