#pragma once
// The stage machine: the cabrite boss, the dragon, the princess, then the end stage with no boss. A boss
// timer counts frames from the stage's start or from the start of the boss's last show, so a living boss
// comes back a fixed time after its previous show began, however long that show lasted. The stage's boss
// is made at its first show, waits off screen between shows with its hit points kept, and leaves only at
// the change of stage that ends its death. What differs from stage to stage is a row of a table (the boss,
// its place in the layer, its face on the bar, its points, its first delay) and the boss's own moves
// (actors/BossSprite.h); the machine answers the cues of the bosses' shows and deaths (actors/BossCues.h).

#include "actors/BossCues.h"
#include "actors/BossSprite.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "run/GameTypes.h"
#include "run/RunDraws.h"
#include "run/RunField.h"
#include "run/RunHud.h"
#include "run/RunScore.h"

#include <optional>

class BossStages {
public:
    BossStages(RunField& field, RunHud& hud, RunDraws& draws, RunScore& score);
    BossStages(const BossStages&) = delete;
    BossStages& operator=(const BossStages&) = delete;

    // Seconds before the boss of `stage` first shows, counted from the stage's start.
    static int firstDelayOf(_GameStage stage);
    // Frames per second the timer counts its delays in.
    void setFps(int fps) { _fps = fps; }
    int getFps() const { return _fps; }

    // The boss timer, every frame: it brings the stage's boss on its delays.
    void gameLogic();
    // The stage's boss begins a show now: made, added and announced on the HUD at its first. A boss that
    // cannot be made leaves its stage without a show, so the stage's spawning goes on. Nothing in a stage
    // without a boss.
    void addBoss();

    _GameStage getGameStage() const { return _gameStage; }
    void setGameStage(_GameStage stage) { _gameStage = stage; }
    unsigned getBossTimer() const { return _bossTimer; }
    // A boss is on show from the start of its show to its end, and while it dies.
    bool getIsBossShow() const { return _isBossShow; }
    // The dragon is in one of its attack windows.
    bool getIsBossAttacking() const { return _isBossAttacking; }
    // The stage's boss from its first show to the change of stage; null when there is none.
    BossSprite* getBoss() const { return _boss.get(); }
    // The stage's boss while it can be hit: on show and not yet beaten.
    BossSprite* getBossOnShow() const;
    // "cabrite", "dragon" or "princess"; null without a boss.
    const char* getBossName() const;

    // A hit on the boss on show: its hit points go down, the bar shows what is left, and below 1 it dies.
    void strikeBoss(int damage);
    // The boss's hit points fell below 1: its death, then the next stage. It runs once per boss, since a
    // beaten boss is hit no more.
    void bossDead();

    // The princess's sword in flight (null: none), and where it hurts, its blade.
    eng::Sprite* getBossSword() const { return _bossSword.get(); }
    std::optional<eng::Rect> getSwordBlade() const;
    // The end of a sword's flight: it leaves the layer.
    void swordMoveDone(eng::Node* sword);

    // The final-kill banner sweeps in from the right, stops in the middle and folds away.
    void finalKill();
    // Three explosions on the boss, 0.5 s apart, at random points around its middle.
    void bossBomb(eng::Sprite* boss);
    void addBomb(eng::Node* boss);

    // The answers to the bosses' cues (actors/BossCues.h): a show ended, the dragon's attack window opens
    // and closes, the princess drew her sword, a boss is beaten, its death's last move ended, a draw.
    void bossShowEnd();
    void bossAttackBegin();
    void bossAttackEnd();
    void pSwordAttack();
    void celebrateDeath(BossSprite& boss);
    // The beaten boss leaves with everything it still runs, and the next stage begins with its timer at 0.
    void changeStage(eng::Node* boss);
    std::int32_t bossDraw() { return _draws.next(); }

private:
    struct StageRule;
    static const StageRule RULES[];
    static const StageRule* ruleOf(_GameStage stage);

    // Whether the stage's boss is due: its first delay while it does not exist, else the delay between
    // shows.
    bool isBossDue() const;

    RunField& _field;
    RunHud& _hud;
    RunDraws& _draws;
    RunScore& _score;
    _GameStage _gameStage = STAGE_CABRITE;
    unsigned _bossTimer = 0;
    int _fps = 60;
    int _bossFirstDelay;
    int _bossAgainDelay = 20;
    bool _isBossShow = false;
    bool _isBossAttacking = false;
    // Handed to every boss the stages make: its cues answered by the members above.
    BossCues _cues;
    eng::RefPtr<BossSprite> _boss;
    eng::RefPtr<eng::Sprite> _bossSword;
    eng::RefPtr<eng::Sprite> _swordGas;
};
