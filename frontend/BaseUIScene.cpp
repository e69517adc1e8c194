/*
 * Builds the frame that the front-end screens share and answers its buttons. init() loads the
 * layout, finds the widgets by tag and attaches their call-backs, then applies the stored sound
 * setting. The settings panel starts hidden; the settings button toggles it and refits it at each
 * opening. The sound switches write the stored flag, and showSoundSetting() reads it back to
 * update the buttons. Widgets the layout does not supply stay null, so later steps check for them.
 */
#include "frontend/BaseUIScene.h"

#include "data/SoundSetting.h"
#include "data/SpriteData.h"
#include "engine/core/BoundMethod.h"
#include "engine/ui/widgets/LayoutReader.h"
#include "frontend/CoverScene.h"
#include "frontend/HelpUI.h"
#include "frontend/RankListUI.h"
#include "frontend/SceneSwitch.h"
#include "frontend/ScreenBackground.h"
#include "hud/DialogLayout.h"

#include <algorithm>

namespace {

// Between the settings strip and the buttons either side of it on the top row.
constexpr float PANEL_GAP = 10;

bool isTouchEnded(eng::ui::TouchEventType type) { return type == eng::ui::TouchEventType::Ended; }

} // namespace

bool BaseUIScene::init() {
    if (!eng::Scene::init()) {
        return false;
    }
    setModal(true);
    ScreenBackground::addTo(this, BACKGROUND_PICTURE);
    bgWidget = eng::ui::LayoutReader::load(LAYOUT_FILE);
    if (bgWidget) {
        addChild(bgWidget.get(), FRAME_Z_ORDER);
        wireFrame();
    }
    // Runs even without a layout: the switches are then null, but the sound setting is still
    // applied.
    showSoundSetting();
    return true;
}

// A zOrder of FRAME_Z_ORDER or more would put the layout level with or over the frame. The
// returned widget is already in the scene, ready for lookups by tag.
eng::ui::Widget* BaseUIScene::addScreenLayout(const char* file, int zOrder) {
    eng::ui::Widget* layout = eng::ui::LayoutReader::load(file);
    if (layout) {
        addChild(layout, zOrder);
    }
    return layout;
}

void BaseUIScene::wireFrame() {
    eng::Node* frame = bgWidget.get();
    backBtn = DialogLayout::attach(frame, BACK_TAG, LAYOUT_FILE,
                                   eng::bindMethod(this, &BaseUIScene::backBtnCallback));
    eng::ui::Widget* settingsButton = DialogLayout::attach(
        frame, SETTINGS_TAG, LAYOUT_FILE, eng::bindMethod(this, &BaseUIScene::setBtnCallback));
    if (settingsButton) {
        // 1.0 ties the button to the right edge of the screen, where 0.5 would centre it.
        SpriteData::AddNodeX(settingsButton, 1.0f);
    }
    settingPanel = DialogLayout::findTagged(frame, SETTINGS_PANEL_TAG, LAYOUT_FILE);
    if (settingPanel) {
        // Hidden from the start, so the first press of the settings button opens it.
        settingPanel->setVisible(false);
        // It settles each time it shows, like a screen.
        settingPanel->setSettlingTime(DialogLayout::SETTLING_SECONDS);
        SpriteData::AddNodeX(settingPanel.get(), 1.0f);
        wireSettingsPanel();
    }
}

void BaseUIScene::wireSettingsPanel() {
    eng::Node* panel = settingPanel.get();
    DialogLayout::attach(panel, HELP_TAG, LAYOUT_FILE, eng::bindMethod(this, &BaseUIScene::helpBtnCallback));
    rankBtn = DialogLayout::attach(panel, RANK_TAG, LAYOUT_FILE,
                                   eng::bindMethod(this, &BaseUIScene::rangeBtnCallback));
    // Both switches share one call-back, which tells them apart by the sender's tag. A tagged
    // widget that is not a Button is cast to null, and showSoundSetting() then skips it.
    const auto music = eng::bindMethod(this, &BaseUIScene::musicBtnCallback);
    soundOffBtn =
        dynamic_cast<eng::ui::Button*>(DialogLayout::attach(panel, SOUND_OFF_TAG, LAYOUT_FILE, music));
    soundOnBtn =
        dynamic_cast<eng::ui::Button*>(DialogLayout::attach(panel, SOUND_ON_TAG, LAYOUT_FILE, music));
}

void BaseUIScene::backBtnCallback(eng::ui::Widget*, eng::ui::TouchEventType type) {
    if (isTouchEnded(type)) {
        SceneSwitch::runNext([] { return CoverScene::create(); }, "cover");
    }
}

void BaseUIScene::setBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (!isTouchEnded(type) || !settingPanel) {
        return;
    }
    // Closing reports whether the panel was showing, so one call both handles the second press and
    // decides whether to open.
    if (closeSettingsPanel()) {
        return;
    }
    // Fitted at each opening, not once in init(), because a screen may hide the back button after
    // the frame is built, which frees room on the left. Doing it before the panel shows keeps it
    // from appearing at its old place.
    fitSettingsPanel(*sender);
    settingPanel->setVisible(true);
    settingPanel->setTouchEnabled(true);
}

bool BaseUIScene::closeSettingsPanel() {
    if (!settingPanel || !settingPanel->isVisible()) {
        return false;
    }
    settingPanel->setVisible(false);
    settingPanel->setTouchEnabled(false);
    return true;
}

// Works out the panel's scale and lower-left corner. With the settings button starting at x 880
// and the back button ending at 90, the free strip runs from 100 to 870: a panel 1100 wide is
// scaled to 0.7 and starts at 100, while one 400 wide keeps its size and starts at 470.
void BaseUIScene::fitSettingsPanel(const eng::Node& settingsButton) {
    // The strip, the settings button and the back button share the frame's root.
    const eng::Rect settings = settingsButton.getBoundingBox();
    const float right = settings.getMinX() - PANEL_GAP;
    const float left =
        backBtn && backBtn->isVisible() ? backBtn->getBoundingBox().getMaxX() + PANEL_GAP : PANEL_GAP;
    const eng::Size size = settingPanel->getContentSize();
    // The clamp never enlarges the panel, and gives 0 instead of a mirrored panel when there is no
    // room. A panel without width keeps scale 1, which avoids dividing by zero.
    const float scale = size.width > 0 ? std::clamp((right - left) / size.width, 0.0f, 1.0f) : 1.0f;
    settingPanel->setScale(scale);
    settingPanel->setPosition(right - size.width * scale, settings.getMidY() - size.height * scale / 2);
}

void BaseUIScene::helpBtnCallback(eng::ui::Widget*, eng::ui::TouchEventType type) {
    if (isTouchEnded(type)) {
        SceneSwitch::runNext([] { return HelpUI::create(); }, "help screen");
    }
}

void BaseUIScene::rangeBtnCallback(eng::ui::Widget*, eng::ui::TouchEventType type) {
    if (isTouchEnded(type)) {
        SceneSwitch::runNext([] { return RankListUI::create(); }, "rank list");
    }
}

void BaseUIScene::musicBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (!isTouchEnded(type)) {
        return;
    }
    SpriteData* saved = SpriteData::sharedSpriteData();
    // Any sender other than the sound-on switch stores false. The flag must be stored before
    // showSoundSetting(), which takes it from the store.
    saved->setSound(sender->getTag() == SOUND_ON_TAG);
    saved->flush();
    showSoundSetting();
}

void BaseUIScene::showSoundSetting() {
    const bool soundOn = SpriteData::sharedSpriteData()->getSound();
    if (soundOffBtn) {
        soundOffBtn->setEnabled(soundOn);
    }
    SoundSetting::apply();
}
