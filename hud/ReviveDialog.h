#pragma once
// The dialog shown when the heroine dies: revive with a feather or coins, or give up. For now the bare
// layer with the refresh the session calls.

#include "engine/core/Layer.h"

class ReviveDialog : public eng::Layer {
public:
    static ReviveDialog* create();
    // Refreshes the feather and coin counts from the saved data.
    void bindData();

protected:
    ~ReviveDialog() override = default;
};
