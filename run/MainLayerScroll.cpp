// The scrolling of a run: far background, ground, the one-time change of scenery and the ground-bound
// monsters that slide in with the ground.

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "run/MainLayer.h"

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

float rightEdge(const eng::Node& node) { return node.getPositionX() + node.getContentSize().width; }

void moveLeft(eng::Node& node, float distance) { node.setPositionX(node.getPositionX() - distance); }

bool movesWithGround(_MonsterType type) {
    return type != MONSTER_BEETLE && type != MONSTER_TOOTH && type != MONSTER_FIREBALL &&
           type != MONSTER_FLOWER;
}
} // namespace

eng::Sprite* MainLayer::addPicture(const char* fileName, const eng::Vec2& position, int zOrder) {
    eng::Sprite* picture = eng::Sprite::create(fileName);
    if (!picture) {
        return nullptr;
    }
    picture->setAnchorPoint({0, 0});
    picture->setPosition(position);
    addChild(picture, zOrder);
    return picture;
}

void MainLayer::initBackgroud() {
    _background = addPicture("background.jpg", {0, 0}, -5);
    _ground1 = eng::Sprite::create(FIRST_GROUND);
    _ground2 = eng::Sprite::create(FIRST_GROUND);
    if (!_ground1 || !_ground2) {
        return;
    }
    const eng::Size ground = _ground1->getContentSize();
    // The run stands on the design's ground line whatever the picture; one that differs only looks wrong.
    if (ground.height != GROUND_LINE) {
        eng::logWarning("MainLayer: the ground picture %s is %g high; the ground line is at %g", FIRST_GROUND,
                        static_cast<double>(ground.height), static_cast<double>(GROUND_LINE));
    }
    _ground1->setAnchorPoint({0, 0});
    _ground1->setPosition(0, 0);
    _ground2->setAnchorPoint({0, 0});
    _ground2->setPosition(ground.width, 0);
    addChild(_ground1.get(), -3);
    addChild(_ground2.get(), -3);
}

void MainLayer::moveBackGround() {
    moveBg();
    if (!_ground1 || !_ground2) {
        return;
    }
    moveLeft(*_ground1, downSpeed);
    moveLeft(*_ground2, downSpeed);

    if (_isSceneChanging) {
        if (_isGroundSwitchPending) {
            eng::Texture* second = eng::TextureCache::getInstance()->addImage(SECOND_GROUND);
            for (eng::Sprite* tile : {_ground1.get(), _ground2.get()}) {
                tile->setTexture(second);
                tile->setAnchorPoint({0, 0});
            }
            _ground1->setPosition(W - 30, 0);
            _ground2->setPosition(rightEdge(*_ground1), 0);
            _isGroundSwitchPending = false;
        }
        if (!_isGroundAligned) {
            if (_ground1->getPositionX() < 0) {
                _ground2->setPositionX(W - _ground2->getContentSize().width);
            } else if (_ground2->getPositionX() < 0) {
                _ground1->setPositionX(W - _ground1->getContentSize().width);
            }
            _isGroundAligned = true;
        }
        return; // no wrap-around while the scenery changes
    }
    wrapGround();
}

void MainLayer::wrapGround() {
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

void MainLayer::moveBg() {
    if (_isSceneChanging) {
        // The change is over once the old background and the join picture have both gone. The frame
        // the old background goes, the ground still has to switch, so that frame never ends the change;
        // a join picture that failed to load, or one gone before the old background, waits for it.
        const bool backgroundWasGone = !_background;
        if (_background) {
            moveLeft(*_background, downSpeed);
            if (rightEdge(*_background) <= 0) {
                removeChild(_background.get(), true);
                _background = nullptr;
                _isGroundSwitchPending = true;
            }
        }
        if (_middleBackground) {
            moveLeft(*_middleBackground, downSpeed);
            if (rightEdge(*_middleBackground) <= 0) {
                removeChild(_middleBackground.get(), true);
                _middleBackground = nullptr;
            }
        }
        if (_background1) {
            moveLeft(*_background1, downSpeed);
        }
        if (backgroundWasGone && !_middleBackground) {
            _isGroundSwitchPending = false;
            _isSceneChanging = false;
        }
        showProgress(0);
        return;
    }
    if (_cabriteBoss || _tailBoss || _dragonBoss || _princessBoss) {
        return; // the far background and the progress bar stand still while a boss is there
    }
    if (_frameCount % _bgScrollPeriod != 0) {
        return;
    }
    if (_background) {
        if (rightEdge(*_background) <= W && !_middleBackground) {
            _isSceneChanging = true;
            _gameScene = GAME_SCENE_SECOND;
            _middleBackground = eng::Sprite::create(JOIN_PICTURE);
            const float joinLeft = W - JOIN_OVERLAP;
            const float joinRight =
                _middleBackground ? joinLeft + _middleBackground->getContentSize().width : joinLeft;
            _background1 = addPicture("background1.jpg", {joinRight - 30, 0}, -4);
            if (_middleBackground) {
                _middleBackground->setAnchorPoint({0, 0});
                _middleBackground->setPosition(joinLeft, 0);
                // Under the ground, so that where the moving ground has not come yet the first ground
                // shows and she never runs over the sky; over the 30 units it shares with the second
                // background, being added after it.
                addChild(_middleBackground.get(), -4);
            }
            showProgress(100);
        }
        moveLeft(*_background, 1);
        if (!_background1) {
            showProgress(*_background);
        }
        if (rightEdge(*_background) <= 0) {
            removeChild(_background.get(), true);
            _background = nullptr;
        }
    }
    if (_background1 && rightEdge(*_background1) >= W) {
        moveLeft(*_background1, 1);
        showProgress(*_background1);
    }
}

void MainLayer::showProgress(const eng::Sprite& picture) {
    const float scrollable = picture.getContentSize().width - W;
    if (scrollable <= 0) {
        showProgress(100);
        return;
    }
    // While the second far background still lies right of the screen (the frame the change starts) the
    // share is negative: the bar reads 0, as it does for the rest of the change.
    const float share = -picture.getPositionX() / scrollable;
    showProgress(std::clamp(static_cast<int>(std::floor(share * 100)), 0, 100));
}

void MainLayer::showProgress(int percent) {
    if (_controlLayer) {
        _controlLayer->setProcess(percent);
    }
}

void MainLayer::moveSprite() {
    std::vector<MonsterSprite*>& gone = _leavingMonsters;
    for (const eng::RefPtr<MonsterSprite>& monster : _barrierMonsters) {
        const _MonsterType type = monster->getMonsterType();
        if (!movesWithGround(type)) {
            continue; // they fly by their own actions and remove themselves
        }
        const bool isDeer = type == MONSTER_DEER || type == MONSTER_DEER_BLACK;
        moveLeft(*monster, isDeer ? downSpeed + DEER_EXTRA_SPEED : downSpeed);
        if (monster->getPositionX() <= -(monster->getContentSize().width / 2)) {
            gone.push_back(monster.get());
        }
    }
    for (MonsterSprite* monster : gone) {
        spriteMoveDone(monster);
    }
    gone.clear();
}
