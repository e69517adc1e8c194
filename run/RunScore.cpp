#include "run/RunScore.h"

#include "actors/RunGeometry.h"
#include "data/RunRecording.h"
#include "data/SpriteData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {
constexpr unsigned FRAMES_PER_POINT = 6;
// Score marks are only tested for players whose best is not beyond the highest mark.
constexpr int HIGHEST_MARKED_BEST = 10000;
// One coin for every this many points, paid at game over on top of the achievements' coins.
constexpr unsigned POINTS_PER_COIN = 20;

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

struct RunScore::ScoreMark {
    unsigned score;
    int coins;
    const char* icon;
    bool RunScore::*shown;
};

const RunScore::ScoreMark RunScore::MARKS[] = {
    {500, 10, "gameIcon/archive500.png", &RunScore::_isArchive500},
    {1000, 10, "gameIcon/archive1000.png", &RunScore::_isArchive1000},
    {2500, 20, "gameIcon/archive2500.png", &RunScore::_isArchive2500},
    {5000, 20, "gameIcon/archive5000.png", &RunScore::_isArchive5000},
    {7500, 30, "gameIcon/archive7500.png", &RunScore::_isArchive7500},
    {10000, 30, "gameIcon/archive10000.png", &RunScore::_isArchive10000},
};

RunScore::RunScore(RunField& field, RunHud& hud) : _field(field), _hud(hud) {}

void RunScore::initLabel() {
    _awardDigits = eng::CharMapLabel::create("0", "gameIcon/01234567890_03.png", 14, 22, '0');
    _awardDigits->setColor({245, 195, 47});
    _awardPlus = eng::CharMapLabel::create("+", "gameIcon/jiahao.png", 13, 14, '+');
    _awardNode = eng::Sprite::create();
    _field.getLayer().addChild(_awardNode.get(), 1);

    // "+" ends where the digits begin, both at the container's centre.
    const eng::Size containerSize = _awardNode->getContentSize();
    const eng::Vec2 centre(containerSize.width / 2, containerSize.height / 2);
    _awardPlus->setAnchorPoint({1, 0.5f});
    _awardDigits->setAnchorPoint({0, 0.5f});
    for (eng::CharMapLabel* label : {_awardPlus.get(), _awardDigits.get()}) {
        label->setScale(1.3f);
        label->setPosition(centre);
        _awardNode->addChild(label);
    }
    _awardNode->setPosition(0, -RunGeometry::H);
}

void RunScore::scoreCount() {
    if (++_frameCount % FRAMES_PER_POINT != 0) {
        return;
    }
    ++_score;

    if (_score > static_cast<unsigned>(_highScore) && _highScore != 0 && !_isNewRecordShown) {
        showArchive(20, "gameIcon/archiveNewRecord.png");
        _isNewRecordShown = true;
    }
    if (_highScore <= HIGHEST_MARKED_BEST) {
        for (const ScoreMark& mark : MARKS) {
            if (_score >= mark.score && _highScore < static_cast<int>(mark.score) && !(this->*mark.shown)) {
                showArchive(mark.coins, mark.icon);
                this->*mark.shown = true;
            }
        }
    }
    _hud.showScore(_score);
}

void RunScore::killBossAward(int points, eng::Node* at) {
    _awardDigits->setString(std::to_string(points));
    _score += static_cast<unsigned>(points);
    _awardNode->setPosition(at->getPosition());
    for (eng::CharMapLabel* label : {_awardPlus.get(), _awardDigits.get()}) {
        // A pop-up still showing starts over at the new place.
        label->stopAllActions();
        label->runAction(eng::Sequence::create(
            {eng::FadeIn::create(0.1f), eng::DelayTime::create(0.3f), eng::FadeOut::create(0.2f)}));
    }
}

void RunScore::showStartArchive() {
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

void RunScore::showArchive(int amount, const char* icon) {
    _runCoins += amount;
    // A missing icon has logged its line; the coins count all the same.
    eng::Sprite* sprite = eng::Sprite::create(icon);
    _archiveIcon = sprite ? sprite : eng::Sprite::create();
    _field.getLayer().addChild(_archiveIcon.get());
    _archiveIcon->setOpacity(0);
    _archiveIcon->setPosition(archiveIconPosition());
    _archiveIcon->runAction(eng::Sequence::create(
        {eng::FadeIn::create(0.3f), eng::DelayTime::create(1.0f), eng::FadeOut::create(0.5f),
         eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
}

RunScore::Result RunScore::gameOver() {
    _runCoins += static_cast<int>(_score / POINTS_PER_COIN);
    SpriteData* data = SpriteData::sharedSpriteData();
    const int score = static_cast<int>(std::min<unsigned>(_score, INT_MAX));
    // Everything the run's end changes goes out in one flush: a kill can never pay the run without
    // ending the first run, or enter the score without its best.
    SpriteData::Change result{.coin = _runCoins, .isFirstTime = false, .enteredScore = score};
    if (score >= data->getHighScore()) {
        result.highScore = score;
    }
    // The run's replay goes with its score, kept with its row if the score makes the rank list.
    result.replay = RunRecording::runEnds(score);
    data->apply(result);
    return {data->getHighScore(), score, _runCoins, data->getCoin()};
}
