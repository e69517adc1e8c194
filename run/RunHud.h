#pragma once
// The run world's side of the HUD: the progress, the score and the boss bar it shows. The session hands the
// HUD over once both are built; until then (and in a run world with none) these do nothing.

#include "engine/core/RefPtr.h"
#include "hud/ControlLayer.h"

class RunHud {
public:
    ControlLayer* getControlLayer() const { return _controlLayer.get(); }
    void setControlLayer(ControlLayer* controlLayer) { _controlLayer = controlLayer; }

    // How much of the far background has scrolled past, 0 to 100.
    void showProgress(int percent);
    void showScore(unsigned score);
    // The boss bar with the boss's face (1 cabrite, 2 dragon, 3 princess), full, in place of the progress
    // bar; and the progress bar back in its place.
    void showBossBar(int face);
    void hideBossBar();
    // The bar's share of hit points left; a last hit of 2 can take a boss below 0, and the bar shows empty.
    void showBossHp(int hp, int totalHp);

private:
    eng::RefPtr<ControlLayer> _controlLayer;
};
