#pragma once
// The frame every front-end screen shares, from "bgLayer.json" over the picture "ui/story/bt_bg.png": the
// back button (to a new cover), the settings button, and the settings panel with help, rank list and the
// two sound switches. The sound-off switch stays disabled while the stored sound setting is off.
//
// A front-end screen is modal: the keyboard and pad focus moves among its buttons (engine/ui/KeyFocus.h).
// The settings button and its panel follow the screen's right edge, so they stay on a screen narrower
// than the 960 units the layout is made for; the back button keeps the left edge. The frame lies over the
// screen's own layout; the settings panel opens on the top row, left of the settings button, clear of the
// screen's own widgets, and shrinks where the back button leaves it too little room (a 4:3 screen).

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Widget.h"

class BaseUIScene : public eng::Scene {
public:
    // The background, the frame's layout and its buttons; fails only when the scene cannot initialise (a
    // missing layout leaves the screen without its frame, with one log line).
    bool init() override;

    // Each acts on a touch that ends on its button.
    virtual void backBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // Shows the settings panel, fitted to the top row, or hides it when it shows.
    virtual void setBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    virtual void helpBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // Sound off (104) or on (105), stored and flushed at once.
    virtual void musicBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    virtual void rangeBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // The saved sound flag, heard and shown: the sound-off button is disabled while sound is off. Also
    // called when the flag changes outside the screen (the sound key).
    void showSoundSetting();
    // Hides the settings panel; false when it was not showing.
    bool closeSettingsPanel();

    static constexpr const char* BACKGROUND_PICTURE = "ui/story/bt_bg.png";
    static constexpr const char* LAYOUT_FILE = "bgLayer.json";
    static constexpr int BACK_TAG = 101;
    static constexpr int SETTINGS_TAG = 102;
    static constexpr int SETTINGS_PANEL_TAG = 111;
    static constexpr int HELP_TAG = 103;
    static constexpr int RANK_TAG = 108;
    static constexpr int SOUND_OFF_TAG = 104;
    static constexpr int SOUND_ON_TAG = 105;
    // Over each screen's own layout, so the settings strip opens over it.
    static constexpr int FRAME_Z_ORDER = 100;

protected:
    ~BaseUIScene() override = default;

    // Loads the screen's own layout and adds it under the frame; null (the reader has logged why) when the
    // file cannot be read.
    eng::ui::Widget* addScreenLayout(const char* file, int zOrder = 0);

    eng::RefPtr<eng::ui::Widget> rankBtn;
    eng::RefPtr<eng::ui::Widget> bgWidget;
    eng::RefPtr<eng::ui::Widget> settingPanel;
    eng::RefPtr<eng::ui::Button> soundOffBtn;
    eng::RefPtr<eng::ui::Button> soundOnBtn;
    eng::RefPtr<eng::ui::Widget> backBtn;

private:
    void wireFrame();
    void wireSettingsPanel();
    // Places the settings panel left of the settings button, shrunk as far as it must be to keep clear of
    // the back button where that shows.
    void fitSettingsPanel(const eng::Node& settingsButton);
};
