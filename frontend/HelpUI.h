#pragma once
// The help screen, reached from the settings panel: "HelpUI.json" over the shared frame. Its topics and
// picture pages are still to come; for now it shows the layout, and its back button leads to the cover.

#include "frontend/BaseUIScene.h"

class HelpUI : public BaseUIScene {
public:
    static HelpUI* create();
    // Fails only when the frame fails.
    bool init() override;

    static constexpr const char* LAYOUT_FILE = "HelpUI.json";

protected:
    ~HelpUI() override = default;
};
