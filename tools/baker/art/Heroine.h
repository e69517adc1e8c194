// The heroine as a rig of parts posed by angles, so every animation of her is the same figure in
// another pose. She faces right; the origin is her hips, and at scale 1 she stands 36 below it and
// reaches about 60 above it.
#pragma once

#include "tools/baker/art/Canvas.h"

namespace art {

enum class Outfit { HERO, PRINCESS };
enum class Face { HAPPY, FOCUSED, HURT, ANGRY };

// Angles in radians. Limb angles are measured from straight down, positive towards her front.
struct HeroPose {
    float lean = 0;          // the upper body tilts forward by this much around the hips
    float frontHip = 0;      // thigh of the near leg
    float backHip = 0;       // thigh of the far leg
    float frontKnee = 0.2f;  // how far the near shin bends back from the thigh
    float backKnee = 0.2f;   // the same for the far leg
    float frontShoulder = 0; // upper arm of the near arm
    float backShoulder = 0;  // upper arm of the far arm
    float frontElbow = 0.4f; // how far the near forearm bends forward from the upper arm
    float backElbow = 0.4f;  // the same for the far arm
    float capeLift = 0.3f;   // 0 the cape hangs, 1 it flies straight back
    float wave = 0;          // phase of the cape and hair flutter
    float headTilt = 0;      // the head nods forward by this much
    Outfit outfit = Outfit::HERO;
    Face face = Face::FOCUSED;
};

void drawHeroine(Canvas& canvas, const HeroPose& pose);

// Her head alone (for markers and portraits), centred on the face, about 34 across at scale 1.
void drawHeroineHead(ShapeSink& canvas, Outfit outfit, Face face, float wave);

// The run cycle at phase 0 to 1: one stride of each leg.
HeroPose runningPose(float phase);

} // namespace art
