#pragma once
// The hole in the ground: slides in with the ground, green in the first scenery. It swallows the heroine
// when she runs into it; a strong contact makes a big hole shake once instead.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

class HoleMonster : public MonsterSprite {
public:
    static HoleMonster* create();
    // Shows "smallstone.png" until one of the four size setters picks the hole's real frame.
    bool init() override;

    void setBig();        // "bighole1.png": big, not green
    void setSmall();      // "smallhole.png": small, not green
    void setGreenBig();   // "bigholegreen1.png": big, green
    void setGreenSmall(); // "smallholegreen.png": small, green

    virtual eng::ActionInterval* getShakeAction() { return _shakeAction.get(); }
    virtual void setShakeAction(eng::ActionInterval* action) { _shakeAction = action; }
    virtual eng::ActionInterval* getShakeGreenAction() { return _shakeGreenAction.get(); }
    virtual void setShakeGreenAction(eng::ActionInterval* action) { _shakeGreenAction = action; }
    virtual eng::Animation* getRunAnimation() { return _runAnimation.get(); }
    virtual void setRunAnimation(eng::Animation* animation) { _runAnimation = animation; }
    virtual eng::Animation* getRunGreenAnimation() { return _runGreenAnimation.get(); }
    virtual void setRunGreenAnimation(eng::Animation* animation) { _runGreenAnimation = animation; }
    // Set once the hole has reacted to the heroine.
    virtual bool getIsShaken() { return _isShaken; }
    virtual void setIsShaken(bool isShaken) { _isShaken = isShaken; }
    virtual const eng::Rect& getBoundRect() { return _boundRect; }
    virtual void setBoundRect(const eng::Rect& rect) { _boundRect = rect; }
    virtual bool getIsBig() { return _isBig; }
    virtual void setIsBig(bool isBig) { _isBig = isBig; }
    virtual bool getIsGreen() { return _isGreen; }
    virtual void setIsGreen(bool isGreen) { _isGreen = isGreen; }

    // From the bottom of the layer up to 30 below the ground line, whatever the hole's own height: the
    // heroine falls in only where she would stand on the ground.
    eng::Rect boundingBox() override;

protected:
    ~HoleMonster() override = default;

private:
    void showSize(const char* frameName, bool isBig, bool isGreen);

    eng::RefPtr<eng::ActionInterval> _shakeAction;
    eng::RefPtr<eng::ActionInterval> _shakeGreenAction;
    eng::RefPtr<eng::Animation> _runAnimation;
    eng::RefPtr<eng::Animation> _runGreenAnimation;
    bool _isShaken = false;
    eng::Rect _boundRect;
    bool _isBig = false;
    bool _isGreen = true;
};
