#pragma once
// Stand-ins for every atlas frame the monsters and their spawns show, registered straight into the
// sprite-frame cache (no files): one shared picture, each frame with its own size. Sizes are chosen so
// that every collision-rectangle formula gives a distinct, exact answer.

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

#include <cstdio>

namespace testsupport {

struct MonsterFrameSizes {
    const char* format; // a frame name, or a printf format with the numbers first..last
    int first;
    int last;
    int width;
    int height;
};

inline constexpr MonsterFrameSizes MONSTER_FRAMES[] = {
    {"plan%04d.png", 1, 4, 90, 60},
    {"deer%d.png", 1, 6, 100, 120},
    {"blackDeer%d.png", 1, 6, 100, 120},
    {"flower%d.png", 1, 5, 80, 100},
    {"smallstone.png", 0, 0, 60, 45},
    {"bigstone.png", 0, 0, 90, 72},
    {"stonebreak%d.png", 1, 4, 60, 45},
    {"bighole%d.png", 1, 5, 210, 60},
    {"bigholegreen%d.png", 1, 5, 210, 60},
    {"smallhole.png", 0, 0, 120, 48},
    {"smallholegreen.png", 0, 0, 120, 48},
    {"fireOut%d.png", 1, 6, 60, 150},
    {"fire%d.png", 1, 6, 60, 150},
    {"fireBall%d.png", 1, 5, 50, 50},
    {"dart.png", 0, 0, 30, 20},
    {"lightBall.png", 0, 0, 60, 60},
    {"sheld.png", 0, 0, 100, 100},
};

inline void addMonsterFrames() {
    eng::Image image;
    image.width = 4;
    image.height = 4;
    image.rgba.assign(4 * 4 * 4, 255);
    eng::Texture* texture = eng::Texture::create(std::move(image));
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    for (const MonsterFrameSizes& frames : MONSTER_FRAMES) {
        for (int number = frames.first; number <= frames.last; ++number) {
            char name[64];
            std::snprintf(name, sizeof name, frames.format, number);
            const eng::Size size(static_cast<float>(frames.width), static_cast<float>(frames.height));
            cache->addSpriteFrame(eng::SpriteFrame::create(texture, {0, 0, 4, 4}, false, {0, 0}, size), name);
        }
    }
}

} // namespace testsupport
