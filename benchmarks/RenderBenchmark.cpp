// One frame of 1,000 moving sprites: the engine's whole frame (actions, updates, drawing through the scene
// graph into SDL's software renderer) against drawing the same quads with the cheapest plain SDL calls,
// measured in the same run on the same renderer. Prints both per-frame times and their ratio.
//
// A tenth of the sprites are mirrored, so both sides mix plain copies with mirrored ones.
#include "benchmarks/Median.h"
#include "engine/actions/Actions.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <SDL.h>
#include <vector>

namespace {

constexpr int WIDTH = 960;
constexpr int HEIGHT = 540;
constexpr int SPRITES = 1000;
constexpr int CELL = 32;   // frame size in the sheet
constexpr int COLUMNS = 8; // frames per sheet row
constexpr int WARM_UP = 30;
constexpr int MEASURED = 300;

eng::Image makeSheet() {
    eng::Image sheet;
    sheet.width = CELL * COLUMNS;
    sheet.height = CELL * COLUMNS;
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const bool border = x % CELL < 2 || y % CELL < 2;
            sheet.rgba.insert(sheet.rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                 128, static_cast<std::uint8_t>(border ? 0 : 255)});
        }
    }
    return sheet;
}

struct PlainQuad {
    SDL_Rect source;
    SDL_Rect destination;
    bool mirrored;
};

// The quads the scene shows right now, as plain SDL rectangles (sprites are anchored at their bottom left).
std::vector<PlainQuad> plainQuads(const std::vector<eng::Sprite*>& sprites) {
    std::vector<PlainQuad> quads;
    for (const eng::Sprite* sprite : sprites) {
        const eng::Rect& r = sprite->getTextureRect();
        const eng::Vec2& p = sprite->getPosition();
        quads.push_back({{static_cast<int>(r.getMinX()), static_cast<int>(r.getMinY()), CELL, CELL},
                         {static_cast<int>(p.x), HEIGHT - static_cast<int>(p.y) - CELL, CELL, CELL},
                         sprite->isFlippedX()});
    }
    return quads;
}

template <class Frame> double secondsOf(Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Median frame times of both sides, measured in turns so that load from elsewhere hits both alike.
template <class A, class B> std::pair<double, double> medianSecondsInTurns(A a, B b) {
    std::vector<double> timesA;
    std::vector<double> timesB;
    for (int i = 0; i < WARM_UP + MEASURED; ++i) {
        const double tookA = secondsOf(a);
        const double tookB = secondsOf(b);
        if (i >= WARM_UP) {
            timesA.push_back(tookA);
            timesB.push_back(tookB);
        }
    }
    return {median(timesA), median(timesB)};
}

} // namespace

int main() {
    eng::Director* director = eng::Director::getInstance();
    director->setDesignResolutionSize(WIDTH, HEIGHT);
    director->setFrameSize({WIDTH, HEIGHT});
    std::unique_ptr<eng::SdlRenderer> offscreen = eng::SdlRenderer::createOffscreen(WIDTH, HEIGHT);
    if (!offscreen) {
        return 1;
    }
    eng::SdlRenderer* renderer = offscreen.get();
    director->setRenderer(std::move(offscreen));

    eng::RefPtr<eng::Texture> sheet = eng::Texture::create(makeSheet());
    eng::Scene* scene = eng::Scene::create();
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < SPRITES; ++i) {
        const float cellX = static_cast<float>(i % COLUMNS * CELL);
        const float cellY = static_cast<float>(i / COLUMNS % COLUMNS * CELL);
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(
            eng::SpriteFrame::create(sheet.get(), {cellX, cellY, CELL, CELL}));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(static_cast<float>(i * 37 % (WIDTH - 2 * CELL)),
                            static_cast<float>(i * 53 % (HEIGHT - CELL)));
        sprite->setFlippedX(i % 10 == 0);
        // Whole units per frame at 60 frames per second keep positions on whole pixels for the plain side.
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5f, {30, 0}), eng::MoveBy::create(0.5f, {-30, 0})})));
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    director->runWithScene(scene);
    director->drawFrame();

    SDL_Renderer* sdl = renderer->getSdlRenderer();
    SDL_Texture* texture = renderer->sdlTextureFor(*sheet);
    // The plain side draws where the sprites stand after the warm-up frame; the count and sizes are what
    // matter.
    const std::vector<PlainQuad> quads = plainQuads(sprites);
    const auto [engineFrame, plainFrame] =
        medianSecondsInTurns([&] { director->drawFrame(); },
                             [&] {
                                 SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
                                 SDL_RenderClear(sdl);
                                 for (const PlainQuad& q : quads) {
                                     if (q.mirrored) {
                                         SDL_RenderCopyEx(sdl, texture, &q.source, &q.destination, 0, nullptr,
                                                          SDL_FLIP_HORIZONTAL);
                                     } else {
                                         SDL_RenderCopy(sdl, texture, &q.source, &q.destination);
                                     }
                                 }
                                 SDL_RenderPresent(sdl);
                             });

    std::printf("%d sprites, one frame (median of %d)\n", SPRITES, MEASURED);
    std::printf("  engine (actions, update, scene-graph drawing): %8.3f ms\n", engineFrame * 1e3);
    std::printf("  plain SDL copies of the same quads:            %8.3f ms\n", plainFrame * 1e3);
    std::printf("  ratio engine / plain: %.3f (aim: at most 1.05)\n", engineFrame / plainFrame);
    eng::Director::purge();
    return 0;
}
