#pragma once
// The dialog shown when the heroine dies, from "reviveLayer.json": revive her with a feather, or with 1500
// coins when the player has more than that, or give up. The session shows the same dialog at every death
// and refreshes it with bindData().

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/widgets/ImageView.h"
#include "engine/ui/widgets/TextAtlas.h"

class ReviveDialog : public eng::Layer {
public:
    static ReviveDialog* create();
    // Loads the layout and wires the revive and give-up buttons; fails only when the layer cannot initialise.
    bool init() override;

    // Shows the saved feather and coin counts, and the revive caption that matches them.
    void bindData();
    // On a touch that ends on a button: revive (921) if a feather or the coins allow it, else give up.
    void reviveDialogBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // Whether its file gave it the give-up button, the one way out that never depends on what the player
    // holds.
    bool hasWayOut() const { return _hasWayOut; }

    static constexpr const char* LAYOUT_FILE = "reviveLayer.json";
    static constexpr int PANEL_TAG = 38;
    static constexpr int REVIVE_TAG = 921;
    static constexpr int GIVE_UP_TAG = 922;
    static constexpr int FEATHER_IMG_TAG = 923;
    static constexpr int FEATHER_BADGE_TAG = 313;
    static constexpr int FEATHER_NUM_TAG = 314;
    static constexpr int COIN_NUM_TAG = 302;
    // A revive bought with coins needs more than this many.
    static constexpr int REVIVE_PRICE = 1500;

protected:
    ~ReviveDialog() override = default;

private:
    // Spends a feather, or the price of one; false when the player can afford neither.
    bool payForRevive();

    eng::RefPtr<eng::ui::ImageView> featherImg;
    eng::RefPtr<eng::ui::ImageView> featherBadge;
    eng::RefPtr<eng::ui::TextAtlas> featherNum;
    eng::RefPtr<eng::ui::TextAtlas> coinNum;
    // The feather count's laid-out scale: a count that fits its badge shows at it, a longer one shrinks.
    float featherNumScale = 1;
    bool _hasWayOut = false;
};
