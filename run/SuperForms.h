#pragma once
// The super forms, each started by the third counted kill of a kind: a beetle or a deer ride through the
// field at the riding scroll speed, or a super princess (fire ball or light ball) who clears the screen.
// Each is a chain of actions on the heroine, announced by a banner, that ends in the run world's
// changeHeroToRun; the super princess's chain clears the screen on the way.

#include "actors/HeroSprite.h"
#include "actors/MonsterSprite.h"
#include "engine/core/BoundMethod.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "run/HeroShield.h"
#include "run/RunField.h"
#include "run/RunScore.h"
#include "run/Scroller.h"

class SuperForms {
public:
    // `hero` is the run world's heroine, set once it has built her; `doClear` is the screen clear and
    // `changeHeroToRun` the end of every form, both called from the forms' chains.
    SuperForms(const eng::RefPtr<HeroSprite>& hero, RunField& field, Scroller& scroller, RunScore& score,
               HeroShield& shield, eng::BoundMethod<void()> doClear,
               eng::BoundMethod<void()> changeHeroToRun);
    SuperForms(const SuperForms&) = delete;
    SuperForms& operator=(const SuperForms&) = delete;

    // The super form of the third counted kill of `kind`; a kind without one does nothing.
    void startSuperForm(_MonsterType kind);
    // The banner that announces the super form of `kind`: band, portrait and two white strips.
    void showPreSuper(_MonsterType kind);
    // The end of a white strip's run: it hides.
    void preSuperDone(eng::Node* node);
    // Steps of the super princess forms.
    void superPrincessAction();
    void changeHeroPosition2();
    void princessLightBall();
    // What the end of a form puts back of what the form changed: the running speed and the shield on her.
    void endSuperForm();

    // The banner's band, portrait and strips (first and second) and the fire-ball princess's light circle,
    // as last shown.
    eng::Sprite* getPreSuperBand() const { return _preSuperBand.get(); }
    eng::Sprite* getPreSuperHead() const { return _preSuperHead.get(); }
    eng::Sprite* getPreSuperStrip(int which) const {
        return (which == 1 ? _preSuperStrip1 : _preSuperStrip2).get();
    }
    eng::Sprite* getLightCircle() const { return _lightCircle.get(); }

private:
    void startRide(_MonsterType kind);
    void startSuperPrincess(_MonsterType kind);

    const eng::RefPtr<HeroSprite>& _hero;
    RunField& _field;
    Scroller& _scroller;
    RunScore& _score;
    HeroShield& _shield;
    eng::BoundMethod<void()> _doClear;
    eng::BoundMethod<void()> _changeHeroToRun;
    eng::RefPtr<eng::Sprite> _preSuperHead;
    eng::RefPtr<eng::Sprite> _preSuperBand;
    eng::RefPtr<eng::Sprite> _preSuperStrip1;
    eng::RefPtr<eng::Sprite> _preSuperStrip2;
    eng::RefPtr<eng::Sprite> _lightCircle;
};
