#pragma once
// The fixture of every engine and game test: each test starts on a fresh director and leaves nothing
// behind (the director is purged and the autorelease pool drained in TearDown, random and clock unfixed).

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Director::purge(); }

    void TearDown() override {
        eng::Director::purge();
        eng::AutoreleasePool::drain();
        eng::Random::unfix();
        eng::Clock::unfix();
    }

    eng::Director& director() { return *eng::Director::getInstance(); }

    // A fresh scene, entered as the running scene, so nodes added to it run (and are not paused).
    eng::Scene* runScene() {
        eng::Scene* scene = eng::Scene::create();
        director().runWithScene(scene);
        return scene;
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            director().drawFrame();
        }
    }

    std::uint64_t frame() { return director().getFrameCount(); }
};
