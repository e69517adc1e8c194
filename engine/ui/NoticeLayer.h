#pragma once
// Short notices over whatever screen runs ("saving failed", "this copy plays without saving"): one picture
// at a time, centred near the top of the visible area, shown for a few seconds and then faded out. Put it
// over every scene with Director::setOverlay(), so a notice outlives the screen it was shown on and stays
// where it belongs whatever shape the next screen has. It takes no touches.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>

namespace eng {

class NoticeLayer : public Node {
public:
    // The notice's centre, from the top of the visible area.
    static constexpr float BELOW_THE_TOP = 110;
    static constexpr float FADE_SECONDS = 0.4f;

    static NoticeLayer* create();
    bool init() override;

    // Shows the picture for `seconds` (the fade included), in place of any notice on show. A picture that
    // cannot be loaded shows nothing (its loading logs a line).
    void show(std::string_view pictureFile, float seconds);
    // The file of the picture on show; empty when none is.
    const std::string& getShownPicture() const { return _shownPicture; }

    void update(float dt) override;

protected:
    ~NoticeLayer() override = default;

private:
    void noticeDone();
    void place();

    RefPtr<Sprite> _notice; // a child while on show
    std::string _shownPicture;
};

} // namespace eng
