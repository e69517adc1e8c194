// The baker's own pictures by name: each drawing module adds the names it draws with a function that
// draws one of them on demand.
#pragma once

#include "tools/baker/art/Art.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace baker::ui {

class PictureBook {
public:
    using Draw = std::function<art::Picture()>;

    // A name may be added once; adding it again is a programming error.
    void add(const std::string& name, Draw draw);
    std::vector<std::string> names() const;
    // Empty picture for a name the book does not hold.
    art::Picture draw(const std::string& name) const;

private:
    std::map<std::string, Draw> _drawings;
};

void addCatalogPictures(PictureBook& book); // buttons, panels, labels, bars and glyph strips of UiCatalog
void addCaptionPictures(PictureBook& book); // the story's captions, hints, tasks, achievements
// The words each of those caption pictures shows, by picture name.
const std::map<std::string, std::string>& captionWords();
void addPagePictures(PictureBook& book); // help pages, cover title, shop cards, badges, dots
// "Version 0.1.0" on a ribbon, at the foot of the About page. The page shows the version the build hands
// the baker (the project's own), so a new version rebakes it; its size stays, and so does the run digest.
art::Picture drawVersionRibbon(const std::string& version);
inline constexpr int VERSION_RIBBON_WIDTH = 200;
inline constexpr int VERSION_RIBBON_HEIGHT = 36;

} // namespace baker::ui
