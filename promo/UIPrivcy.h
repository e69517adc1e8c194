#pragma once
// The cover's privacy and agreement buttons, which hand over to the host's pages. They are still to come:
// the cover offers them its place, and nothing is added yet.

#include "engine/core/Scene.h"

class UIPrivcy {
public:
    // Adds the buttons to `scene` (the cover); `picture` numbers the privacy button's picture.
    static void PopPriv(eng::Scene* scene, int picture);
};
