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

void NoticeLayer::showMark(std::string_view pictureFile) {
    if (_mark && _markPicture == pictureFile) {
        return;
    }
    hideMark();
    Sprite* mark = Sprite::create(pictureFile);
    if (mark == nullptr) {
        return;
    }
    _mark = mark;
    _markPicture = pictureFile;
    addChild(mark);
    place();
}

void NoticeLayer::hideMark() {
    if (_mark) {
        removeChild(_mark.get(), true);
        _mark.reset();
    }
    _markPicture.clear();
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
    if (_notice) {
        const float width = Director::getInstance()->getVisibleSize().width;
        _notice->setPosition(width / 2, FROM_THE_EDGE + _notice->getContentSize().height / 2);
    }
    if (_mark) {
        const Size& size = _mark->getContentSize();
        _mark->setPosition(FROM_THE_EDGE + size.width / 2, FROM_THE_EDGE + size.height / 2);
    }
}

} // namespace eng
