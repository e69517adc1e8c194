// Each group of pictures adds its entries to the catalog.
#pragma once

#include "tools/baker/art/Catalog.h"

namespace art {

void addHeroPictures(Catalog& catalog);
void addMonsterPictures(Catalog& catalog);
void addObstaclePictures(Catalog& catalog);
void addFirePictures(Catalog& catalog);
void addBossPictures(Catalog& catalog);
void addEffectPictures(Catalog& catalog);
void addBannerPictures(Catalog& catalog);
void addSceneryPictures(Catalog& catalog);
void addHudPictures(Catalog& catalog);
void addIntroPictures(Catalog& catalog);

} // namespace art
