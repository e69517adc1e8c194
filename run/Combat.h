#pragma once
// What a touch between the heroine and the field does, once a frame as the last step of the frame: the
// heroine against the boss on show and the princess's sword, the shells and every live monster, and the
// call book's eagle against every monster while it flies. It judges each contact (kill, break, shake or
// hurt), carries out hurts (the grace period, the shield, her death) and kills: the coin burst, the kind's
// points, and the streak of counted kills whose third of a kind starts the kind's super form. What the
// fights of a frame did is kept in the combat record, for the trace.

#include "actors/HeroSprite.h"
#include "actors/MonsterSprite.h"
#include "engine/core/BoundMethod.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "run/BossStages.h"
#include "run/CombatRecord.h"
#include "run/HeroShield.h"
#include "run/RunField.h"
#include "run/RunScore.h"
#include "run/SuperForms.h"

#include <array>

class Combat {
public:
    // `hero` is the run world's heroine, set once it has built her; `heroDead` is called when her dying
    // animation is over.
    Combat(const eng::RefPtr<HeroSprite>& hero, RunField& field, HeroShield& shield, RunScore& score,
           BossStages& bosses, SuperForms& superForms, eng::BoundMethod<void()> heroDead);
    Combat(const Combat&) = delete;
    Combat& operator=(const Combat&) = delete;

    // The three streak icons at the top left of the visible field, hidden.
    void initKillIcons();
    // A testing aid (the runner's --invulnerable): hurts do nothing, and the rest of the game plays on.
    void setInvulnerable(bool invulnerable) { _isInvulnerable = invulnerable; }

    // The grace period after a lost shield, a super form or a revive: 90 frames in which nothing hurts.
    void startGracePeriod();
    // One frame of it, counted by the score step.
    void countGraceFrame();
    bool getIsInvincible() const { return _isInvincible; }

    // The frame's collision step; `eagle` is the call book's eagle while it flies (null: none).
    void collisionDetect(eng::Sprite* eagle);
    // Tests the heroine (isHero) or the eagle against every live monster, judges each contact and then
    // removes what was touched, stones and holes apart.
    void monstersCollision(eng::Sprite* sprite, bool isHero);
    // The heroine touched a monster that is not a light ball: kill or hurt, by her state and its kind.
    void killMonsterJudge(MonsterSprite* monster);
    // A stone or a hole touched by the heroine or the eagle: broken, shaken or a hurt.
    void killHSJudge(MonsterSprite* monster, bool isHero);
    // One hurt by a monster (null: by nothing on the field): nothing in the grace period, else the shield
    // pays, else she dies.
    void hurt(MonsterSprite* monster);
    // The same, by the boss of the stage or the princess's sword.
    void hurt(_HurtSource source);
    // A fatal hurt: her dying animation, then heroDead.
    void startDying();

    // One kill: coin burst, sound, the kind's points; a counted kill (isCombo) carries the streak on and
    // the third of a kind starts its super form. It leaves the monster where it is: callers remove it.
    void killMonster(MonsterSprite* monster, bool isCombo, _KillCause by);
    // The coin burst at a killed monster.
    void addMonsterDieAction(MonsterSprite* monster);
    // The streak icons for a streak of `count` kills of `kind`.
    void showKillMonster(int count, _MonsterType kind);
    // A super form is over: the streak's icons go out and its count is 0 (its kind stays).
    void endStreak();

    int getKillSameCount() const { return _killSameCount; }
    _MonsterType getLastKillType() const { return _lastKillType; }
    // The three streak icons, first to third.
    std::array<const eng::Sprite*, 3> getKillIcons() const {
        return {_killIcon1.get(), _killIcon2.get(), _killIcon3.get()};
    }
    const CombatRecord& getCombatRecord() const { return _combatRecord; }
    // The heroine overlapped the boss in its last test: a contact counts once per overlap.
    bool getIsBossTouched() const { return _isBossTouched; }

private:
    void testStageBoss(BossSprite& boss, const eng::Rect& heroBox);
    void testBossSword(const eng::Rect& heroBox);
    // Updates the boss-contact latch; true on the first tested frame of an overlap.
    bool touchesBossAnew(const eng::Rect& bossRect, const eng::Rect& heroBox);
    void collectShells(const eng::Rect& heroBox);
    void receiveHurt(_HurtSource source, _MonsterType kind);
    void hideKillIcons();

    const eng::RefPtr<HeroSprite>& _hero;
    RunField& _field;
    HeroShield& _shield;
    RunScore& _score;
    BossStages& _bosses;
    SuperForms& _superForms;
    eng::BoundMethod<void()> _heroDead;
    bool _isInvulnerable = false;
    bool _isInvincible = false;
    unsigned _invincibleFrames = 0;
    bool _isBossTouched = false;
    int _killSameCount = 0;
    _MonsterType _lastKillType = MONSTER_NONE;
    eng::RefPtr<eng::Sprite> _killIcon1;
    eng::RefPtr<eng::Sprite> _killIcon2;
    eng::RefPtr<eng::Sprite> _killIcon3;
    CombatRecord _combatRecord;
};
