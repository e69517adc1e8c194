#include "testing/FrameTrace.h"

#include "actors/CabriteBoss.h"
#include "actors/DragonBoss.h"
#include "actors/HeroSprite.h"
#include "actors/MonsterSprite.h"
#include "actors/PrincessBoss.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/KeyFocus.h"
#include "frontend/QZNLayer.h"
#include "hud/ControlLayer.h"
#include "run/GameScene.h"
#include "run/MainLayer.h"
#include "testing/CombatTrace.h"
#include "testing/LayerOf.h"
#include "testing/SceneKind.h"
#include "testing/TraceLine.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The name of the button with the keyboard and pad focus (its tag, as "tag 104", when nothing named it);
// null when none has it. Tags do not tell a screen's buttons apart: the cover's More and Privacy share one.
void describeFocus(TraceLine& line) {
    eng::Node* focused = eng::KeyFocus::focused();
    const auto* focusable = dynamic_cast<const eng::Focusable*>(focused);
    if (focusable == nullptr) {
        line.null("focus");
    } else if (focusable->getFocusName().empty()) {
        line.text("focus", "tag " + std::to_string(focused->getTag()));
    } else {
        line.text("focus", focusable->getFocusName());
    }
}

// What the front end shows of the saved data: the balance, the three item counts and the start count.
void describeSavedData(TraceLine& line) {
    SpriteData* saved = SpriteData::sharedSpriteData();
    line.integer("coins", saved->getCoin())
        .integer("shields", saved->getShellNumber())
        .integer("callBooks", saved->getCallBookNumber())
        .integer("feathers", saved->getResurgenceNumber())
        .integer("starts", saved->getGameTimes());
}

bool shows(eng::Node* node) { return node != nullptr && node->isVisible(); }

// Where the intro is: the number of the top caption (0 before the first shows) and its figures on show.
void describeIntro(TraceLine& line, QZNLayer& intro) {
    eng::Sprite* topRow = intro.getTipSprite(0);
    const bool captioned = topRow != nullptr && topRow->getTexture() != nullptr;
    line.beginObject("intro")
        .integer("caption", captioned ? intro.getTipIndex() + 1 : 0)
        .boolean("swimmer", shows(intro.getSwimmer()))
        .boolean("beach", shows(intro.getBeachBg()))
        .boolean("mermaid", shows(intro.getMermaid()))
        .boolean("boss", shows(intro.getBoss()))
        .boolean("heroine", shows(intro.getHeroine()))
        .endObject();
}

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
    for (const eng::RefPtr<MonsterSprite>& monster : world.getField().getBarrierMonsters()) {
        line.beginElement()
            .integer("kind", monster->getMonsterType())
            .decimal("x", monster->getPositionX())
            .decimal("y", monster->getPositionY())
            .endElement();
    }
    line.endArray();
}

// The streak with its icons, what died this frame and the hurt of this frame (the key only on such a frame).
void describeFights(TraceLine& line, const MainLayer& world) {
    const Combat& combat = world.getCombat();
    line.integer("killCount", combat.getKillSameCount()).integer("killKind", combat.getLastKillType());
    const std::array<const eng::Sprite*, 3> icons = combat.getKillIcons();
    line.beginObject("killIcons")
        .boolean("first", icons[0]->isVisible())
        .boolean("second", icons[1]->isVisible())
        .boolean("third", icons[2]->isVisible())
        .endObject();
    describeKills(line, world.getCombatRecord());
    describeHurt(line, world.getCombatRecord());
}

// A boss is on show from the start of its show to its end, and while it dies. There is one boss at most, the
// stage's: a boss leaves at the change of stage.
void describeBosses(TraceLine& line, const BossStages& bosses) {
    line.beginArray("bosses");
    if (const BossSprite* boss = bosses.getBoss()) {
        line.beginElement()
            .text("kind", bosses.getBossName())
            .integer("hp", boss->getHp())
            .integer("total", boss->getTotalHp())
            .decimal("x", boss->getPositionX())
            .decimal("y", boss->getPositionY())
            .boolean("show", bosses.getIsBossShow())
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

// Whether the scrolling ground spans the ground line across the visible width. It does not during the
// change of scenery, where the first ground shows through, and never again once a tile is lost.
bool groundSpansScreen(const MainLayer& world) {
    const std::array<eng::Sprite*, 2> tiles = world.getScroller().getGroundTiles();
    if (tiles[0] == nullptr || tiles[1] == nullptr) {
        return false;
    }
    struct Span {
        float left;
        float right;
    };
    std::array<Span, 2> spans;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        spans[i] = {tiles[i]->getPositionX(), tiles[i]->getPositionX() + tiles[i]->getContentSize().width};
    }
    if (spans[1].left < spans[0].left) {
        std::swap(spans[0], spans[1]);
    }
    if (spans[0].left > 0) {
        return false;
    }
    const float reach =
        spans[0].right >= spans[1].left ? std::max(spans[0].right, spans[1].right) : spans[0].right;
    return reach >= eng::Director::getInstance()->getVisibleSize().width;
}

void describeRun(TraceLine& line, GameScene& session) {
    MainLayer* world = session.getMainLayer();
    if (world == nullptr) {
        return;
    }
    line.integer("score", world->getScore())
        .integer("stage", world->getGameStage())
        .integer("scenery", world->getGameScene())
        .decimal("speed", world->getScroller().getScrollSpeed())
        .boolean("ground", groundSpansScreen(*world));
    describeHero(line, world->getHero());
    line.boolean("invincible", world->getIsInvincible());
    describeFights(line, *world);
    describeMonsters(line, *world);
    line.integer("shells", static_cast<long long>(world->getField().getShells().size()));
    describeBosses(line, world->getBosses());
    line.boolean("eagle", world->getIsCallBookFlying());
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
    const SceneKind kind = runningSceneKind();
    line.text("scene", sceneKindName(kind));
    describeFocus(line);
    if (kind == SceneKind::RUN) {
        describeRun(line, *static_cast<GameScene*>(eng::Director::getInstance()->getRunningScene()));
    } else if (isFrontEnd(kind)) {
        describeSavedData(line);
        if (QZNLayer* intro = layerOf<QZNLayer>(*eng::Director::getInstance()->getRunningScene())) {
            describeIntro(line, *intro);
        }
    }
    return line.str();
}
