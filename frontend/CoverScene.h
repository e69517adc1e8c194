#pragma once
// The cover, the app's first screen: the title over the shared frame (its back button hidden), the big
// pulsing start button, the small rocking one next to the shop button, and the exit button; the host's
// privacy and promotion buttons join it. The back key asks the host to leave the app.
//
// Each start counts in the saved start count: the first five starts of the big button (and every start of
// the small one) play the intro, later ones go straight to the loading screen. The cover also shows the
// pad-help overlay while the host asks for it (showHelp, closeHelp).

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/input/KeyListener.h"
#include "frontend/BaseUIScene.h"
#include "hud/PadHelpOwner.h"
#include "promo/HostPagePanel.h"

class CoverScene : public BaseUIScene, public PadHelpOwner {
public:
    static CoverScene* create();
    // Fails only when the frame fails (the scene cannot initialise).
    bool init() override;

    // The start buttons (201, 2000), the shop button (202) and the exit button (103), on touch ended.
    void coverBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // The back key closes the settings panel where it is open, else leaves the app (the host is asked to);
    // other keys do nothing.
    void onKeyReleased(eng::KeyCode key);

    // Opens the pad-help overlay unless it shows already; the argument is not read.
    void showHelp(int value);
    // Closes the overlay when it shows.
    void closeHelp() override;
    // The overlay while it shows, else null.
    eng::Layer* getPadHelpLayer() const { return padHelpLayer.get(); }

    static constexpr const char* MUSIC = "music/sound_bg.mp3";
    static constexpr const char* LAYOUT_FILE = "CoverUI.json";
    static constexpr int SHOP_TAG = 202;
    static constexpr int SMALL_START_TAG = 201;
    static constexpr int BIG_START_TAG = 2000;
    static constexpr int EXIT_TAG = 103;
    // Up to this many starts, the big start button plays the intro first.
    static constexpr int INTRO_STARTS = 5;
    static constexpr int TOUCH_LAYER_Z_ORDER = 1;
    static constexpr int LAYOUT_Z_ORDER = 11;
    static constexpr int BUTTON_Z_ORDER = 110;
    // Over every button of the cover, so it covers them all while it shows, and over a host's page too:
    // the help key answers at once, and closing the help finds the page as the player left it.
    static constexpr int PAD_HELP_Z_ORDER = HostPagePanel::Z_ORDER + 1;

protected:
    ~CoverScene() override = default;

private:
    void addLayout();
    void addBigStartButton();
    void addExitButton();
    void start(int tag);

    eng::RefPtr<eng::Layer> touchLayer;
    eng::RefPtr<eng::Layer> padHelpLayer;
    // The layout's shop button: the exit button sits on its row.
    float shopButtonY = 0;
};
