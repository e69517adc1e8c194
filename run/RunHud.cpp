/*
 * Passes the run's figures to the HUD layer and swaps the boss bar and the progress bar for each
 * other.
 */
#include "run/RunHud.h"

#include <algorithm>

void RunHud::showProgress(int percent) {
    if (_controlLayer) {
        _controlLayer->setProcess(percent);
    }
}

void RunHud::showScore(unsigned score) {
    if (_controlLayer) {
        _controlLayer->setScore(static_cast<int>(score));
    }
}

void RunHud::showBossBar(int face) {
    if (!_controlLayer) {
        return;
    }
    _controlLayer->showHp(face);
    _controlLayer->getBossHp()->setVisible(true);
    _controlLayer->setProgress(false);
}

void RunHud::hideBossBar() {
    if (!_controlLayer) {
        return;
    }
    _controlLayer->getBossHp()->setVisible(false);
    _controlLayer->setProgress(true);
}

void RunHud::showBossHp(int hp, int totalHp) {
    // A total of 0 is skipped, as it would divide by zero.
    if (_controlLayer && totalHp > 0) {
        // Cast before dividing, or integers would cut 3 of 4 to 0 instead of 0.75.
        _controlLayer->setBossHp(static_cast<float>(std::max(hp, 0)) / static_cast<float>(totalHp));
    }
}
