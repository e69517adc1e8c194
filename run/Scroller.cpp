#include "run/Scroller.h"

#include "actors/RunGeometry.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace {
// The ground wraps by this fixed stride, whatever the ground picture's width.
constexpr float GROUND_STRIDE = 790;
constexpr float DEER_EXTRA_SPEED = 1.5f;
constexpr const char* FIRST_GROUND = "dimian1.png";
constexpr const char* SECOND_GROUND = "dimian2.png";
constexpr const char* JOIN_PICTURE = "middlebackground.png";
// The join picture starts this far into the screen from its right edge, over the first background.
constexpr float JOIN_OVERLAP = 150;
// The second background starts this far under the join picture's right end.
constexpr float SECOND_UNDER_JOIN = 30;
// The second ground comes in this far left of the right edge.
constexpr float SECOND_GROUND_IN = 30;
constexpr int BACKGROUND_Z_ORDER = -5;
constexpr int SECOND_BACKGROUND_Z_ORDER = -4;
constexpr int GROUND_Z_ORDER = -3;

float rightEdge(const eng::Node& node) { return node.getPositionX() + node.getContentSize().width; }

void moveLeft(eng::Node& node, float distance) { node.setPositionX(node.getPositionX() - distance); }

bool movesWithGround(_MonsterType type) {
    return type != MONSTER_BEETLE && type != MONSTER_TOOTH && type != MONSTER_FIREBALL &&
           type != MONSTER_FLOWER;
}
} // namespace

Scroller::Scroller(eng::Node& layer, RunField& field, RunHud& hud)
    : _layer(layer), _field(field), _hud(hud) {}

eng::Sprite* Scroller::addPicture(const char* fileName, float x, int zOrder) {
    eng::Sprite* picture = eng::Sprite::create(fileName);
    if (!picture) {
        return nullptr;
    }
    picture->setAnchorPoint({0, 0});
    picture->setPosition(x, 0);
    _layer.addChild(picture, zOrder);
    return picture;
}

void Scroller::initBackgroud() {
    _background = addPicture("background.jpg", 0, BACKGROUND_Z_ORDER);
    _ground1 = eng::Sprite::create(FIRST_GROUND);
    _ground2 = eng::Sprite::create(FIRST_GROUND);
    if (!_ground1 || !_ground2) {
        return;
    }
    const eng::Size ground = _ground1->getContentSize();
    // The run stands on the design's ground line whatever the picture; one that differs only looks wrong.
    if (ground.height != RunGeometry::GROUND_LINE) {
        eng::logWarning("MainLayer: the ground picture %s is %g high; the ground line is at %g", FIRST_GROUND,
                        static_cast<double>(ground.height), static_cast<double>(RunGeometry::GROUND_LINE));
    }
    _ground1->setAnchorPoint({0, 0});
    _ground1->setPosition(0, 0);
    _ground2->setAnchorPoint({0, 0});
    _ground2->setPosition(ground.width, 0);
    _layer.addChild(_ground1.get(), GROUND_Z_ORDER);
    _layer.addChild(_ground2.get(), GROUND_Z_ORDER);
}

bool Scroller::keepsFieldEmpty() const {
    return _phase == SCENERY_CHANGE_BEGINS || _phase == SCENERY_OLD_LEAVING || _phase == SCENERY_JOIN_LEAVING;
}

void Scroller::moveBackGround(unsigned frameCount, bool bossPresent) {
    moveBg(frameCount, bossPresent);
    if (!_ground1 || !_ground2) {
        return;
    }
    moveLeft(*_ground1, _scrollSpeed);
    moveLeft(*_ground2, _scrollSpeed);
    switch (_phase) {
    case SCENERY_FIRST:
    case SCENERY_SECOND:
        wrapGround();
        break;
    case SCENERY_CHANGE_BEGINS:
        lineUpGround();
        _phase = SCENERY_OLD_LEAVING;
        break;
    case SCENERY_GROUND_SWITCH:
        switchGround();
        _phase = SCENERY_JOIN_LEAVING;
        break;
    case SCENERY_OLD_LEAVING:
    case SCENERY_JOIN_LEAVING:
        break; // no wrap-around while the scenery changes
    }
}

void Scroller::moveBg(unsigned frameCount, bool bossPresent) {
    switch (_phase) {
    case SCENERY_FIRST:
    case SCENERY_SECOND:
        // The far background and the progress bar stand still while a boss is there.
        if (bossPresent || frameCount % _bgScrollPeriod != 0) {
            return;
        }
        if (_phase == SCENERY_FIRST) {
            crawlFirstBackground();
        }
        // On the change's first frame the second background, just laid, takes its first step too.
        crawlSecondBackground();
        break;
    case SCENERY_CHANGE_BEGINS:
    case SCENERY_OLD_LEAVING:
    case SCENERY_GROUND_SWITCH:
    case SCENERY_JOIN_LEAVING:
        slideChange();
        break;
    }
}

void Scroller::crawlFirstBackground() {
    if (!_background) {
        return;
    }
    if (rightEdge(*_background) <= RunGeometry::W) {
        beginChange();
    }
    moveLeft(*_background, 1);
    if (!_background1) {
        showProgress(*_background);
    }
}

void Scroller::crawlSecondBackground() {
    // It stops for good once its right edge has reached the screen's.
    if (_background1 && rightEdge(*_background1) >= RunGeometry::W) {
        moveLeft(*_background1, 1);
        showProgress(*_background1);
    }
}

void Scroller::beginChange() {
    _phase = SCENERY_CHANGE_BEGINS;
    _gameScene = GAME_SCENE_SECOND;
    _middleBackground = eng::Sprite::create(JOIN_PICTURE);
    const float joinLeft = RunGeometry::W - JOIN_OVERLAP;
    const float joinRight =
        _middleBackground ? joinLeft + _middleBackground->getContentSize().width : joinLeft;
    _background1 = addPicture("background1.jpg", joinRight - SECOND_UNDER_JOIN, SECOND_BACKGROUND_Z_ORDER);
    if (_middleBackground) {
        _middleBackground->setAnchorPoint({0, 0});
        _middleBackground->setPosition(joinLeft, 0);
        // Under the ground, so that where the moving ground has not come yet the first ground shows and she
        // never runs over the sky; over the 30 units it shares with the second background, being added after
        // it.
        _layer.addChild(_middleBackground.get(), SECOND_BACKGROUND_Z_ORDER);
    }
    _hud.showProgress(100);
}

void Scroller::slideChange() {
    // The frame the old background goes, the ground still has to switch, so that frame never ends the
    // change; a join picture that failed to load, or one gone before the old background, waits for it.
    const bool oldBackgroundWasGone = _phase == SCENERY_GROUND_SWITCH || _phase == SCENERY_JOIN_LEAVING;
    if (!oldBackgroundWasGone && !slideOff(_background)) {
        _phase = SCENERY_GROUND_SWITCH;
    }
    const bool joinStays = slideOff(_middleBackground);
    if (_background1) {
        moveLeft(*_background1, _scrollSpeed);
    }
    if (oldBackgroundWasGone && !joinStays) {
        _phase = SCENERY_SECOND;
    }
    _hud.showProgress(0);
}

bool Scroller::slideOff(eng::RefPtr<eng::Sprite>& picture) {
    if (!picture) {
        return false;
    }
    moveLeft(*picture, _scrollSpeed);
    if (rightEdge(*picture) > 0) {
        return true;
    }
    _layer.removeChild(picture.get(), true);
    picture = nullptr;
    return false;
}

void Scroller::lineUpGround() {
    // The tile that has begun to leave the screen keeps its place; the other ends at the right edge.
    if (_ground1->getPositionX() < 0) {
        _ground2->setPositionX(RunGeometry::W - _ground2->getContentSize().width);
    } else if (_ground2->getPositionX() < 0) {
        _ground1->setPositionX(RunGeometry::W - _ground1->getContentSize().width);
    }
}

void Scroller::switchGround() {
    eng::Texture* second = eng::TextureCache::getInstance()->addImage(SECOND_GROUND);
    for (eng::Sprite* tile : {_ground1.get(), _ground2.get()}) {
        tile->setTexture(second);
        tile->setAnchorPoint({0, 0});
    }
    _ground1->setPosition(RunGeometry::W - SECOND_GROUND_IN, 0);
    _ground2->setPosition(rightEdge(*_ground1), 0);
}

void Scroller::wrapGround() {
    // The tiles lie one stride apart, the one further left leading. Once the lead has gone a whole stride
    // past the left edge it moves on to a stride past the other, which leads from then on; while the lead
    // is leaving the screen the other follows it at the stride. Only the tiles' places decide, never the
    // speed, so no change of speed in any frame can leave a tile behind.
    eng::Sprite* lead = _ground1.get();
    eng::Sprite* follower = _ground2.get();
    if (follower->getPositionX() < lead->getPositionX()) {
        std::swap(lead, follower);
    }
    if (lead->getPositionX() <= -GROUND_STRIDE) {
        lead->setPositionX(follower->getPositionX() + GROUND_STRIDE);
        std::swap(lead, follower);
    }
    if (lead->getPositionX() < 0) {
        follower->setPositionX(lead->getPositionX() + GROUND_STRIDE);
    }
}

void Scroller::showProgress(const eng::Sprite& picture) {
    const float scrollable = picture.getContentSize().width - RunGeometry::W;
    if (scrollable <= 0) {
        _hud.showProgress(100);
        return;
    }
    // While the second far background still lies right of the screen (the frame the change starts) the
    // share is negative: the bar reads 0, as it does for the rest of the change.
    const float share = -picture.getPositionX() / scrollable;
    _hud.showProgress(std::clamp(static_cast<int>(std::floor(share * 100)), 0, 100));
}

void Scroller::moveSprite() {
    for (const eng::RefPtr<MonsterSprite>& monster : _field.getBarrierMonsters()) {
        const _MonsterType type = monster->getMonsterType();
        if (!movesWithGround(type)) {
            continue; // they fly by their own actions and remove themselves
        }
        const bool isDeer = type == MONSTER_DEER || type == MONSTER_DEER_BLACK;
        moveLeft(*monster, isDeer ? _scrollSpeed + DEER_EXTRA_SPEED : _scrollSpeed);
        if (monster->getPositionX() <= -(monster->getContentSize().width / 2)) {
            _field.collectMonster(monster.get());
        }
    }
    _field.removeCollectedMonsters();
}
