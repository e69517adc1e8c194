// The three bosses, each facing left with its origin at the middle of its body, and their faces for
// the health bar.
#pragma once

#include "tools/baker/art/Canvas.h"

namespace art {

// The flying cabrite: a horned goat on bat wings, about 190 across. `flap` -1 to 1; `hurt` 0 to 1
// droops it and turns its eyes to crosses.
void drawCabrite(Canvas& canvas, float flap, float hurt);
void drawCabriteHead(Canvas& canvas, bool hurt);

// The dragon, about 210 across. `phase` 0 to 1 beats the wings once; `hurt` as above.
void drawDragon(Canvas& canvas, float phase, float hurt);
void drawDragonHead(Canvas& canvas, bool hurt, float jaw);

// The dark princess, about 170 tall with her feet 80 below the origin. `draw` 0 to 1 takes her sword
// from its sheath to held high in front; `hurt` knocks her back.
void drawPrincessBoss(Canvas& canvas, float draw, float hurt);
void drawPrincessBossHead(Canvas& canvas, bool hurt);
// Her sword, about 92 long, its hilt at `hilt` and its blade pointing along `angle`.
void drawPrincessSword(Canvas& canvas, Vec2 hilt, float angle);

} // namespace art
