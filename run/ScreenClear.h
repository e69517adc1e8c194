#pragma once
// The call book and the screen clear. A call book sends the eagle across the screen and clears it at once:
// what is on the field dies now, and what comes in during the eagle's 2 s dies when the eagle meets it in
// the collision step. The screen clear is also the last blow of each super princess form. It kills without
// a streak (holes stay), and a boss on show loses 2 hit points; a boss already beaten is left to its death.

#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "run/BossStages.h"
#include "run/Combat.h"
#include "run/RunField.h"

class ScreenClear {
public:
    ScreenClear(RunField& field, Combat& combat, BossStages& bosses);
    ScreenClear(const ScreenClear&) = delete;
    ScreenClear& operator=(const ScreenClear&) = delete;

    // A call book: its eagle flies across for 2 s, killing what it meets, and the screen is cleared.
    void clearMonster();
    // The end of the eagle's flight.
    void callBookShowOver();
    // The screen clear.
    void doClear();

    // The call book's eagle (null: none); it is in flight from clearMonster to callBookShowOver.
    eng::Sprite* getCallBook() const { return _callBook.get(); }
    bool getIsCallBookFlying() const { return _isCallBookFlying; }

private:
    RunField& _field;
    Combat& _combat;
    BossStages& _bosses;
    eng::RefPtr<eng::Sprite> _callBook;
    bool _isCallBookFlying = false;
};
