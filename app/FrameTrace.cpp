/*
 * Turns the state of the running scene into one line of text for a given frame number.
 * describeFrame names the scene first, then adds the focus, and then either the run's fields or,
 * on a front-end screen, the saved data and the intro. The describe helpers append to the one
 * TraceLine they are handed, so the order of the calls is the order of the keys in the line.
 * Values are read afresh from the live objects at each call, and nothing is kept here between
 * frames.
 */
#include "app/FrameTrace.h"

#include "actors/CabriteBoss.h"
#include "actors/DragonBoss.h"
#include "actors/HeroSprite.h"
#include "actors/MonsterSprite.h"
#include "actors/PrincessBoss.h"
#include "app/TraceLine.h"
#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/TransitionTiledFade.h"
#include "frontend/CoverScene.h"
#include "frontend/HelpUI.h"
#include "frontend/LoadLayer.h"
#include "frontend/QZNLayer.h"
#include "frontend/RankListUI.h"
#include "frontend/ShopScene.h"
#include "hud/ControlLayer.h"
#include "run/CombatRecord.h"
#include "run/GameScene.h"
#include "run/MainLayer.h"

#include <array>
#include <optional>

namespace {

// Looks at the scene's direct children only and returns the first that is a Layer or derives from
// it; a layer nested deeper is not found. The pointer is borrowed from the scene's child list.
template <class Layer> Layer* layerOf(const eng::Scene& scene) {
    for (const eng::RefPtr<eng::Node>& child : scene.getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) {
            return layer;
        }
    }
    return nullptr;
}

template <class Layer> bool holds(const eng::Scene& scene) { return layerOf<Layer>(scene) != nullptr; }

// The screens of the front end: a scene of their own, or a plain scene holding their layer.
const char* frontEndName(const eng::Scene& scene) {
    if (dynamic_cast<const CoverScene*>(&scene) != nullptr) {
        return "cover";
    }
    if (dynamic_cast<const ShopScene*>(&scene) != nullptr) {
        return "shop";
    }
    if (dynamic_cast<const HelpUI*>(&scene) != nullptr) {
        return "help";
    }
    if (dynamic_cast<const RankListUI*>(&scene) != nullptr) {
        return "rank";
    }
    // A plain scene has no type of its own to test, so it is known by the layer it holds. Should a
    // scene hold both layers, "loading" wins, being asked first.
    if (holds<LoadLayer>(scene)) {
        return "loading";
    }
    if (holds<QZNLayer>(scene)) {
        return "intro";
    }
    // Null tells describeFrame that this is no front-end screen, so it writes no saved data for
    // it.
    return nullptr;
}

// The tag of the button with the keyboard and pad focus; null when none has it.
void describeFocus(TraceLine& line) {
    // Without a focus the key is still written, as null, so a reader can tell it from a focused
    // button whose tag is 0.
    if (eng::Node* focused = eng::KeyFocus::focused()) {
        line.integer("focus", focused->getTag());
    } else {
        line.null("focus");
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

// A null node counts as not shown, so callers can pass a figure whether or not it has been made.
bool shows(eng::Node* node) { return node != nullptr && node->isVisible(); }

// Where the intro is: the number of the top caption (0 before the first shows) and its figures on show.
void describeIntro(TraceLine& line, QZNLayer& intro) {
    eng::Sprite* topRow = intro.getTipSprite(0);
    // The top row has a caption once it has a texture. The index is then written plus one: index 0
    // becomes caption 1, which leaves 0 free to mean that no caption has shown.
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
    // Without a hero the object stays empty, but its key is still in the line.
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

const char* killCauseName(_KillCause cause) {
    // There is no default case, so a compiler that checks enum switches can point out a cause
    // added later without a name here.
    switch (cause) {
    case KILL_BY_JUMP:
        return "jump";
    case KILL_BY_SUPER:
        return "super";
    case KILL_BY_EAGLE:
        return "eagle";
    case KILL_BY_CLEAR:
        return "clear";
    }
    return "";
}

const char* hurtResultName(_HurtResult result) {
    switch (result) {
    case HURT_IGNORED:
        return "ignored";
    case HURT_SHIELD:
        return "shield";
    case HURT_DEATH:
        return "death";
    }
    return "";
}

// The streak with its icons, what died this frame and the hurt of this frame (the key only on such a frame).
void describeFights(TraceLine& line, const MainLayer& world) {
    line.integer("killCount", world.getKillSameCount()).integer("killKind", world.getLastKillType());
    // All three icons are used without a null test, so the world must have made them before it is
    // described.
    const std::array<const eng::Sprite*, 3> icons = world.getKillIcons();
    line.beginObject("killIcons")
        .boolean("first", icons[0]->isVisible())
        .boolean("second", icons[1]->isVisible())
        .boolean("third", icons[2]->isVisible())
        .endObject();
    const CombatRecord& record = world.getCombatRecord();
    // A frame without kills still gets an empty array, unlike the hurt below, whose key is left
    // out.
    line.beginArray("kills");
    for (const CombatRecord::Kill& kill : record.kills()) {
        line.beginElement().integer("kind", kill.kind).text("by", killCauseName(kill.by)).endElement();
    }
    line.endArray();
    if (const std::optional<CombatRecord::Hurt> hurt = record.hurt()) {
        line.beginObject("hurt").text("result", hurtResultName(hurt->result));
        // The type of "kind" depends on the source: a monster gives its number, the boss and the
        // sword give a word. A reader of the line has to accept both.
        switch (hurt->source) {
        case HURT_BY_MONSTER:
            line.integer("kind", hurt->kind);
            break;
        case HURT_BY_BOSS:
            line.text("kind", "boss");
            break;
        case HURT_BY_SWORD:
            line.text("kind", "sword");
            break;
        }
        line.endObject();
    }
}

// A boss is on show from the start of its show to its end, and while it dies: the world's show flag, for
// the boss of the stage (the only one there is, since a boss leaves at the change of stage).
void describeBoss(TraceLine& line, const char* kind, const eng::Node& boss, int hp, int totalHp, bool show) {
    // Only the position comes from the node. The hit points arrive as arguments because each boss
    // class has getters of its own names for them.
    line.beginElement()
        .text("kind", kind)
        .integer("hp", hp)
        .integer("total", totalHp)
        .decimal("x", boss.getPositionX())
        .decimal("y", boss.getPositionY())
        .boolean("show", show)
        .endElement();
}

void describeBosses(TraceLine& line, MainLayer& world) {
    const bool show = world.getIsBossShow();
    const _GameStage stage = world.getGameStage();
    line.beginArray("bosses");
    // A boss is listed whenever the world returns one, on show or not, and in this fixed order.
    // With the show flag set in STAGE_DRAGON, the dragon gets true and any other boss listed gets
    // false.
    if (CabriteBoss* cabrite = world.getCabriteBoss()) {
        describeBoss(line, "cabrite", *cabrite, cabrite->getCabriteBossHp(), cabrite->getCabriteBossTotalHp(),
                     show && stage == STAGE_CABRITE);
    }
    if (DragonBoss* dragon = world.getDragonBoss()) {
        describeBoss(line, "dragon", *dragon, dragon->getDragonBossHp(), dragon->getDragonBossTotalHp(),
                     show && stage == STAGE_DRAGON);
    }
    if (PrincessBoss* princess = world.getPrincessBoss()) {
        describeBoss(line, "princess", *princess, princess->getPrincessBossHp(),
                     princess->getPrincessBossTotalHp(), show && stage == STAGE_PRINCESS);
    }
    line.endArray();
}

// What the HUD shows of the run's progress and of a boss on screen; null while no HUD exists.
void describeHud(TraceLine& line, ControlLayer* hud) {
    // Both keys are written as null, so a run's line has the same keys with and without a HUD.
    if (hud == nullptr) {
        line.null("progress").null("bossHp");
        return;
    }
    line.integer("progress", hud->getProgressPercent());
    eng::Sprite* bossBar = hud->getBossHp();
    // A hidden bar gives null rather than 0, which keeps "no boss on screen" apart from a boss
    // whose bar is empty.
    if (bossBar != nullptr && bossBar->isVisible()) {
        line.decimal("bossHp", hud->getBossHpFraction());
    } else {
        line.null("bossHp");
    }
}

void describeRun(TraceLine& line, GameScene& session) {
    MainLayer* world = session.getMainLayer();
    // A session without a world adds nothing, so its line ends after the focus.
    if (world == nullptr) {
        return;
    }
    // The speed is a static member of MainLayer, shared by the class, while the other values here
    // belong to this world.
    line.integer("score", world->getScore())
        .integer("stage", world->getGameStage())
        .integer("scenery", world->getGameScene())
        .decimal("speed", MainLayer::downSpeed);
    describeHero(line, world->getHero());
    line.boolean("invincible", world->getIsInvincible());
    describeFights(line, *world);
    describeMonsters(line, *world);
    // The shells are only counted; unlike the monsters they get no positions.
    line.integer("shells", static_cast<long long>(world->getShells().size()));
    describeBosses(line, *world);
    line.boolean("eagle", world->getIsCallBookFlying());
    // "coins" is the balance in the saved data, "runCoins" the world's own count.
    // describeSavedData writes "coins" too, but a line never gets both, since describeFrame takes
    // either the run or the front end.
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
    // No director and a director with no running scene come out the same, as scene "none".
    eng::Scene* scene = director != nullptr ? director->getRunningScene() : nullptr;
    // A dynamic_cast of a null pointer gives null, so this needs no test of the scene;
    // frontEndName takes a reference, so the next line does.
    auto* session = dynamic_cast<GameScene*>(scene);
    const char* frontEnd = scene != nullptr ? frontEndName(*scene) : nullptr;
    if (scene == nullptr) {
        line.text("scene", "none");
    } else if (session != nullptr) {
        line.text("scene", "run");
    } else if (frontEnd != nullptr) {
        line.text("scene", frontEnd);
    } else {
        // A scene that is neither a run nor a front-end screen gets only its name and the focus,
        // so during a transition the run and saved-data keys are missing from the line.
        line.text("scene",
                  dynamic_cast<eng::TransitionTiledFade*>(scene) != nullptr ? "transition" : "other");
    }
    describeFocus(line);
    if (session != nullptr) {
        describeRun(line, *session);
    } else if (frontEnd != nullptr) {
        describeSavedData(line);
        // A front-end name exists only for a scene that exists, so the scene can be dereferenced
        // here. The figures are added only when the intro's layer is among its children.
        if (QZNLayer* intro = layerOf<QZNLayer>(*scene)) {
            describeIntro(line, *intro);
        }
    }
    return line.str();
}
