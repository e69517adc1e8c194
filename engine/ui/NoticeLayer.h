#pragma once
// Short notices over whatever screen runs ("saving failed", "this copy plays without saving"): one picture
// at a time, centred at the bottom of the visible area, shown for a few seconds and then faded out; and a
// small lasting mark in the bottom-left corner, shown until it is taken away ("not saving"). The bottom is
// where no screen puts its title, heading, HUD panel or progress bar: the front end's buttons stand above
// it and a run's ground lies there. Put it over every scene with Director::setOverlay(), so a notice
// outlives the screen it was shown on and stays where it belongs whatever shape the next screen has. It
// takes no touches.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>

namespace eng {

class NoticeLayer : public Node {
public:
    // How far the notice's bottom edge, and the mark's, stand above the bottom of the visible area, and
    // the mark's left edge from its left.
    static constexpr float FROM_THE_EDGE = 6;
    static constexpr float FADE_SECONDS = 0.4f;

    static NoticeLayer* create();
    bool init() override;

    // Shows the picture for `seconds` (the fade included), in place of any notice on show. A picture that
    // cannot be loaded shows nothing (its loading logs a line).
    void show(std::string_view pictureFile, float seconds);
    // The file of the picture on show; empty when none is.
    const std::string& getShownPicture() const { return _notice.picture; }
    // Shows the mark (in place of any mark on show) until hideMark(); a picture that cannot be loaded
    // shows nothing.
    void showMark(std::string_view pictureFile);
    void hideMark();
    // Something else of the game keeps the bottom this high for a while (a watched replay's controls):
    // the notices and the mark stand above it. 0 gives the bottom back.
    void setBottomTaken(float height);
    // The file of the mark on show; empty when none is.
    const std::string& getMarkPicture() const { return _mark.picture; }

    void update(float dt) override;

protected:
    ~NoticeLayer() override = default;

private:
    // A picture on show: a child while it is, with the file it came from.
    struct Shown {
        RefPtr<Sprite> sprite;
        std::string picture;
    };

    void noticeDone();
    void clear(Shown& shown);
    // False when the picture cannot be loaded.
    bool put(Shown& shown, std::string_view pictureFile);
    void place();

    Shown _notice;
    Shown _mark;
    float _bottomTaken = 0;
};

} // namespace eng
