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
    if (_notice) {
        _notice->stopAllActions();
        removeChild(_notice.get(), true);
        _notice.reset();
        _shownPicture.clear();
    }
    Sprite* notice = Sprite::create(pictureFile);
    if (notice == nullptr) {
        return;
    }
    _notice = notice;
    _shownPicture = pictureFile;
    addChild(notice);
    place();
    const float fade = std::min(FADE_SECONDS, seconds);
    notice->runAction(Sequence::create({DelayTime::create(seconds - fade), FadeOut::create(fade),
                                        CallFunc::create(this, &NoticeLayer::noticeDone)}));
}

void NoticeLayer::noticeDone() {
    if (_notice) {
        removeChild(_notice.get(), true);
        _notice.reset();
    }
    _shownPicture.clear();
}

// The screens beneath change shape: the notice follows the running one's.
void NoticeLayer::update(float) { place(); }

void NoticeLayer::place() {
    if (!_notice) {
        return;
    }
    const Director* director = Director::getInstance();
    _notice->setPosition(director->getVisibleSize().width / 2,
                         director->getDesignResolutionSize().height - BELOW_THE_TOP);
}

} // namespace eng
