#pragma once
// A widget that shows one picture; its size follows the picture. A picture that cannot be read leaves the
// size as it was, so what the view holds stays where it was placed (a layout gives such views their size).

#include "engine/ui/Picture.h"
#include "engine/ui/widgets/Widget.h"

#include <string>

namespace eng::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file);
    bool init() override;
    bool init(const std::string& file);

    // A picture that cannot be read leaves the view blank (one log line names the file) at its size.
    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return _picture.getName(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    ImageView() = default;

protected:
    ~ImageView() override = default;

private:
    Picture _picture;
};

} // namespace eng::ui
