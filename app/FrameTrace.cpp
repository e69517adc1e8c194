#include "app/FrameTrace.h"

#include "actors/HeroSprite.h"
#include "actors/MonsterSprite.h"
#include "app/TraceLine.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "run/GameScene.h"
#include "run/MainLayer.h"

namespace {

void describeHero(TraceLine& line, HeroSprite* hero) {
    line.beginObject("hero");
    if (hero != nullptr) {
        line.decimal("x", hero->getPositionX())
            .decimal("y", hero->getPositionY())
            .integer("state", hero->getHeroState())
            .boolean("protected", hero->getIsProtected());
    }
    line.endObject();
}

// Every live monster and obstacle is a child of the run layer for as long as it lives, in the order the
// layer keeps them.
void describeMonsters(TraceLine& line, MainLayer& world) {
    line.beginArray("monsters");
    for (const eng::RefPtr<eng::Node>& child : world.getChildren()) {
        auto* monster = dynamic_cast<MonsterSprite*>(child.get());
        if (monster == nullptr) {
            continue;
        }
        line.beginElement()
            .integer("kind", monster->getMonsterType())
            .decimal("x", monster->getPositionX())
            .decimal("y", monster->getPositionY())
            .endElement();
    }
    line.endArray();
}

void describeRun(TraceLine& line, GameScene& session) {
    MainLayer* world = session.getMainLayer();
    if (world == nullptr) {
        return;
    }
    line.null("score")
        .integer("stage", world->getGameStage())
        .integer("scenery", world->getGameScene())
        .decimal("speed", MainLayer::downSpeed);
    describeHero(line, world->getHero());
    line.null("invincible");
    describeMonsters(line, *world);
    line.null("shells");
    // No boss is in the game yet.
    line.beginArray("bosses").endArray();
    line.integer("coins", SpriteData::sharedSpriteData()->getCoin())
        .null("runCoins")
        .boolean("paused", session.getOperateFlag() == OPERATE_PAUSE);
}

} // namespace

std::string describeFrame(std::uint64_t frame) {
    TraceLine line;
    line.integer("frame", static_cast<long long>(frame));
    eng::Director* director = eng::Director::existing();
    eng::Scene* scene = director != nullptr ? director->getRunningScene() : nullptr;
    if (scene == nullptr) {
        line.text("scene", "none");
    } else if (auto* session = dynamic_cast<GameScene*>(scene)) {
        line.text("scene", "run");
        describeRun(line, *session);
    } else {
        line.text("scene", "other");
    }
    return line.str();
}
