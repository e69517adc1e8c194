#pragma once
// The run world: the layer of the game session that holds the heroine, the scrolling background and
// ground, every monster, obstacle, shell and boss, and all the state of one run.
//
// The world is frame-driven: everything the frame loop moves goes a fixed number of design units per
// frame, and its timers (score step, boss timer, grace period) count frames; the frame time is never used.
// Only engine actions (flights, jumps, animations) run in seconds. One frame, in order: centre the shield
// on the heroine, score step, far background and ground, ground-bound monsters, collisions; then the boss
// timer; once a second the spawner. Pausing the session pauses all of it.
//
// The layer keeps the heroine and only sequences the systems that own the rest, each with its own state:
// the field (what is on it), the scroller, the spawner, the score, the boss stages, combat (collisions,
// hurts, kills and the streak), the super forms, the screen clear and the heroine's jumps and shield. Its
// methods are the run's steps by their names, each a call into the systems in order.

#include "actors/HeroSprite.h"
#include "actors/RunAnimations.h"
#include "actors/RunGeometry.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"
#include "hud/ControlLayer.h"
#include "run/BossStages.h"
#include "run/Combat.h"
#include "run/GameTypes.h"
#include "run/HeroControl.h"
#include "run/HeroShield.h"
#include "run/RunDraws.h"
#include "run/RunField.h"
#include "run/RunHud.h"
#include "run/RunScore.h"
#include "run/ScreenClear.h"
#include "run/Scroller.h"
#include "run/SessionOptions.h"
#include "run/Spawner.h"
#include "run/SuperForms.h"

class MainLayer : public eng::Layer, public RunGeometry {
public:
    static MainLayer* create();
    // Builds the run world; fails when the engine layer or the heroine cannot be made.
    bool init() override;

    virtual HeroSprite* getHero() { return _hero.get(); }
    virtual void setHero(HeroSprite* hero) { _hero = hero; }
    virtual ControlLayer* getControlLayer() { return _hud.getControlLayer(); }
    virtual void setControlLayer(ControlLayer* controlLayer) { _hud.setControlLayer(controlLayer); }
    virtual _GameSceneType getGameScene() { return _scroller.getGameScene(); }
    virtual void setGameScene(_GameSceneType gameScene) { _scroller.setGameScene(gameScene); }
    virtual _GameStage getGameStage() { return _bosses.getGameStage(); }
    virtual void setGameStage(_GameStage gameStage) { _bosses.setGameStage(gameStage); }
    virtual int getHighScore() { return _score.getHighScore(); }
    virtual void setHighScore(int highScore) { _score.setHighScore(highScore); }
    // The options of the session the run world belongs to.
    void setSessionOptions(const SessionOptions& options);

    // The far background and the ground; the game session calls it a second time (Scroller.h).
    void initBackgroud();
    // Creates the heroine and her jump puffs, and spends one saved shield if there is one.
    void initHero();

    // The frame and its steps.
    void update(float dt) override;
    void scoreCount();
    void moveBackGround();
    void moveSprite();
    void collisionDetect();
    // The boss timer, every frame after the update, and the spawner, once a second; the arguments are not
    // used.
    void gameLogic(float dt);
    void addMonster(float dt);

    // One jump command, from a touch or the host's pad key.
    void controlHero();
    // The run's touch listener: a touch counts as it begins, as one jump command, and the run claims it.
    bool onTouchBegan(eng::Touch* touch);
    // Puts the shield on her.
    void runShell();

    // The end of a fatal hurt: her dying animation, then heroDead(). Collision handling ends a hurt with it;
    // tests and the headless runner's `die` key call it directly.
    void startDying();
    // The heroine is dead: the session freezes and shows the revive dialog.
    void heroDead();
    // Back on her feet where she runs, with a 90-frame grace period; the rest of the run is as it was.
    void heroRevive();
    // Pays the run's coins, saves the best score and the score list, and shows the result dialog.
    void gameOver();

    // The call book, from the HUD's button or the host's key.
    void clearMonster();
    // The screen clear: the call book's and the last blow of each super princess form.
    void doClear();
    // The end of every super form: she runs again at the running speed, the streak is over, the shield
    // shows again and a grace period follows.
    void changeHeroToRun();

    // What the run has reached, for the headless trace and the event log.
    unsigned getScore() const { return _score.getScore(); }
    unsigned getFrameCount() const { return _score.getFrameCount(); }
    int getRunCoins() const { return _score.getRunCoins(); }
    bool getIsInvincible() const { return _combat.getIsInvincible(); }
    bool getIsBossShow() const { return _bosses.getIsBossShow(); }
    bool getIsCallBookFlying() const { return _screenClear.getIsCallBookFlying(); }
    const CombatRecord& getCombatRecord() const { return _combat.getCombatRecord(); }

    // The systems the layer sequences.
    RunField& getField() { return _field; }
    const RunField& getField() const { return _field; }
    RunDraws& getDraws() { return _draws; }
    Scroller& getScroller() { return _scroller; }
    const Scroller& getScroller() const { return _scroller; }
    Spawner& getSpawner() { return _spawner; }
    RunScore& getRunScore() { return _score; }
    const RunScore& getRunScore() const { return _score; }
    BossStages& getBosses() { return _bosses; }
    const BossStages& getBosses() const { return _bosses; }
    HeroShield& getShield() { return _shield; }
    Combat& getCombat() { return _combat; }
    const Combat& getCombat() const { return _combat; }
    SuperForms& getSuperForms() { return _superForms; }
    ScreenClear& getScreenClear() { return _screenClear; }

    MainLayer();

protected:
    ~MainLayer() override;

private:
    // A run builds what it will spawn at its start: the animations of each kind of actor, room in the
    // object pool for each, so that no spawn of the run looks up a frame or asks the heap.
    void prepareActors();
    SpawnConditions spawnConditions() const;

    eng::RefPtr<HeroSprite> _hero;
    // Declared in the order they are built: each system borrows only those above it.
    RunField _field;
    RunHud _hud;
    RunDraws _draws;
    RunScore _score;
    Scroller _scroller;
    Spawner _spawner;
    BossStages _bosses;
    HeroShield _shield;
    HeroControl _heroControl;
    SuperForms _superForms;
    Combat _combat;
    ScreenClear _screenClear;
    // Every actor of the run shares the animations of its kind, built at its first showing.
    RunAnimations _animations;
};
