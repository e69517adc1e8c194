#pragma once
// The cover's two small buttons that open the host's pages: the privacy policy, always, at the bottom of
// the right edge (centred on the edge: only its left half, where its words are, shows), and above it the
// agreement, while the host asks for it. The host is asked again each time the buttons are built. The
// agreement's picture follows the promotion button's package type as it stands then: on the first cover
// the promotion button has not asked the host yet.

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/ui/widgets/Widget.h"

class UIPrivcy : public eng::Layer {
public:
    // Adds UIPrivcy::create(picture) to `scene` at z 100; `picture` numbers the privacy button's picture.
    static void PopPriv(eng::Scene* scene, int picture);
    // Asks the host whether the agreement button shows and keeps the answer.
    static void getShowAgent();
    // Forwards to the host's method of that name.
    static void showPrivcyDlg(int page);
    // The host's last answer: 1 shows the agreement button.
    static int getShowAgentFlag() { return showAgent; }

    static UIPrivcy* create(int picture);
    bool init(int picture);
    // The privacy (104) and agreement (105) buttons, on touch ended.
    void BtnClickCallBack(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    static constexpr int PRIVACY_TAG = 104;
    static constexpr int AGREEMENT_TAG = 105;
    static constexpr int LAYER_Z_ORDER = 100;
    static constexpr int BUTTON_Z_ORDER = 110;
    static constexpr const char* PRIVACY_PICTURE_FORMAT = "gmore/pr%i.png";
    static constexpr const char* AGREEMENT_PICTURE = "gmore/agent0.png";
    static constexpr const char* TYPE_1_AGREEMENT_PICTURE = "gmore/agent1.png";

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using eng::Layer::init;
    ~UIPrivcy() override = default;

private:
    void addButton(const char* picture, int tag, const char* focusName, eng::Vec2 position);

    static int showAgent;
};
