#include "run/Combat.h"

#include "actors/CollectCoin.h"
#include "actors/HoleMonster.h"
#include "actors/StoneMonster.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/services/Audio.h"
#include "run/KillTable.h"

namespace {
constexpr unsigned GRACE_FRAMES = 90;
constexpr int STREAK_FOR_SUPER_FORM = 3;
constexpr const char* HIT_SOUND = "music/hit_enemy.ogg";

bool stays(_MonsterType kind) { return kind == MONSTER_STONE || kind == MONSTER_HOLE; }
} // namespace

Combat::Combat(const eng::RefPtr<HeroSprite>& hero, RunField& field, HeroShield& shield, RunScore& score,
               BossStages& bosses, SuperForms& superForms, eng::BoundMethod<void()> heroDead)
    : _hero(hero), _field(field), _shield(shield), _score(score), _bosses(bosses), _superForms(superForms),
      _heroDead(heroDead) {}

void Combat::initKillIcons() {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::RefPtr<eng::Sprite>* icons[] = {&_killIcon1, &_killIcon2, &_killIcon3};
    float x = origin.x;
    for (eng::RefPtr<eng::Sprite>* icon : icons) {
        x += 40;
        *icon = eng::Sprite::create();
        (*icon)->setPosition(x, origin.y + visible.height - 88);
        (*icon)->setVisible(false);
        _field.getLayer().addChild(icon->get(), 1);
    }
}

void Combat::startGracePeriod() {
    _isInvincible = true;
    _invincibleFrames = 0;
}

void Combat::countGraceFrame() {
    if (_isInvincible && ++_invincibleFrames >= GRACE_FRAMES) {
        _isInvincible = false;
        _invincibleFrames = 0;
    }
}

// The heroine's small hit box meets the boss, the sword and the shells; her whole picture meets the
// monsters, and so does the eagle's.
void Combat::collisionDetect(eng::Sprite* eagle) {
    const eng::Rect heroBox = _hero->boundingBox();
    if (BossSprite* boss = _bosses.getBossOnShow()) {
        testStageBoss(*boss, heroBox);
        testBossSword(heroBox);
    }
    collectShells(heroBox);
    monstersCollision(_hero.get(), true);
    if (eagle) {
        monstersCollision(eagle, false);
    }
}

bool Combat::touchesBossAnew(const eng::Rect& bossRect, const eng::Rect& heroBox) {
    const bool overlaps = bossRect.intersectsRect(heroBox);
    const bool anew = overlaps && !_isBossTouched;
    _isBossTouched = overlaps;
    return anew;
}

void Combat::testStageBoss(BossSprite& boss, const eng::Rect& heroBox) {
    if (!touchesBossAnew(boss.getCollisionRect(), heroBox)) {
        return;
    }
    const _HeroState state = _hero->getHeroState();
    const bool isSuper = state == HERO_CRAZY;
    const BossSprite::Contact& contact = boss.getContact();
    if (contact.feelsOnlySuperForms && !isSuper) {
        return;
    }
    boss.flash();
    // Running into it costs her; from the air or in a super form she strikes it.
    if (contact.hurtsHerRunning && state == HERO_RUN) {
        hurt(HURT_BY_BOSS);
        return;
    }
    eng::Audio::getInstance().playEffect(HIT_SOUND);
    _bosses.strikeBoss(isSuper ? BossSprite::SUPER_FORM_DAMAGE : contact.damageFromTheAir);
}

void Combat::testBossSword(const eng::Rect& heroBox) {
    // The sword has no latch: it hurts on every frame of overlap.
    const std::optional<eng::Rect> blade = _bosses.getSwordBlade();
    if (_bosses.getIsBossShow() && blade && blade->intersectsRect(heroBox) &&
        _hero->getHeroState() != HERO_CRAZY) {
        hurt(HURT_BY_SWORD);
    }
}

void Combat::collectShells(const eng::Rect& heroBox) {
    for (const eng::RefPtr<eng::Sprite>& shell : _field.getShells()) {
        if (!shell->getBoundingBox().intersectsRect(heroBox)) {
            continue;
        }
        _field.collectShell(shell.get());
        // The first shell of the frame gives the shield; a shell touched while protected is used up.
        if (!_hero->getIsProtected()) {
            _shield.runShell();
        }
    }
    _field.removeCollectedShells();
}

void Combat::monstersCollision(eng::Sprite* sprite, bool isHero) {
    const eng::Rect box = sprite->getBoundingBox();
    const std::vector<eng::RefPtr<MonsterSprite>>& monsters = _field.getBarrierMonsters();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        // Held for its judgement, whatever the judgement's call-backs do.
        const eng::RefPtr<MonsterSprite> monster = monsters[i];
        if (!monster->boundingBox().intersectsRect(box)) {
            continue;
        }
        const _MonsterType kind = monster->getMonsterType();
        if (kind == MONSTER_LIGHT_BALL) {
            // Light balls never hurt; the eagle passes them by.
            if (isHero) {
                const bool isSuper = _hero->getHeroState() == HERO_CRAZY;
                killMonster(monster.get(), !isSuper, isSuper ? KILL_BY_SUPER : KILL_BY_JUMP);
                _field.collectMonster(monster.get());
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
            _field.collectMonster(monster.get());
        }
    }
    _field.removeCollectedMonsters();
}

void Combat::killMonsterJudge(MonsterSprite* monster) {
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

void Combat::killHSJudge(MonsterSprite* monster, bool isHero) {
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
            {stone->getBreakAction(), eng::CallFuncN::create(&_field, &RunField::spriteMoveDone)}));
        stone->setIsBroken(true);
    } else if (hole->getIsBig()) {
        hole->runAction(hole->getIsGreen() ? hole->getShakeGreenAction() : hole->getShakeAction());
        hole->setIsShaken(true);
    }
    if (shieldPays) {
        hurt(monster);
    }
}

// A hurt during her dying animation starts it again; her death still ends once, when the last animation
// does.
void Combat::hurt(MonsterSprite* monster) {
    receiveHurt(HURT_BY_MONSTER, monster != nullptr ? monster->getMonsterType() : MONSTER_NONE);
}

void Combat::hurt(_HurtSource source) { receiveHurt(source, MONSTER_NONE); }

void Combat::receiveHurt(_HurtSource source, _MonsterType kind) {
    _HurtResult result = HURT_DEATH;
    if (_isInvincible || _isInvulnerable) {
        result = HURT_IGNORED;
    } else if (_hero->getIsProtected()) {
        _shield.breakOff();
        startGracePeriod();
        result = HURT_SHIELD;
    } else {
        startDying();
    }
    _combatRecord.setHurt({result, source, kind});
}

void Combat::startDying() {
    _hero->stopAllActions();
    eng::Action* dying = eng::Sequence::create({_hero->getDyingAction(), eng::CallFunc::create(_heroDead)});
    dying->setTag(HeroSprite::DYING_SEQUENCE_TAG);
    _hero->runAction(dying);
    eng::Audio::getInstance().playEffect("music/die.ogg");
}

void Combat::killMonster(MonsterSprite* monster, bool isCombo, _KillCause by) {
    const _MonsterType kind = monster->getMonsterType();
    _combatRecord.addKill({kind, by});
    // A light ball goes without a sound or a coin.
    if (kind != MONSTER_LIGHT_BALL) {
        addMonsterDieAction(monster);
        eng::Audio::getInstance().playEffect(HIT_SOUND);
    }
    if (kind == MONSTER_TOOTH) {
        return;
    }
    if (const int points = killRule(kind).points; points != 0) {
        _score.killBossAward(points, monster);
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
        _shield.hide();
        _superForms.startSuperForm(kind);
    }
    _killSameCount = 0;
    _lastKillType = MONSTER_NONE;
}

void Combat::addMonsterDieAction(MonsterSprite* monster) {
    CollectCoin* coin = CollectCoin::create();
    if (!coin) {
        return;
    }
    coin->setPosition(monster->getPosition());
    _field.getLayer().addChild(coin);
    coin->runAction(eng::Sequence::create(
        {coin->getCoinAction(), eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
}

void Combat::showKillMonster(int count, _MonsterType kind) {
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

void Combat::endStreak() {
    hideKillIcons();
    _killSameCount = 0;
}

void Combat::hideKillIcons() {
    for (eng::Sprite* icon : {_killIcon1.get(), _killIcon2.get(), _killIcon3.get()}) {
        icon->setVisible(false);
    }
}
