#pragma once
// The rank-list screen, reached from the settings panel: "RankListUI.json" over the shared frame, moved
// right by the extra visible width, with an empty list; its back button leads to the cover.

#include "frontend/BaseUIScene.h"

class RankListUI : public BaseUIScene {
public:
    static RankListUI* create();
    // Fails only when the frame fails.
    bool init() override;

    static constexpr const char* LAYOUT_FILE = "RankListUI.json";

protected:
    ~RankListUI() override = default;
};
