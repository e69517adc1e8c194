/*
 * Gathers three groups of pictures into one book, filled on the first call to either public
 * function and only read afterwards.
 */
#include "tools/baker/ui/UiPictures.h"

#include "tools/baker/ui/PictureBook.h"

namespace baker {

namespace {

const ui::PictureBook& book() {
    // The static is initialised once, even under concurrent first calls. All groups share one set
    // of names, so none may repeat another's.
    static const ui::PictureBook filled = [] {
        ui::PictureBook book;
        ui::addCatalogPictures(book);
        ui::addCaptionPictures(book);
        ui::addPagePictures(book);
        return book;
    }();
    return filled;
}

} // namespace

std::vector<std::string> uiPictureNames() { return book().names(); }

art::Picture drawUiPicture(const std::string& name) { return book().draw(name); }

} // namespace baker
