/*
 * Keeps up to two sprites as its children, a passing notice and a lasting mark, each held in its
 * own slot with its file name. Showing one empties its slot, loads the new picture and places it;
 * the notice then runs a timed sequence that ends by emptying its slot. The per-frame update
 * places both again.
 */
#include "engine/ui/NoticeLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"

#include <algorithm>

namespace eng {

NoticeLayer* NoticeLayer::create() { return createAndInit<NoticeLayer>(); }

bool NoticeLayer::init() {
    if (!Node::init()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void NoticeLayer::show(std::string_view pictureFile, float seconds) {
    clear(_notice);
    if (!put(_notice, pictureFile)) {
        return;
    }
    // The fade is capped at the whole time so the delay can't go negative: 3 seconds give a 2.6
    // delay and a 0.4 fade, 0.2 seconds no delay and a 0.2 fade.
    const float fade = std::min(FADE_SECONDS, seconds);
    _notice.sprite->runAction(Sequence::create({DelayTime::create(seconds - fade), FadeOut::create(fade),
                                                CallFunc::create(this, &NoticeLayer::noticeDone)}));
}

void NoticeLayer::showMark(std::string_view pictureFile) {
    // Asking again for the mark on show costs no reload; after a failed load the slot has no
    // sprite, so the load is tried again.
    if (_mark.sprite && _mark.picture == pictureFile) {
        return;
    }
    clear(_mark);
    put(_mark, pictureFile);
}

void NoticeLayer::hideMark() { clear(_mark); }

void NoticeLayer::setBottomTaken(float height) {
    _bottomTaken = height;
    place();
}

void NoticeLayer::noticeDone() { clear(_notice); }

void NoticeLayer::clear(Shown& shown) {
    if (shown.sprite) {
        removeChild(shown.sprite.get(), true);
        shown.sprite.reset();
    }
    shown.picture.clear();
}

bool NoticeLayer::put(Shown& shown, std::string_view pictureFile) {
    Sprite* sprite = Sprite::create(pictureFile);
    if (sprite == nullptr) {
        return false;
    }
    // The slot is filled before place(), which finds the sprites through the slots.
    shown.sprite = sprite;
    shown.picture = pictureFile;
    addChild(sprite);
    place();
    return true;
}

// The screens beneath change shape: the notice follows the running one's.
void NoticeLayer::update(float) { place(); }

void NoticeLayer::place() {
    const float bottom = _bottomTaken + FROM_THE_EDGE;
    if (Sprite* notice = _notice.sprite.get()) {
        const float width = Director::getInstance()->getVisibleSize().width;
        notice->setPosition(width / 2, bottom + notice->getContentSize().height / 2);
    }
    if (Sprite* mark = _mark.sprite.get()) {
        const Size& size = mark->getContentSize();
        mark->setPosition(FROM_THE_EDGE + size.width / 2, bottom + size.height / 2);
    }
}

} // namespace eng
