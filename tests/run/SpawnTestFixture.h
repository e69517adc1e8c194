#pragma once
// A running run world whose spawner is driven by hand: the timer is off, the draws are scripted as the
// rolls they should give (r % n + 1), and the heroine is lifted far above the field so that nothing the
// tests spawn collides with her.

#include "actors/Beetle.h"
#include "actors/Deer.h"
#include "actors/DragonBoss.h"
#include "actors/FireBall.h"
#include "actors/FirePillarMonster.h"
#include "actors/Flower.h"
#include "actors/HoleMonster.h"
#include "actors/StoneMonster.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/MonsterFrames.h"
#include "tests/support/RunTest.h"
#include "tests/support/ScriptedDraws.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

class SpawnTest : public testsupport::RunTest {
protected:
    void SetUp() override {
        start();
        _world = scenario().world();
        ASSERT_NE(_world, nullptr);
        testsupport::addMonsterFrames();
        _world->unschedule(&MainLayer::addMonster);
        _world->getHero()->setPosition({MainLayer::heroPosition.x, 5000});
        _world->getDraws().setSource(_draws.source());
    }

    MainLayer& world() { return *_world; }
    Spawner& spawner() { return _world->getSpawner(); }

    // Leaves the spawner's mark "the last choice was a big obstacle" as `big`, the way play does: a second
    // that clears it (a flower), then one that sets it (a big stone); what they spawned leaves again.
    void markLastSpawnBig(bool big) {
        rolls({1, 1, 2});
        spawner().addMonster({});
        if (big) {
            rolls({1, 86, 2});
            spawner().addMonster({});
        }
        clearField();
        ASSERT_EQ(spawner().getLastSpawnBig(), big);
    }

    // The next draws give these rolls (each 1..n); when they run out every draw is 0 (roll 1).
    void rolls(std::initializer_list<int> rolls) { _draws.rolls(rolls); }
    std::size_t drawsLeft() const { return _draws.left(); }

    // What the layer shows that `before` did not: monsters and shells by name.
    std::vector<std::string> spawnedSince(const std::vector<eng::Node*>& before) const {
        std::vector<std::string> names;
        for (const eng::RefPtr<eng::Node>& child : _world->getChildren()) {
            if (std::find(before.begin(), before.end(), child.get()) == before.end()) {
                const std::string name = describe(child.get());
                if (!name.empty()) {
                    names.push_back(name);
                }
            }
        }
        return names;
    }
    std::vector<eng::Node*> children() const {
        std::vector<eng::Node*> nodes;
        for (const eng::RefPtr<eng::Node>& child : _world->getChildren()) {
            nodes.push_back(child.get());
        }
        return nodes;
    }
    // The child the layer has that `before` did not (the last one if several), or null.
    eng::Node* newChild(const std::vector<eng::Node*>& before) const {
        eng::Node* found = nullptr;
        for (const eng::RefPtr<eng::Node>& child : _world->getChildren()) {
            if (std::find(before.begin(), before.end(), child.get()) == before.end()) {
                found = child.get();
            }
        }
        return found;
    }
    bool inBarrier(const eng::Node* node) const {
        const auto& monsters = _world->getField().getBarrierMonsters();
        return std::any_of(monsters.begin(), monsters.end(),
                           [node](const auto& m) { return m.get() == node; });
    }
    bool inShells(const eng::Node* node) const {
        const auto& shells = _world->getField().getShells();
        return std::any_of(shells.begin(), shells.end(), [node](const auto& s) { return s.get() == node; });
    }
    // Everything spawned leaves through its end call-back at once.
    void clearField() {
        RunField& field = _world->getField();
        const std::vector<eng::RefPtr<MonsterSprite>> monsters = field.getBarrierMonsters();
        for (const eng::RefPtr<MonsterSprite>& monster : monsters) {
            field.spriteMoveDone(monster.get());
        }
        const std::vector<eng::RefPtr<eng::Sprite>> shells = field.getShells();
        for (const eng::RefPtr<eng::Sprite>& shell : shells) {
            field.shellMoveDone(shell.get());
        }
    }
    bool onLayer(const eng::Node* node) const { return node->getParent() == _world; }

    std::string describe(eng::Node* node) const {
        auto shows = [](eng::Sprite* sprite, const char* frame) {
            return sprite->getSpriteFrame() == eng::SpriteFrameCache::getInstance()->findSpriteFrame(frame);
        };
        if (inShells(node)) {
            return "shell";
        }
        if (auto* stone = dynamic_cast<StoneMonster*>(node)) {
            return shows(stone, "bigstone.png") ? "big stone" : "small stone";
        }
        if (auto* hole = dynamic_cast<HoleMonster*>(node)) {
            return std::string(hole->getIsBig() ? "big " : "small ") +
                   (hole->getIsGreen() ? "green hole" : "hole");
        }
        if (auto* deer = dynamic_cast<Deer*>(node)) {
            return deer->getMonsterType() == MONSTER_DEER_BLACK ? "dark deer" : "deer";
        }
        if (dynamic_cast<Beetle*>(node)) {
            return "beetle";
        }
        if (dynamic_cast<Flower*>(node)) {
            return "flower";
        }
        if (dynamic_cast<FireBall*>(node)) {
            return "fire ball";
        }
        if (dynamic_cast<FirePillarMonster*>(node)) {
            return "fire pillar";
        }
        if (auto* monster = dynamic_cast<MonsterSprite*>(node)) {
            return monster->getMonsterType() == MONSTER_LIGHT_BALL ? "light ball"
                   : monster->getMonsterType() == MONSTER_TOOTH    ? "dart"
                                                                   : "";
        }
        return "";
    }

private:
    MainLayer* _world = nullptr;
    testsupport::ScriptedDraws _draws;
};
