// The collision step, the last of every frame. The heroine's small hit box meets the boss of the stage,
// the princess's sword and the shells; her whole picture meets the monsters, and so does the call book's
// eagle while it flies. Each walk only collects what was touched and removes it once the walk is over, so
// no list changes while it is walked and nothing removed is met again in the same frame; the collected
// lists are members that keep their storage from frame to frame.

#include "actors/HoleMonster.h"
#include "actors/StoneMonster.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/services/Audio.h"
#include "run/MainLayer.h"

#include <algorithm>

namespace {
constexpr int BOSS_DAMAGE = 1;
constexpr int SUPER_FORM_BOSS_DAMAGE = 2;
constexpr const char* HIT_SOUND = "music/hit_enemy.ogg";

bool stays(_MonsterType kind) { return kind == MONSTER_STONE || kind == MONSTER_HOLE; }

// The blade of the sword: its middle half from a third of its width on, its whole height.
eng::Rect swordRect(const eng::Sprite& sword) {
    const eng::Rect box = sword.getBoundingBox();
    return {box.getMinX() + box.size.width / 3, box.getMinY(), box.size.width / 2, box.size.height};
}

template <class T> bool holds(const std::vector<eng::RefPtr<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const eng::RefPtr<T>& held) { return held == item; });
}
} // namespace

std::optional<eng::Rect> MainLayer::getSwordBlade() const {
    if (!_bossSword) {
        return std::nullopt;
    }
    return swordRect(*_bossSword);
}

void MainLayer::collisionDetect() {
    const eng::Rect heroBox = _hero->boundingBox();
    if (_isBossShow) {
        testStageBoss(heroBox);
    }
    collectShells(heroBox);
    monstersCollision(_hero.get(), true);
    if (_isCallBookFlying && _callBook) {
        monstersCollision(_callBook.get(), false);
    }
}

void MainLayer::testStageBoss(const eng::Rect& heroBox) {
    switch (_gameStage) {
    case STAGE_CABRITE:
        if (_cabriteBoss && _cabriteBoss->getCabriteBossHp() > 0) {
            testCabriteBoss(heroBox);
        }
        break;
    case STAGE_DRAGON:
        if (_dragonBoss && _dragonBoss->getDragonBossHp() > 0) {
            testDragonBoss(heroBox);
        }
        break;
    case STAGE_PRINCESS:
        if (_princessBoss && _princessBoss->getPrincessBossHp() > 0) {
            testPrincessBoss(heroBox);
        }
        break;
    default:
        break;
    }
}

bool MainLayer::touchesBossAnew(const eng::Rect& bossRect, const eng::Rect& heroBox) {
    const bool overlaps = bossRect.intersectsRect(heroBox);
    const bool anew = overlaps && !_isBossTouched;
    _isBossTouched = overlaps;
    return anew;
}

void MainLayer::testCabriteBoss(const eng::Rect& heroBox) {
    if (!touchesBossAnew(_cabriteBoss->getCollisionRect(), heroBox)) {
        return;
    }
    runHitFlash(_cabriteBoss.get());
    // Running into it costs her; from the air or in a super form she strikes it.
    if (_hero->getHeroState() == HERO_RUN) {
        hurt(HURT_BY_BOSS);
        return;
    }
    _cabriteBoss->beAttacked(_hero->getHeroState() == HERO_CRAZY ? SUPER_FORM_BOSS_DAMAGE : BOSS_DAMAGE);
    eng::Audio::getInstance().playEffect(HIT_SOUND);
    if (_cabriteBoss->getCabriteBossHp() < 1) {
        cabriteBossDead();
    }
    showBossHp(_cabriteBoss->getCabriteBossHp(), _cabriteBoss->getCabriteBossTotalHp());
}

void MainLayer::testDragonBoss(const eng::Rect& heroBox) {
    // Only a super form touches the dragon at all.
    if (!touchesBossAnew(_dragonBoss->getCollisionRect(), heroBox) || _hero->getHeroState() != HERO_CRAZY) {
        return;
    }
    _dragonBoss->beAttacked(SUPER_FORM_BOSS_DAMAGE);
    runHitFlash(_dragonBoss.get());
    eng::Audio::getInstance().playEffect(HIT_SOUND);
    if (_dragonBoss->getDragonBossHp() < 1) {
        dragonBossDead();
    }
    showBossHp(_dragonBoss->getDragonBossHp(), _dragonBoss->getDragonBossTotalHp());
}

void MainLayer::testPrincessBoss(const eng::Rect& heroBox) {
    // The princess flashes at any touch but takes damage only from a super form, and never hurts.
    if (touchesBossAnew(_princessBoss->getCollisionRect(), heroBox)) {
        runHitFlash(_princessBoss.get());
        if (_hero->getHeroState() == HERO_CRAZY) {
            _princessBoss->beAttacked(SUPER_FORM_BOSS_DAMAGE);
        }
        eng::Audio::getInstance().playEffect(HIT_SOUND);
        if (_princessBoss->getPrincessBossHp() < 1) {
            princessBossDead();
        }
        showBossHp(_princessBoss->getPrincessBossHp(), _princessBoss->getPrincessBossTotalHp());
    }
    // The sword has no latch: it hurts on every frame of overlap.
    if (_isBossShow && _bossSword && swordRect(*_bossSword).intersectsRect(heroBox) &&
        _hero->getHeroState() != HERO_CRAZY) {
        hurt(HURT_BY_SWORD);
    }
}

void MainLayer::runHitFlash(eng::Node* boss) {
    boss->runAction(eng::Sequence::create({eng::CallFuncN::create(this, &MainLayer::changeColor),
                                           eng::DelayTime::create(0.2f),
                                           eng::CallFuncN::create(this, &MainLayer::reverseColor)}));
}

void MainLayer::changeColor(eng::Node* node) { node->setColor(eng::Color3B::red()); }

void MainLayer::reverseColor(eng::Node* node) { node->setColor(eng::Color3B::white()); }

void MainLayer::showBossHp(int hp, int totalHp) {
    // A last hit of 2 can take a boss below 0; its bar shows empty.
    if (_controlLayer && totalHp > 0) {
        _controlLayer->setBossHp(static_cast<float>(std::max(hp, 0)) / static_cast<float>(totalHp));
    }
}

void MainLayer::collectShells(const eng::Rect& heroBox) {
    for (std::size_t i = 0; i < _shells.size(); ++i) {
        if (!_shells[i]->getBoundingBox().intersectsRect(heroBox)) {
            continue;
        }
        _touchedShells.push_back(_shells[i]);
        // The first shell of the frame gives the shield; a shell touched while protected is used up.
        if (!_hero->getIsProtected()) {
            runShell();
        }
    }
    if (_touchedShells.empty()) {
        return;
    }
    std::erase_if(_shells, [this](const eng::RefPtr<eng::Sprite>& shell) {
        return holds(_touchedShells, shell.get());
    });
    for (const eng::RefPtr<eng::Sprite>& shell : _touchedShells) {
        removeChild(shell.get(), true);
    }
    _touchedShells.clear();
}

void MainLayer::monstersCollision(eng::Sprite* sprite, bool isHero) {
    const eng::Rect box = sprite->getBoundingBox();
    for (std::size_t i = 0; i < _barrierMonsters.size(); ++i) {
        // Held for its judgement, whatever the judgement's call-backs do.
        const eng::RefPtr<MonsterSprite> monster = _barrierMonsters[i];
        if (!monster->boundingBox().intersectsRect(box)) {
            continue;
        }
        const _MonsterType kind = monster->getMonsterType();
        if (kind == MONSTER_LIGHT_BALL) {
            // Light balls never hurt; the eagle passes them by.
            if (isHero) {
                const bool isSuper = _hero->getHeroState() == HERO_CRAZY;
                killMonster(monster.get(), !isSuper, isSuper ? KILL_BY_SUPER : KILL_BY_JUMP);
                _touchedMonsters.push_back(monster);
            }
            continue;
        }
        if (isHero) {
            killMonsterJudge(monster.get());
        } else if (stays(kind)) {
            killHSJudge(monster.get(), false);
        } else {
            killMonster(monster.get(), false, KILL_BY_EAGLE);
        }
        // A broken stone leaves through its break animation, a hole scrolls away; the rest goes now,
        // whatever the judgement was.
        if (!stays(kind)) {
            _touchedMonsters.push_back(monster);
        }
    }
    removeTouchedMonsters();
}

void MainLayer::removeTouchedMonsters() {
    if (_touchedMonsters.empty()) {
        return;
    }
    std::erase_if(_barrierMonsters, [this](const eng::RefPtr<MonsterSprite>& monster) {
        return holds(_touchedMonsters, monster.get());
    });
    for (const eng::RefPtr<MonsterSprite>& monster : _touchedMonsters) {
        if (monster->getParent() == this) {
            removeChild(monster.get(), true);
        }
    }
    _touchedMonsters.clear();
}

void MainLayer::killMonsterJudge(MonsterSprite* monster) {
    const _HeroState state = _hero->getHeroState();
    const bool isSuper = state == HERO_CRAZY;
    const bool isJumping = state == HERO_JUMP_ONE || state == HERO_JUMP_TWO;
    switch (monster->getMonsterType()) {
    case MONSTER_STONE:
    case MONSTER_HOLE:
        killHSJudge(monster, true);
        break;
    case MONSTER_BEETLE:
    case MONSTER_DEER:
    case MONSTER_DEER_BLACK:
    case MONSTER_TOOTH:
    case MONSTER_FIREBALL:
        if (isSuper) {
            killMonster(monster, false, KILL_BY_SUPER);
        } else if (isJumping) {
            killMonster(monster, true, KILL_BY_JUMP);
        } else {
            hurt(monster);
        }
        break;
    case MONSTER_FLOWER:
    case MONSTER_FIRE_PILLAR:
        if (isSuper) {
            killMonster(monster, false, KILL_BY_SUPER);
        } else {
            hurt(monster);
        }
        break;
    default:
        break;
    }
}

void MainLayer::killHSJudge(MonsterSprite* monster, bool isHero) {
    const bool isSuper = isHero && _hero->getHeroState() == HERO_CRAZY;
    const bool isProtected = _hero->getIsProtected();
    // A strong contact breaks a stone and shakes a big hole; when it is the shield's doing, the shield
    // pays for it.
    const bool isStrong = isSuper || isProtected || !isHero;
    const bool shieldPays = isHero && isProtected && !isSuper;
    auto* stone = dynamic_cast<StoneMonster*>(monster);
    auto* hole = dynamic_cast<HoleMonster*>(monster);
    // Each reacts once; other kinds are not judged here.
    if (stone ? stone->getIsBroken() : hole == nullptr || hole->getIsShaken()) {
        return;
    }
    if (!isStrong) {
        hurt(monster);
        return;
    }
    if (stone) {
        stone->runAction(eng::Sequence::create(
            {stone->getBreakAction(), eng::CallFuncN::create(this, &MainLayer::spriteMoveDone)}));
        stone->setIsBroken(true);
    } else if (hole->getIsBig()) {
        hole->runAction(hole->getIsGreen() ? hole->getShakeGreenAction() : hole->getShakeAction());
        hole->setIsShaken(true);
    }
    if (shieldPays) {
        hurt(monster);
    }
}
