#pragma once
// A running session on its way through the boss stages: the real boss timer brings each show, the
// spawner is off unless a case turns it on, and the heroine cannot be hurt (the cabrite boss swoops into
// her run spot), though she still strikes a boss she meets in the air. Stand-in sizes
// (tests/support/MonsterFrames.h, RunAssets.h): the cabrite boss 160 x 120, the dragon 240 x 180, the
// princess 90 x 150, the sword 120 x 40, the banner 420 x 160, the eagle 200 x 170; the ground line at 150.

#include "actors/Bomb.h"
#include "actors/CabriteBoss.h"
#include "actors/DragonBoss.h"
#include "actors/PrincessBoss.h"
#include "engine/render/TextureCache.h"
#include "tests/run/CombatTestFixture.h"

#include <functional>

class BossTest : public CombatTest {
protected:
    void SetUp() override {
        keepHeroUnhurt();
        CombatTest::SetUp();
    }

    // Steps until `reached` holds, at most `limit` frames: the frames stepped, or -1 when it never did.
    int stepUntil(const std::function<bool()>& reached, int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            step();
            if (reached()) {
                return frames;
            }
        }
        return -1;
    }
    // Frames until the stage's boss begins a show (or its end, or the next stage).
    int stepToShow(int limit = 4000) {
        return stepUntil([this] { return world().getIsBossShow(); }, limit);
    }
    int stepToShowEnd(int limit = 1000) {
        return stepUntil([this] { return !world().getIsBossShow(); }, limit);
    }
    int stepToStage(_GameStage stage, int limit = 200) {
        return stepUntil([this, stage] { return world().getGameStage() == stage; }, limit);
    }
    // A fresh run whose first stage is `stage`: its boss first shows 50 s in, as the cabrite boss does.
    void startIn(_GameStage stage) {
        startRun();
        world().setGameStage(stage);
    }
    // The spawner back on its timer with the random generator's draws, as in play.
    void spawnAsInPlay() {
        world().getDraws().setSource(nullptr);
        world().schedule(&MainLayer::addMonster, 1.0f);
    }

    // The boss of the stage, whichever it is.
    BossSprite* stageBoss() { return world().getBosses().getBoss(); }
    // The stage's boss as the kind it should be; null when it is not there or of another kind.
    template <class Boss> Boss* bossAs() { return dynamic_cast<Boss*>(stageBoss()); }
    void leaveStageBossHp(int hp) {
        if (BossSprite* boss = stageBoss()) {
            boss->setHp(hp);
        }
    }
    // How many final-kill banners the layer shows.
    int banners() {
        const eng::Texture* banner = eng::TextureCache::getInstance()->getTextureForKey("finalKill.png");
        int count = 0;
        for (const eng::RefPtr<eng::Node>& child : world().getChildren()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
            count += sprite != nullptr && banner != nullptr && sprite->getTexture() == banner ? 1 : 0;
        }
        return count;
    }
    static std::vector<Bomb*> bombsOn(eng::Node& boss) {
        std::vector<Bomb*> bombs;
        for (const eng::RefPtr<eng::Node>& child : boss.getChildren()) {
            if (auto* bomb = dynamic_cast<Bomb*>(child.get())) {
                bombs.push_back(bomb);
            }
        }
        return bombs;
    }
};
