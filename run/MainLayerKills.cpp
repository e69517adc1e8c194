// Kills: the coin burst and the hit sound, the kind's points with their pop-up, and the streak of counted
// kills of one kind whose third starts the kind's super form (MainLayerSuperForms.cpp). What a kind
// gives is in run/KillTable.cpp.

#include "actors/CollectCoin.h"
#include "engine/actions/Actions.h"
#include "engine/services/Audio.h"
#include "run/MainLayer.h"

#include <string>

namespace {
constexpr int STREAK_FOR_SUPER_FORM = 3;
} // namespace

void MainLayer::killMonster(MonsterSprite* monster, bool isCombo, _KillCause by) {
    const _MonsterType kind = monster->getMonsterType();
    _combatRecord.addKill({kind, by});
    // A light ball goes without a sound or a coin.
    if (kind != MONSTER_LIGHT_BALL) {
        addMonsterDieAction(monster);
        eng::Audio::getInstance().playEffect("music/hit_enemy.ogg");
    }
    if (kind == MONSTER_TOOTH) {
        return;
    }
    if (const int points = killRule(kind).points; points != 0) {
        killBossAward(points, monster);
    }
    if (!isCombo) {
        return;
    }
    if (!isSameStreakKind(kind, _lastKillType)) {
        _lastKillType = kind;
        _killSameCount = 1;
        showKillMonster(1, kind);
        return;
    }
    ++_killSameCount;
    showKillMonster(_killSameCount, kind);
    if (_killSameCount != STREAK_FOR_SUPER_FORM) {
        return;
    }
    // A super form would stop her dying animation and with it her death: a dying heroine's third kill only
    // ends her streak, without the transformation's sound, and its icons go out with it.
    if (_hero->isDying()) {
        hideKillIcons();
    } else {
        eng::Audio::getInstance().playEffect("music/trans_fireman.ogg");
        if (_shield && _hero->getIsProtected()) {
            _shield->setVisible(false);
        }
        startSuperForm(kind);
    }
    _killSameCount = 0;
    _lastKillType = MONSTER_NONE;
}

void MainLayer::addMonsterDieAction(MonsterSprite* monster) {
    CollectCoin* coin = CollectCoin::create();
    if (!coin) {
        return;
    }
    coin->setPosition(monster->getPosition());
    addChild(coin);
    coin->runAction(eng::Sequence::create(
        {coin->getCoinAction(), eng::CallFuncN::create(this, &MainLayer::othersMoveDone)}));
}

void MainLayer::killBossAward(int points, eng::Sprite* at) {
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

void MainLayer::showKillMonster(int count, _MonsterType kind) {
    const char* icon = killRule(kind).streakIcon;
    if (icon == nullptr) {
        return;
    }
    eng::Sprite* shown = count == 1 ? _killIcon1.get() : count == 2 ? _killIcon2.get() : _killIcon3.get();
    shown->setSpriteFrame(icon);
    shown->setVisible(true);
    if (count == 1) {
        _killIcon2->setVisible(false);
        _killIcon3->setVisible(false);
    }
}

void MainLayer::hideKillIcons() {
    for (eng::Sprite* icon : {_killIcon1.get(), _killIcon2.get(), _killIcon3.get()}) {
        icon->setVisible(false);
    }
}
