#pragma once
// A running scene with every monster frame in the cache: monsters added to it play their actions as the
// director steps.

#include "engine/render/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MonsterFrames.h"

class MonsterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().setAnimationInterval(1.0 / 60);
        testsupport::addMonsterFrames();
        _scene = runScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::SpriteFrameCache::purge();
    }

    eng::Scene* scene() const { return _scene; }
    // The name of the frame the sprite shows, found in the cache.
    static bool shows(eng::Sprite* sprite, const char* frameName) {
        return sprite->getSpriteFrame() == eng::SpriteFrameCache::getInstance()->findSpriteFrame(frameName);
    }

private:
    eng::Scene* _scene = nullptr;
};
