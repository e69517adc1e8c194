#pragma once
// The player's one action: jump. A tap on the run world, or the pad's jump key, makes the heroine jump when
// she runs and jump again in her first jump; a puff of air shows under her at each jump.

#include "actors/HeroSprite.h"
#include "actors/JumpOneAir.h"
#include "actors/JumpTwoAir.h"
#include "engine/core/RefPtr.h"
#include "run/RunField.h"

class HeroControl {
public:
    // `hero` is the run world's heroine, set once it has built her.
    HeroControl(const eng::RefPtr<HeroSprite>& hero, RunField& field);
    HeroControl(const HeroControl&) = delete;
    HeroControl& operator=(const HeroControl&) = delete;

    // The two puffs, made once per run and reused.
    void initPuffs();
    // One jump command: a jump while she runs, a double jump during the first jump, else nothing.
    void controlHero();

private:
    // Shows `puff` (tagged `tag` on the layer) at `at`, playing `action` from its start, then gone.
    void showPuff(eng::Sprite& puff, int tag, const eng::Vec2& at, eng::FiniteTimeAction* action);

    const eng::RefPtr<HeroSprite>& _hero;
    RunField& _field;
    eng::RefPtr<JumpOneAir> _jumpOneAir;
    eng::RefPtr<JumpTwoAir> _jumpTwoAir;
};
