/*
 * Draws one picture centred in the widget's box and takes its size from each picture that loads.
 */
#include "engine/ui/widgets/ImageView.h"

namespace eng::ui {

ImageView* ImageView::create() { return createAndInit<ImageView>(); }

ImageView* ImageView::create(const std::string& file) { return createAndInit<ImageView>(file); }

bool ImageView::init() { return Widget::init(); }

bool ImageView::init(const std::string& file) {
    if (!init()) {
        return false;
    }
    // The result of the load is not passed on, so an unreadable file still gives a working, blank
    // view.
    loadTexture(file);
    return true;
}

void ImageView::loadTexture(const std::string& file) {
    if (_picture.load(file)) {
        setContentSize(_picture.getSize());
    }
}

void ImageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    _picture.drawCentred(renderer, *this, nodeToWorld);
}

} // namespace eng::ui
