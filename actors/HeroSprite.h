#pragma once
// The heroine: she runs on the spot at RunGeometry::heroPosition while the world scrolls past, jumps and
// double-jumps on command, rides a beetle or a deer in her super forms and dies with an animation. All her
// animations are built once at creation; each stored action is run again and again (every run restarts it).

#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

enum _HeroState {
    HERO_RUN = 0,
    HERO_JUMP_ONE = 2,
    HERO_JUMP_TWO = 3,
    HERO_CRAZY = 4, // any super form: she kills what she touches
};

class HeroSprite : public eng::Sprite {
public:
    static HeroSprite* create();
    // Shows "supermanrun01.png" (fails without it) and builds every animation.
    bool init() override;

    virtual eng::Action* getRunAction() { return _runAction.get(); }
    virtual void setRunAction(eng::Action* action) { _runAction = action; }
    virtual eng::FiniteTimeAction* getJumpOneAction() { return _jumpOneAction.get(); }
    virtual void setJumpOneAction(eng::FiniteTimeAction* action) { _jumpOneAction = action; }
    virtual eng::FiniteTimeAction* getJumpTwoAction() { return _jumpTwoAction.get(); }
    virtual void setJumpTwoAction(eng::FiniteTimeAction* action) { _jumpTwoAction = action; }
    virtual eng::FiniteTimeAction* getDyingAction() { return _dyingAction.get(); }
    virtual void setDyingAction(eng::FiniteTimeAction* action) { _dyingAction = action; }
    virtual eng::Action* getDeerAction() { return _deerAction.get(); }
    virtual void setDeerAction(eng::Action* action) { _deerAction = action; }
    virtual eng::Action* getBeetleAction() { return _beetleAction.get(); }
    virtual void setBeetleAction(eng::Action* action) { _beetleAction = action; }
    virtual eng::FiniteTimeAction* getPreSuperPrincess() { return _preSuperPrincess.get(); }
    virtual void setPreSuperPrincess(eng::FiniteTimeAction* action) { _preSuperPrincess = action; }
    virtual eng::FiniteTimeAction* getSuperPrincess2() { return _superPrincess2.get(); }
    virtual void setSuperPrincess2(eng::FiniteTimeAction* action) { _superPrincess2 = action; }
    virtual eng::FiniteTimeAction* getSuperLight() { return _superLight.get(); }
    virtual void setSuperLight(eng::FiniteTimeAction* action) { _superLight = action; }
    virtual eng::FiniteTimeAction* getPrincessShow() { return _princessShow.get(); }
    virtual void setPrincessShow(eng::FiniteTimeAction* action) { _princessShow = action; }
    virtual eng::FiniteTimeAction* getPrincessDis() { return _princessDis.get(); }
    virtual void setPrincessDis(eng::FiniteTimeAction* action) { _princessDis = action; }
    virtual _HeroState getHeroState() { return _heroState; }
    virtual void setHeroState(_HeroState state) { _heroState = state; }
    virtual bool getIsProtected() { return _isProtected; }
    virtual void setIsProtected(bool isProtected) { _isProtected = isProtected; }

    // State HERO_RUN, every action stopped, the run animation started.
    void run();
    // From HERO_RUN only: a 130-unit hop of 0.8 s back to where she started, then she lands.
    void jump();
    // From HERO_JUMP_ONE only: a new 150-unit arc from where she is that lands on her run spot 0.8 s later.
    void jumpTwo();
    // Landing: running again, snapped to her run spot, with the landing sound.
    void changeStateToRun();
    void setRealPosition();
    // Start a ride and return its course (the caller runs it on her); it ends by landing her.
    eng::FiniteTimeAction* crazyBeetle();
    eng::FiniteTimeAction* crazyDeer();
    // Her hit box in the parent's space: the front half of her picture, from her feet up to two thirds of
    // her height, whatever her scale or state. Also kept in collisionRect.
    eng::Rect boundingBox();
    // The run world tags the sequence it runs on her at a fatal hurt (her dying action, then her death).
    static constexpr int DYING_SEQUENCE_TAG = 1;
    // Between a fatal hurt and the pause of her death.
    bool isDying() const { return getActionByTag(DYING_SEQUENCE_TAG) != nullptr; }

    eng::Rect collisionRect;

protected:
    ~HeroSprite() override = default;

private:
    void buildActions();

    eng::RefPtr<eng::Action> _runAction;
    eng::RefPtr<eng::FiniteTimeAction> _jumpOneAction;
    eng::RefPtr<eng::FiniteTimeAction> _jumpTwoAction;
    eng::RefPtr<eng::FiniteTimeAction> _dyingAction;
    eng::RefPtr<eng::Action> _deerAction;
    eng::RefPtr<eng::Action> _beetleAction;
    eng::RefPtr<eng::FiniteTimeAction> _preSuperPrincess;
    eng::RefPtr<eng::FiniteTimeAction> _superPrincess2;
    eng::RefPtr<eng::FiniteTimeAction> _superLight;
    eng::RefPtr<eng::FiniteTimeAction> _princessShow;
    eng::RefPtr<eng::FiniteTimeAction> _princessDis;
    _HeroState _heroState = HERO_RUN;
    bool _isProtected = false;
};
