#pragma once
// Stand-ins for every atlas frame the monsters, their spawns and the bosses show, registered straight into
// the sprite-frame cache (no files): one shared picture, each frame with its own size. Sizes are chosen so
// that every collision-rectangle formula gives a distinct, exact answer.

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "tests/support/StandInPictures.h"

#include <vector>

namespace testsupport {

inline std::vector<StandInPicture> monsterFrames() {
    std::vector<StandInPicture> frames;
    appendFrames(frames, "plan%04d.png", 1, 4, 90, 60);
    appendFrames(frames, "deer%d.png", 1, 6, 100, 120);
    appendFrames(frames, "blackDeer%d.png", 1, 6, 100, 120);
    appendFrames(frames, "flower%d.png", 1, 5, 80, 100);
    frames.push_back({"smallstone.png", 60, 45});
    frames.push_back({"bigstone.png", 90, 72});
    appendFrames(frames, "stonebreak%d.png", 1, 4, 60, 45);
    appendFrames(frames, "bighole%d.png", 1, 5, 210, 60);
    appendFrames(frames, "bigholegreen%d.png", 1, 5, 210, 60);
    frames.push_back({"smallhole.png", 120, 48});
    frames.push_back({"smallholegreen.png", 120, 48});
    appendFrames(frames, "fireOut%d.png", 1, 6, 60, 150);
    appendFrames(frames, "fire%d.png", 1, 6, 60, 150);
    appendFrames(frames, "fireBall%d.png", 1, 5, 50, 50);
    frames.push_back({"dart.png", 30, 20});
    frames.push_back({"lightBall.png", 60, 60});
    frames.push_back({"sheld.png", 100, 100});
    appendFrames(frames, "flight%02d.png", 1, 4, 160, 120);
    appendFrames(frames, "die%02d.png", 1, 4, 160, 120);
    appendFrames(frames, "dragonfly%d.png", 1, 9, 240, 180);
    appendFrames(frames, "dragonDie%d.png", 1, 3, 240, 180);
    appendFrames(frames, "princess%02d.png", 1, 9, 90, 150);
    frames.push_back({"princessDie1.png", 90, 150});
    return frames;
}

inline void addMonsterFrames() {
    eng::Texture* texture = eng::Texture::create(solidPicture(4, 4));
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    for (const StandInPicture& frame : monsterFrames()) {
        const eng::Size size(static_cast<float>(frame.width), static_cast<float>(frame.height));
        cache->addSpriteFrame(eng::SpriteFrame::create(texture, {0, 0, 4, 4}, false, {0, 0}, size),
                              frame.name);
    }
}

} // namespace testsupport
