#pragma once
// The result dialog at the end of a run. For now the bare layer with the call that fills it.

#include "engine/core/Layer.h"

class OverDialog : public eng::Layer {
public:
    static OverDialog* create();
    // Fills the dialog before the session shows it; `extra` is not read.
    void setResultData(int bestScore, int gameScore, int gameGold, int coins, int currentTask, bool isTaskFinished,
                       int extra);

protected:
    ~OverDialog() override = default;
};
