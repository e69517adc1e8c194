#include "app/FrameTrace.h"

#include "actors/HeroSprite.h"
#include "actors/MonsterSprite.h"
#include "app/TraceLine.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "hud/ControlLayer.h"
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

// The run world's own list of what can touch the heroine, in its order.
void describeMonsters(TraceLine& line, const MainLayer& world) {
    line.beginArray("monsters");
    for (const eng::RefPtr<MonsterSprite>& monster : world.getBarrierMonsters()) {
        line.beginElement()
            .integer("kind", monster->getMonsterType())
            .decimal("x", monster->getPositionX())
            .decimal("y", monster->getPositionY())
            .endElement();
    }
    line.endArray();
}

// What the HUD shows of the run's progress and of a boss on screen; null while no HUD exists.
void describeHud(TraceLine& line, ControlLayer* hud) {
    if (hud == nullptr) {
        line.null("progress").null("bossHp");
        return;
    }
    line.integer("progress", hud->getProgressPercent());
    eng::Sprite* bossBar = hud->getBossHp();
    if (bossBar != nullptr && bossBar->isVisible()) {
        line.decimal("bossHp", hud->getBossHpFraction());
    } else {
        line.null("bossHp");
    }
}

void describeRun(TraceLine& line, GameScene& session) {
    MainLayer* world = session.getMainLayer();
    if (world == nullptr) {
        return;
    }
    line.integer("score", world->getScore())
        .integer("stage", world->getGameStage())
        .integer("scenery", world->getGameScene())
        .decimal("speed", MainLayer::downSpeed);
    describeHero(line, world->getHero());
    line.boolean("invincible", world->getIsInvincible());
    describeMonsters(line, *world);
    line.integer("shells", static_cast<long long>(world->getShells().size()));
    // No boss is in the game yet.
    line.beginArray("bosses").endArray();
    line.integer("coins", SpriteData::sharedSpriteData()->getCoin())
        .integer("runCoins", world->getRunCoins())
        .boolean("paused", session.getOperateFlag() == OPERATE_PAUSE)
        .text("dialog", session.getShownDialogName());
    describeHud(line, session.getControlLayer());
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
