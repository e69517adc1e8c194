/*
 * Answers requests for picture names and drawings from one catalog, which the per-subject add
 * functions fill.
 */
#include "tools/baker/art/Art.h"

#include "tools/baker/art/Pictures.h"

namespace art {

namespace {

const Catalog& catalog() {
    // Built on the first call; the language makes concurrent first callers wait until it is
    // complete.
    static const Catalog all = [] {
        Catalog c;
        addHeroPictures(c);
        addMonsterPictures(c);
        addObstaclePictures(c);
        addFirePictures(c);
        addBossPictures(c);
        addEffectPictures(c);
        addBannerPictures(c);
        addSceneryPictures(c);
        addHudPictures(c);
        addIntroPictures(c);
        return c;
    }();
    return all;
}

} // namespace

std::vector<std::string> pictureNames() { return catalog().names(); }

Picture drawPicture(const std::string& name) { return catalog().draw(name); }

} // namespace art
