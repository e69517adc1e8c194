#pragma once
// The cover's "more" button, which hands over to the host's promotion page. It is still to come: the
// cover offers it its place, and nothing is added yet.

#include "engine/core/Scene.h"

class UIDtBtn {
public:
    // Adds the button to `scene` (the cover) when the host's open day has come.
    static void PopDating(eng::Scene* scene);
};
