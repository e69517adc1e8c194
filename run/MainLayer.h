#pragma once
// The run world: one layer of the game session that holds the heroine, the scrolling background and
// ground, every monster, obstacle, shell and boss, and all the state of one run.
//
// The world is frame-driven: everything the frame loop moves goes a fixed number of design units per
// frame, and its timers (score step, boss timer, grace period) count frames against _fps; the frame time
// is never used. Only engine actions (flights, jumps, animations) run in seconds. One frame, in order:
// centre the shield on the heroine, score step, far background and ground, ground-bound monsters,
// collisions; then the boss timer; once a second the spawner. Pausing the session pauses all of it.
//
// The code is split by concern: MainLayer.cpp (building, accessors, the frame), MainLayerScroll.cpp
// (background, ground, scenery change, ground-bound monsters), MainLayerHero.cpp (the heroine, her jumps
// and her shield), MainLayerSpawner.cpp (the spawner's rolls), MainLayerSpawn.cpp (ordinary monsters and
// shells), MainLayerFireAttacks.cpp (the dragon's attacks), MainLayerScore.cpp (the score step and the
// achievements), MainLayerRunEnd.cpp (death, revive and game over), MainLayerRemoval.cpp (the end
// call-backs of flights and effects), MainLayerCollision.cpp (the collision step, its judgements and the
// hit flash), MainLayerHurt.cpp (hurts), MainLayerKills.cpp (kills, points and the streak),
// MainLayerSuperForms.cpp (the super forms and their banner), MainLayerBossStages.cpp (the boss timer,
// the bosses' entrances and the stage changes), MainLayerBossAttacks.cpp (each boss's show),
// MainLayerBossDeaths.cpp (the deaths with their points, banner and explosions), MainLayerScreenClear.cpp
// (the call book's eagle and the screen clear).

#include "actors/CabriteBoss.h"
#include "actors/DragonBoss.h"
#include "actors/HeroSprite.h"
#include "actors/JumpOneAir.h"
#include "actors/JumpTwoAir.h"
#include "actors/MonsterSprite.h"
#include "actors/PrincessBoss.h"
#include "actors/RunAnimations.h"
#include "actors/RunGeometry.h"
#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "hud/ControlLayer.h"
#include "run/CombatRecord.h"
#include "run/GameTypes.h"
#include "run/KillTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct SpawnTable;

class MainLayer : public eng::Layer, public RunGeometry {
public:
    static MainLayer* create();
    // Builds the run world; fails when the engine layer or the heroine cannot be made.
    bool init() override;

    // The reference points and the design size come from RunGeometry; the run world sets the points.
    // Scroll speed in design units per frame: 6 while she runs, 10 during a beetle or deer ride.
    static float downSpeed;
    static constexpr float RUNNING_SCROLL_SPEED = 6;
    static constexpr float RIDING_SCROLL_SPEED = 10;
    // A testing aid for every run of the process (the runner's --invulnerable): hurts do nothing, and the
    // rest of the game plays as it would. Off unless an embedder turns it on.
    static void setInvulnerable(bool invulnerable) { _isInvulnerable = invulnerable; }
    static bool isInvulnerable() { return _isInvulnerable; }

    virtual HeroSprite* getHero() { return _hero.get(); }
    virtual void setHero(HeroSprite* hero) { _hero = hero; }
    virtual ControlLayer* getControlLayer() { return _controlLayer.get(); }
    virtual void setControlLayer(ControlLayer* controlLayer) { _controlLayer = controlLayer; }
    virtual _GameSceneType getGameScene() { return _gameScene; }
    virtual void setGameScene(_GameSceneType gameScene) { _gameScene = gameScene; }
    virtual _GameStage getGameStage() { return _gameStage; }
    virtual void setGameStage(_GameStage gameStage) { _gameStage = gameStage; }
    virtual int getHighScore() { return _highScore; }
    virtual void setHighScore(int highScore) { _highScore = highScore; }

    // --- Building -------------------------------------------------------------------------------------
    // The points pop-up, hidden below the screen until a kill shows it.
    void initLabel();
    // The far background and the two ground tiles. The game session calls it a second time: the new set
    // is the one that scrolls, the first stays unmoved underneath and shows through gaps.
    void initBackgroud();

    // --- The frame ------------------------------------------------------------------------------------
    void update(float dt) override;
    // The far background (moveBg), then the ground with its fixed 790-unit wrap.
    void moveBackGround();
    // The two ground tiles, first and second, for the trace.
    std::array<const eng::Sprite*, 2> getGroundTiles() const { return {_ground1.get(), _ground2.get()}; }
    // The far background's crawl, the progress bar and the one-time change of scenery.
    void moveBg();
    // Ground-bound monsters move with the ground (deer a little faster) and leave when off screen.
    void moveSprite();

    // --- The heroine ----------------------------------------------------------------------------------
    // Creates her and the two jump puffs, and spends one saved shield if there is one.
    void initHero();
    // One jump command: a jump while she runs, a double jump during the first jump, else nothing.
    void controlHero();
    // The run's touch listener: a touch counts as it begins, as one jump command, and the run claims it.
    bool onTouchBegan(eng::Touch* touch);
    // Puts the shield on her.
    void runShell();

    // --- Spawning -------------------------------------------------------------------------------------
    // The spawner, once a second; the argument is not used. Rolls a = r % 100 + 1, b = r % 100 + 1 and
    // c = r % 25 + 1, in that order: c = 1 brings a shell, a and b pick from the stage's table.
    void addMonster(float dt);
    // One shell in flight; the collision step collects it, else it leaves at the end of its flight.
    void addShell();
    // A beetle on a straight flight (6 in 10) or a curve through the middle of the screen.
    void addBeetle();
    // A flower drifting to the top middle of the screen, where it shoots a dart (addTooth).
    void addFlower();
    // The end of a flower's flight: it opens, drifts off the top-left corner and shoots a dart at the
    // heroine's ground spot.
    void addTooth(eng::Node* flower);
    // A deer walking in, in its dark colours in the second scenery.
    void addDeerAndBranch();
    // A stone, or a hole (green in the first scenery), coming in with the ground.
    void addStone(bool big);
    void addHole(bool big);
    // The dragon's attacks: a fire ball at the heroine's ground spot (7 in 10) or past it, and a fire
    // pillar that drops to the ground and collides only once it burns (fireGrow).
    void fireAttack();
    void firePillarAttack();
    void fireGrow(eng::Node* pillar);
    // Where the draws of the spawner, its spawns and the boss stages come from (raw non-negative 31-bit
    // values); the random generator unless a test scripts them.
    void setSpawnRandom(std::function<std::int32_t()> source);
    // What is on the field, for the collision step and the trace.
    const std::vector<eng::RefPtr<MonsterSprite>>& getBarrierMonsters() const { return _barrierMonsters; }
    const std::vector<eng::RefPtr<eng::Sprite>>& getShells() const { return _shells; }
    // End call-backs of flights: remove the node from the layer (and from _barrierMonsters or _shells).
    void spriteMoveDone(eng::Node* node);
    void othersMoveDone(eng::Node* node);
    void shellMoveDone(eng::Node* node);

    // --- Score and the run's end ----------------------------------------------------------------------
    // Per frame: grace period, frame counter, and every 6th frame the score with its achievements.
    void scoreCount();
    // Credits an achievement's coins to the run and shows its icon.
    void showArchive(int amount, const char* icon);
    // The first-game and first-game-of-the-day achievements, at the start of a run.
    void showStartArchive();
    // The end of a fatal hurt: her dying animation, then heroDead(). Collision handling ends a hurt with it;
    // tests and the headless runner's `die` key call it directly.
    void startDying();
    // The heroine is dead: the session freezes and shows the revive dialog.
    void heroDead();
    // Back on her feet where she runs, with a 90-frame grace period; the rest of the run is as it was.
    void heroRevive();
    // Pays the run's coins, saves the best score and the score list, and shows the result dialog.
    void gameOver();
    // What the run has reached so far, for the headless trace.
    unsigned getScore() const { return _score; }
    // Frames the run has been in play (the score step counts them; a frozen run does not).
    unsigned getFrameCount() const { return _frameCount; }
    int getRunCoins() const { return _runCoins; }
    bool getIsInvincible() const { return _isInvincible; }

    // --- Collisions and hurt --------------------------------------------------------------------------
    // The last step of a frame: the heroine against the boss of the stage and the princess's sword while
    // a boss shows, the shells and every live monster; the call book's eagle against every monster while
    // it flies.
    void collisionDetect();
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
    // The hit flash on a struck boss: red for 0.2 s.
    void changeColor(eng::Node* node);
    void reverseColor(eng::Node* node);

    // --- Kills and super forms ------------------------------------------------------------------------
    // One kill: coin burst, sound, the kind's points; a counted kill (isCombo) carries the streak on and
    // the third of a kind starts its super form. It leaves the monster where it is: callers remove it.
    void killMonster(MonsterSprite* monster, bool isCombo, _KillCause by);
    // The coin burst at a killed monster.
    void addMonsterDieAction(MonsterSprite* monster);
    // Adds the points to the score and pops them up at `at`.
    void killBossAward(int points, eng::Sprite* at);
    // The streak icons for a streak of `count` kills of `kind`.
    void showKillMonster(int count, _MonsterType kind);
    // The banner that announces the super form of `kind`: band, portrait and two white strips.
    void showPreSuper(_MonsterType kind);
    // The end of a white strip's run: it hides.
    void preSuperDone(eng::Node* node);
    // Steps of the super princess forms.
    void superPrincessAction();
    void changeHeroPosition2();
    void princessLightBall();
    // The end of every super form: she runs again at the running speed, the streak is over, the shield
    // shows again and a grace period follows.
    void changeHeroToRun();

    // --- Bosses ---------------------------------------------------------------------------------------
    // The boss timer, every frame after the update; the argument is not used. It counts frames since the
    // stage began or the boss last began a show, and brings the stage's boss on its delays.
    void gameLogic(float dt);
    // Each boss's entrance: made, added and announced on the HUD at its first show; then its show.
    void addCabriteBoss();
    void addDragonBoss();
    void addPrincessBoss();
    // The cabrite boss swoops from the top-right corner to just above her run spot and leaves to the left
    // edge, where it waits half visible: 3.7 s.
    void cabriteBossAttack();
    // The dragon sinks in from the top, rains fire in two 4 s windows and rises away: 12 s.
    void dragonAttack();
    // The princess throws five swords, one every 2 s, then sinks through the screen: 12 s.
    void princessBossAttack();
    // One throw: she shows at the right edge, draws her sword (pSwordAttack throws it) and vanishes.
    void pBossAttackOnce(eng::Node* princess);
    void pSwordAttack();
    // The end of a sword's flight: it leaves the layer.
    void swordMoveDone(eng::Node* sword);
    void pBossAttackOnceEnd();
    void princessReallyShow();
    // The end of a show; the dragon's attack windows.
    void bossShowEnd();
    void bossAttackBegin();
    void bossAttackEnd();
    // A boss's hit points fell below 1: its points, the banner, the explosions, its fall and then the next
    // stage. Each runs once per boss: a beaten boss is hit no more.
    void cabriteBossDead();
    void dragonBossDead();
    void princessBossDead();
    // The final-kill banner sweeps in from the right, stops in the middle and folds away.
    void finalKill();
    // Three explosions on the boss, 0.5 s apart.
    void bossBomb(eng::Sprite* boss);
    void addBomb(eng::Node* boss);
    // The ends of the deaths: the beaten boss leaves with everything it still runs, the next stage begins.
    void changeStageToDragonBoss(eng::Node* boss);
    void changeStageToPrincessBoss(eng::Node* boss);
    void changeStageToEnd(eng::Node* boss);
    // The call book: its eagle flies across for 2 s, killing what it meets, and the screen is cleared.
    void clearMonster();
    // The end of the eagle's flight.
    void callBookShowOver();
    // The screen clear: every monster but the holes dies without a streak, and a boss on show loses 2 hit
    // points. It ends each super princess form and follows each call book.
    void doClear();
    // What the boss stages have reached, for the trace: a boss is on show (from the start of its show to
    // its end, and while it dies), and the call book's eagle is in flight.
    bool getIsBossShow() const { return _isBossShow; }
    bool getIsCallBookFlying() const { return _isCallBookFlying; }

    // What the fights have reached, for the headless trace.
    int getKillSameCount() const { return _killSameCount; }
    _MonsterType getLastKillType() const { return _lastKillType; }
    // The three streak icons, first to third.
    std::array<const eng::Sprite*, 3> getKillIcons() const {
        return {_killIcon1.get(), _killIcon2.get(), _killIcon3.get()};
    }
    const CombatRecord& getCombatRecord() const { return _combatRecord; }
    CabriteBoss* getCabriteBoss() const { return _cabriteBoss.get(); }
    DragonBoss* getDragonBoss() const { return _dragonBoss.get(); }
    PrincessBoss* getPrincessBoss() const { return _princessBoss.get(); }
    // Where the princess's sword in flight hurts (its blade); nothing while no sword flies.
    std::optional<eng::Rect> getSwordBlade() const;

    // Every run starts at the running scroll speed.
    MainLayer();

protected:
    ~MainLayer() override;

    // The run tests read the run's state and set the states the spawner reads through it.
    friend struct MainLayerProbe;

private:
    // Spawns what the table's row for b says when a is at most the threshold.
    void spawnFromTable(int a, int b, int threshold, const SpawnTable& table);
    void spawnInDragonShow();
    void addLightBall();
    // A raw draw r, and r % n + 1.
    std::int32_t spawnDraw();
    int spawnRoll(int n);
    // Adds a spawned monster to the layer and to _barrierMonsters.
    void addBarrierMonster(MonsterSprite* monster, int zOrder = 0);

    // The collision step's parts.
    void testStageBoss(const eng::Rect& heroBox);
    void testCabriteBoss(const eng::Rect& heroBox);
    void testDragonBoss(const eng::Rect& heroBox);
    void testPrincessBoss(const eng::Rect& heroBox);
    // Updates the boss-contact latch; true on the first tested frame of an overlap.
    bool touchesBossAnew(const eng::Rect& bossRect, const eng::Rect& heroBox);
    void runHitFlash(eng::Node* boss);
    void showBossHp(int hp, int totalHp);
    void collectShells(const eng::Rect& heroBox);
    void removeTouchedMonsters();
    void receiveHurt(_HurtSource source, _MonsterType kind);
    // The super form of the third counted kill of `kind`.
    void startSuperForm(_MonsterType kind);
    void startRide(_MonsterType kind);
    void startSuperPrincess(_MonsterType kind);
    // What the end of every super form puts back: the running speed, the streak's icons out and its count
    // at 0, the shield shown again on her.
    void endSuperForm();
    void hideKillIcons();
    // Whether the stage's boss is due: its first delay while it does not exist, else the delay between
    // shows.
    bool isBossDue(bool bossExists) const;
    // The HUD while a boss lives: its bar with its face (1 cabrite, 2 dragon, 3 princess), full, in place
    // of the progress bar; and back at its death.
    void showBossBar(int boss);
    void hideBossBar();
    // The stage after a beaten boss: no show, the timer from 0.
    void enterStage(_GameStage stage);
    // A height where the princess shows at the right edge: from 100 above the ground line up.
    float princessShowY();
    // The screen clear's hit on one boss on show: the flash, 2 hit points, the bar, a death below 1.
    template <class Boss> void clearHitsBoss(Boss* boss, void (MainLayer::*startDeath)());

    // A run builds what it will spawn at its start: the animations of each kind of actor, room in the
    // object pool for each and room in the field's lists, so that no spawn of the run looks up a frame or
    // asks the heap.
    void prepareActors();
    void initKillIcons();
    // Shows on the HUD how much of the far background `picture` has scrolled past, 0 to 100.
    void showProgress(const eng::Sprite& picture);
    void showProgress(int percent);
    // The ground's wrap outside the change of scenery.
    void wrapGround();
    eng::Sprite* addPicture(const char* fileName, const eng::Vec2& position, int zOrder);

    eng::RefPtr<eng::Sprite> _lightCircle;
    eng::RefPtr<eng::Sprite> _bossSword;
    eng::RefPtr<eng::Sprite> _swordGas;
    eng::RefPtr<MonsterSprite> _lightBall;
    eng::RefPtr<HeroSprite> _hero;
    eng::RefPtr<ControlLayer> _controlLayer;
    eng::RefPtr<eng::Sprite> _callBook;
    bool _isCallBookFlying = false;
    eng::RefPtr<eng::Sprite> _background;
    eng::RefPtr<eng::Sprite> _ground1;
    eng::RefPtr<eng::Sprite> _ground2;
    bool _isSceneChanging = false;
    bool _isGroundSwitchPending = false;
    bool _lastSpawnBig = false;
    _GameSceneType _gameScene = GAME_SCENE_FIRST;
    eng::RefPtr<eng::Sprite> _background1;
    eng::RefPtr<eng::Sprite> _middleBackground;
    bool _isGroundAligned = false;
    eng::RefPtr<JumpOneAir> _jumpOneAir;
    eng::RefPtr<JumpTwoAir> _jumpTwoAir;
    eng::RefPtr<eng::Sprite> _preSuperHead;
    eng::RefPtr<eng::Sprite> _preSuperBand;
    eng::RefPtr<eng::Sprite> _preSuperStrip1;
    eng::RefPtr<eng::Sprite> _preSuperStrip2;
    _GameStage _gameStage = STAGE_CABRITE;
    eng::RefPtr<eng::Sprite> _shield;
    // Each boss lives here while it exists; the tail boss is never made.
    eng::RefPtr<CabriteBoss> _cabriteBoss;
    eng::RefPtr<MonsterSprite> _tailBoss;
    eng::RefPtr<DragonBoss> _dragonBoss;
    eng::RefPtr<PrincessBoss> _princessBoss;
    std::vector<eng::RefPtr<eng::Sprite>> _shells;
    std::vector<eng::RefPtr<MonsterSprite>> _barrierMonsters;
    int _killSameCount = 0;
    _MonsterType _lastKillType = MONSTER_NONE;
    bool _isBossTouched = false;
    unsigned _frameCount = 0;
    unsigned _score = 0;
    int _runCoins = 0;
    unsigned _bossTimer = 0;
    int _cabriteBossDelay = 0;
    int _dragonBossDelay = 0;
    int _princessBossDelay = 0;
    unsigned _invincibleFrames = 0;
    bool _isInvincible = false;
    int _bossFirstDelay = 0;
    int _bossAgainDelay = 0;
    unsigned _bgScrollPeriod = 1; // frames between one-unit steps of the far background
    int _fps = 60;
    bool _isBossShow = false;
    bool _isBossAttacking = false;
    eng::RefPtr<eng::Sprite> _killIcon1;
    eng::RefPtr<eng::Sprite> _killIcon2;
    eng::RefPtr<eng::Sprite> _killIcon3;
    int _highScore = 0;
    bool _isNewRecordShown = false;
    eng::RefPtr<eng::CharMapLabel> _awardDigits;
    eng::RefPtr<eng::CharMapLabel> _awardPlus;
    eng::RefPtr<eng::Sprite> _awardNode;
    eng::RefPtr<eng::Sprite> _archiveIcon;
    bool _isArchive500 = false;
    bool _isArchive1000 = false;
    bool _isArchive2500 = false;
    bool _isArchive5000 = false;
    bool _isArchive7500 = false;
    bool _isArchive10000 = false;
    std::function<std::int32_t()> _spawnRandom;
    // What the collision step touched in its current walk; kept to reuse their storage.
    std::vector<eng::RefPtr<eng::Sprite>> _touchedShells;
    std::vector<eng::RefPtr<MonsterSprite>> _touchedMonsters;
    // What moveSprite() saw leave the screen, kept for the same reason.
    std::vector<MonsterSprite*> _leavingMonsters;
    CombatRecord _combatRecord;
    // Every actor of the run shares the animations of its kind, built at its first showing.
    RunAnimations _animations;

    static bool _isInvulnerable;
};
