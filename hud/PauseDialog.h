#pragma once
// The dialog over a paused run: continue, restart or home. For now the bare layer.

#include "engine/core/Layer.h"

class PauseDialog : public eng::Layer {
public:
    static PauseDialog* create();

protected:
    ~PauseDialog() override = default;
};
