/*
 * Decides frame by frame whether the log gets a line, and builds that line. describe boils the
 * frame down to a few marks, compares them with those kept from its previous call, and asks lineOf
 * for the text only on a difference, a fight or a frame count that went back. The comparison means
 * "since the last frame" only if describe is called for each frame in order, with describeLast
 * after the final one. lineOf reads the game afresh, so both must be called before the next frame
 * runs.
 */
#include "testing/EventTrace.h"

#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "frontend/ShopScene.h"
#include "hud/ReviveDialog.h"
#include "run/GameScene.h"
#include "testing/CombatTrace.h"
#include "testing/SceneKind.h"
#include "testing/TraceLine.h"

#include <string_view>

namespace {

// A name not listed maps to 0, the same as no dialog, so a new dialog needs its own number here
// before its opening can cause a line.
int dialogMark(std::string_view name) {
    if (name == "pause") {
        return 1;
    }
    if (name == "revive") {
        return 2;
    }
    if (name == "over") {
        return 3;
    }
    return 0;
}

bool bossBarShows(ControlLayer* hud) {
    return hud != nullptr && hud->getBossHp() && hud->getBossHp()->isVisible();
}

// The cast is unchecked. It holds because runningSceneKind gives RUN only when the running scene
// proved to be a GameScene, so kind has to be read at the same moment.
GameScene* runningSession(SceneKind kind) {
    return kind == SceneKind::RUN ? static_cast<GameScene*>(eng::Director::getInstance()->getRunningScene())
                                  : nullptr;
}

} // namespace

std::string EventTrace::header() const {
    TraceLine line;
    line.beginObject("prices")
        .integer("shield", ShopScene::SHIELD_PRICE)
        .integer("callBook", ShopScene::CALL_BOOK_PRICE)
        .integer("feather", ShopScene::FEATHER_PRICE)
        .integer("revive", ReviveDialog::REVIVE_PRICE)
        .endObject();
    return line.str();
}

std::string EventTrace::describe(std::uint64_t frame) {
    const SceneKind kind = runningSceneKind();
    GameScene* session = runningSession(kind);
    MainLayer* world = session != nullptr ? session->getMainLayer() : nullptr;
    HeroSprite* hero = world != nullptr ? world->getHero() : nullptr;

    Marks marks;
    // The stored marks start with scene -1, which matches no SceneKind, so the first call gives a
    // line whatever the scene.
    marks.scene = static_cast<int>(kind);
    bool fights = false;
    unsigned runFrames = 0;
    if (world != nullptr && hero != nullptr) {
        runFrames = world->getFrameCount();
        marks.stage = world->getGameStage();
        marks.dialog = dialogMark(session->getShownDialogName());
        marks.bossBar = bossBarShows(session->getControlLayer());
        marks.bossShow = world->getIsBossShow();
        // Only the super form counts, not the whole hero state, so a jump alone causes no line.
        // Score and coins are left out of the marks for the same effect.
        marks.superForm = hero->getHeroState() == HERO_CRAZY;
        marks.isProtected = hero->getIsProtected();
        const CombatRecord& record = world->getCombatRecord();
        fights = !record.kills().empty() || record.hurt().has_value();
    }
    // A new run starts its count again; the frame counts of two runs never compare.
    const bool newRun = runFrames < _lastRunFrames;
    // The frame count catches a restart that leaves the marks alike: with 500 frames last time and
    // 1 now, 1 < 500 gives a line although scene and stage are the same.
    const bool happened = fights || newRun || !(marks == _last);
    _last = marks;
    _lastRunFrames = runFrames;
    return happened ? lineOf(frame) : std::string();
}

std::string EventTrace::describeLast(std::uint64_t frame) {
    return frame == _lastWritten ? std::string() : lineOf(frame);
}

std::string EventTrace::lineOf(std::uint64_t frame) {
    // Remembered so that describeLast does not write a second line for a frame that already has
    // one.
    _lastWritten = frame;
    const SceneKind kind = runningSceneKind();
    GameScene* session = runningSession(kind);
    MainLayer* world = session != nullptr ? session->getMainLayer() : nullptr;
    HeroSprite* hero = world != nullptr ? world->getHero() : nullptr;
    TraceLine line;
    line.integer("frame", static_cast<long long>(frame)).text("scene", sceneKindName(kind));
    if (world == nullptr || hero == nullptr) {
        return line.str();
    }
    line.integer("runFrames", world->getFrameCount())
        .integer("score", world->getScore())
        .integer("stage", world->getGameStage())
        .beginObject("hero")
        .integer("state", hero->getHeroState())
        .boolean("protected", hero->getIsProtected())
        .endObject();
    ControlLayer* hud = session->getControlLayer();
    if (bossBarShows(hud)) {
        line.decimal("bossHp", hud->getBossHpFraction());
    } else {
        line.null("bossHp");
    }
    line.boolean("bossShow", world->getIsBossShow())
        .text("dialog", session->getShownDialogName())
        .integer("runCoins", world->getRunCoins())
        .integer("coins", SpriteData::sharedSpriteData()->getCoin());
    describeKills(line, world->getCombatRecord());
    describeHurt(line, world->getCombatRecord());
    return line.str();
}
