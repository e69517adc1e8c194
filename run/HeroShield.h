#pragma once
// The shield a shell puts on the heroine (a saved one does at the start of a run): a pulsing, spinning
// picture she carries as her child while she is protected, centred on her. It is carried but not shown in a
// super form, and it pays for one hurt.

#include "actors/HeroSprite.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

class HeroShield {
public:
    // `hero` is the run world's heroine, set once it has built her.
    explicit HeroShield(const eng::RefPtr<HeroSprite>& hero) : _hero(hero) {}
    HeroShield(const HeroShield&) = delete;
    HeroShield& operator=(const HeroShield&) = delete;

    // Puts the shield on her: she is protected.
    void runShell();
    // Keeps it on her centre; every frame.
    void centre();
    // The shield pays for a hurt: it goes and she is no longer protected.
    void breakOff();
    // A super form carries it hidden, and shows it again at its end.
    void hide();
    void showAgain();
    // The picture she carries; null while she has none (or it could not be shown).
    eng::Sprite* getShield() const { return _shield.get(); }

private:
    const eng::RefPtr<HeroSprite>& _hero;
    eng::RefPtr<eng::Sprite> _shield;
};
