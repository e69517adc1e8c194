// The score step of every frame: the grace period after a hurt, the frame counter, and every 6th frame
// one point with the achievements it may reach; and the achievements themselves, whose coins the run
// collects until it is over.

#include "data/SpriteData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "run/MainLayer.h"

namespace {
constexpr unsigned GRACE_FRAMES = 90;
constexpr unsigned FRAMES_PER_POINT = 6;
// Score marks are only tested for players whose best is not beyond the highest mark.
constexpr int HIGHEST_MARKED_BEST = 10000;

// Where every achievement icon shows: centred on the visible field, two thirds of the way up, like the rest
// of the HUD on screens wider or narrower than the design. Two achievements of one frame show on top of
// each other.
eng::Vec2 archiveIconPosition() {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const eng::Size visible = director->getVisibleSize();
    return {origin.x + visible.width / 2, origin.y + visible.height * 2 / 3};
}
} // namespace

void MainLayer::scoreCount() {
    if (_isInvincible && ++_invincibleFrames >= GRACE_FRAMES) {
        _isInvincible = false;
        _invincibleFrames = 0;
    }
    if (++_frameCount % FRAMES_PER_POINT != 0) {
        return;
    }
    ++_score;

    if (_score > static_cast<unsigned>(_highScore) && _highScore != 0 && !_isNewRecordShown) {
        showArchive(20, "gameIcon/archiveNewRecord.png");
        _isNewRecordShown = true;
    }
    if (_highScore <= HIGHEST_MARKED_BEST) {
        struct ScoreMark {
            unsigned score;
            int coins;
            const char* icon;
            bool MainLayer::*shown;
        };
        static constexpr ScoreMark MARKS[] = {
            {500, 10, "gameIcon/archive500.png", &MainLayer::_isArchive500},
            {1000, 10, "gameIcon/archive1000.png", &MainLayer::_isArchive1000},
            {2500, 20, "gameIcon/archive2500.png", &MainLayer::_isArchive2500},
            {5000, 20, "gameIcon/archive5000.png", &MainLayer::_isArchive5000},
            {7500, 30, "gameIcon/archive7500.png", &MainLayer::_isArchive7500},
            {10000, 30, "gameIcon/archive10000.png", &MainLayer::_isArchive10000},
        };
        for (const ScoreMark& mark : MARKS) {
            if (_score >= mark.score && _highScore < static_cast<int>(mark.score) && !(this->*mark.shown)) {
                showArchive(mark.coins, mark.icon);
                this->*mark.shown = true;
            }
        }
    }
    if (_controlLayer) {
        _controlLayer->setScore(static_cast<int>(_score));
    }
}

void MainLayer::showStartArchive() {
    SpriteData* data = SpriteData::sharedSpriteData();
    const std::string today = data->getDate();
    const bool firstGame = data->getIsFirstTime();
    if (!firstGame && today == data->getLastLoadDate()) {
        return;
    }
    if (firstGame) {
        showArchive(30, "gameIcon/archiveStartGame.png");
    } else {
        showArchive(20, "gameIcon/archiveLogin.png");
    }
    // The first game stands for the day's award too: a second run on a new player's first day pays none.
    data->setLastLoadDate(today);
    data->flush();
}

void MainLayer::showArchive(int amount, const char* icon) {
    _runCoins += amount;
    // A missing icon has logged its line; the coins count all the same.
    eng::Sprite* sprite = eng::Sprite::create(icon);
    _archiveIcon = sprite ? sprite : eng::Sprite::create();
    addChild(_archiveIcon.get());
    _archiveIcon->setOpacity(0);
    _archiveIcon->setPosition(archiveIconPosition());
    _archiveIcon->runAction(eng::Sequence::create(
        {eng::FadeIn::create(0.3f), eng::DelayTime::create(1.0f), eng::FadeOut::create(0.5f),
         eng::CallFuncN::create(this, &MainLayer::othersMoveDone)}));
}
