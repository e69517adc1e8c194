#pragma once
// A running session whose field is set by hand: the spawner's timer is off (a case spawns through it with
// scripted draws, or puts a monster straight onto the heroine), the monster and boss frames are in the
// cache, and the heroine can be hurt. Stand-in sizes: the heroine 80 x 100 at her run spot (192, 165), so
// her hit box is x 192..232, y 115..181.7 and her picture x 152..232, y 115..215.

#include "actors/Beetle.h"
#include "actors/CollectCoin.h"
#include "actors/Deer.h"
#include "actors/FireBall.h"
#include "actors/FirePillarMonster.h"
#include "actors/Flower.h"
#include "actors/HoleMonster.h"
#include "actors/StoneMonster.h"
#include "tests/support/MonsterFrames.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SessionTest.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// A monster sprite of one frame, as the spawner makes darts and light balls.
inline MonsterSprite* plainMonster(const char* frame, _MonsterType kind) {
    MonsterSprite* monster = MonsterSprite::createWithFileName(frame);
    monster->setMonsterType(kind);
    return monster;
}

class CombatTest : public testsupport::SessionTest {
protected:
    void SetUp() override { startRun(); }

    // A fresh session (a case may start several in turn).
    void startRun(const testsupport::SavedData& saved = {}) {
        start(saved);
        _world = scenario().world();
        ASSERT_NE(_world, nullptr);
        testsupport::addMonsterFrames();
        _world->unschedule(&MainLayer::addMonster);
        _draws.clear();
        _world->getDraws().setSource(_draws.source());
    }

    HeroSprite& hero() { return *_world->getHero(); }

    // The next spawner draws give these rolls (each 1..n); when they run out every draw is 0.
    void rolls(std::initializer_list<int> rolls) { _draws.rolls(rolls); }

    // Puts `monster` on the field at `at`, as the spawner would, without a flight of its own.
    template <class Monster> Monster* put(Monster* monster, eng::Vec2 at) {
        EXPECT_NE(monster, nullptr);
        monster->setPosition(at);
        _world->getField().addBarrierMonster(monster);
        return monster;
    }
    // The same, where it touches the heroine at her run spot.
    template <class Monster> Monster* putOnHer(Monster* monster) {
        return put(monster, {200, MainLayer::heroPosition.y});
    }
    // A fresh session whose heroine is held in `state`, with a shield or not.
    void startAs(_HeroState state, bool isProtected) {
        startRun();
        holdState(state);
        if (isProtected) {
            protect();
        }
    }
    // The heroine held in a state where she is, her own actions stopped.
    void holdState(_HeroState state) {
        hero().stopAllActions();
        hero().setHeroState(state);
    }
    void protect() { _world->runShell(); }

    // Where `node` comes in the run layer's drawing order (children draw in list order): what draws later
    // shows in front.
    std::ptrdiff_t drawOrder(const eng::Node* node) const {
        const auto& children = _world->getChildren();
        const auto found = std::find(children.begin(), children.end(), node);
        EXPECT_NE(found, children.end()) << "not on the run layer";
        return found - children.begin();
    }
    bool onField(const eng::Node* node) const {
        for (const eng::RefPtr<MonsterSprite>& monster : _world->getField().getBarrierMonsters()) {
            if (monster.get() == node) {
                return node->getParent() == _world;
            }
        }
        return false;
    }
    // The points the run got from kills so far: its score less one point for every 6 frames run.
    int killPoints() const {
        return static_cast<int>(_world->getScore()) - static_cast<int>(_world->getFrameCount() / 6);
    }
    int coinBursts() const {
        int count = 0;
        for (const eng::RefPtr<eng::Node>& child : _world->getChildren()) {
            count += dynamic_cast<CollectCoin*>(child.get()) != nullptr ? 1 : 0;
        }
        return count;
    }
    int timesPlayed(const std::string& sound) {
        return scenario().audio().timesCalled("playEffect music/" + sound);
    }
    bool shows(const eng::Sprite* sprite, const char* frame) const {
        return sprite->getSpriteFrame() == eng::SpriteFrameCache::getInstance()->findSpriteFrame(frame);
    }

private:
    MainLayer* _world = nullptr;
    testsupport::ScriptedDraws _draws;
};
