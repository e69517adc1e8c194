#pragma once
// The dialog over a paused run, from "PauseUI.json": continue, restart or go home to the cover. The game
// session keeps one for its whole life and adds it only while the run is paused.

#include "engine/core/Layer.h"
#include "engine/ui/widgets/Widget.h"

class PauseDialog : public eng::Layer {
public:
    static PauseDialog* create();
    // Loads the layout and wires its three buttons; fails only when the layer cannot initialise.
    bool init() override;

    // On a touch that ends on a button: continue (901), restart (902) or home (903).
    void pauseDialogBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // Whether its file gave it any of its buttons, each of which leaves it.
    bool hasWayOut() const { return _hasWayOut; }

    static constexpr const char* LAYOUT_FILE = "PauseUI.json";
    static constexpr int PANEL_TAG = 1;
    static constexpr int CONTINUE_TAG = 901;
    static constexpr int RESTART_TAG = 902;
    static constexpr int HOME_TAG = 903;

protected:
    ~PauseDialog() override = default;

private:
    bool _hasWayOut = false;
};
