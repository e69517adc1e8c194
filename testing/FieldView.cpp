/*
 * Copies the running screen into a FieldView. readFieldView finds the scene kind first, then the
 * visible rectangle, the buttons and the saved counts, and for a run hands over to seeRun, which
 * adds the dialog, the heroine and what is on the field. The rectangle has to be set before
 * seeRun, because monsters, shells and bosses are kept only if their box meets it. Fields that do
 * not apply keep their defaults, so a reader should look at the scene first.
 */
#include "testing/FieldView.h"

#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/ui/KeyFocus.h"
#include "frontend/CoverScene.h"
#include "frontend/QZNLayer.h"
#include "frontend/ShopScene.h"
#include "hud/OverDialog.h"
#include "hud/PauseDialog.h"
#include "hud/ReviveDialog.h"
#include "run/GameScene.h"
#include "run/MainLayer.h"

#include <string_view>

namespace {

struct TaggedRole {
    SceneKind scene;
    int tag;
    ButtonRole role;
};

// The buttons a player tells apart, by screen: the same tag means different buttons on different screens.
constexpr TaggedRole ROLES[] = {
    {SceneKind::COVER, CoverScene::BIG_START_TAG, ButtonRole::START},
    {SceneKind::COVER, CoverScene::SHOP_TAG, ButtonRole::SHOP},
    {SceneKind::INTRO, QZNLayer::SKIP_TAG, ButtonRole::SKIP},
    {SceneKind::SHOP, ShopScene::SHIELD_BUY_TAG, ButtonRole::BUY_SHIELD},
    {SceneKind::SHOP, ShopScene::CALL_BOOK_BUY_TAG, ButtonRole::BUY_CALL_BOOK},
    {SceneKind::SHOP, ShopScene::FEATHER_BUY_TAG, ButtonRole::BUY_FEATHER},
    {SceneKind::SHOP, ShopScene::ENTER_GAME_TAG, ButtonRole::PLAY},
    {SceneKind::RUN, PauseDialog::CONTINUE_TAG, ButtonRole::CONTINUE},
    {SceneKind::RUN, PauseDialog::RESTART_TAG, ButtonRole::RESTART},
    {SceneKind::RUN, PauseDialog::HOME_TAG, ButtonRole::HOME},
    {SceneKind::RUN, ReviveDialog::REVIVE_TAG, ButtonRole::REVIVE},
    {SceneKind::RUN, ReviveDialog::GIVE_UP_TAG, ButtonRole::GIVE_UP},
    {SceneKind::RUN, OverDialog::PLAY_AGAIN_TAG, ButtonRole::PLAY_AGAIN},
    {SceneKind::RUN, OverDialog::HOME_TAG, ButtonRole::HOME},
    {SceneKind::RUN, OverDialog::SHOP_TAG, ButtonRole::SHOP},
};

// A button without a row in the table comes back as OTHER, but readFieldView still lists it with
// its tag and box.
ButtonRole roleOf(SceneKind scene, int tag) {
    for (const TaggedRole& known : ROLES) {
        // The first match wins. The pause, revive and result dialogs all share RUN, so their tags
        // must differ from one another, or the earlier row would answer for the later one.
        if (known.scene == scene && known.tag == tag) {
            return known.role;
        }
    }
    return ButtonRole::OTHER;
}

ShownDialog dialogOf(const GameScene& session) {
    const std::string_view name = session.getShownDialogName();
    if (name == "pause") {
        return ShownDialog::PAUSE;
    }
    if (name == "revive") {
        return ShownDialog::REVIVE;
    }
    if (name == "over") {
        return ShownDialog::OVER;
    }
    return ShownDialog::NONE;
}

void seeHero(FieldView::Hero& seen, HeroSprite& hero) {
    seen.position = hero.getPosition();
    seen.box = hero.getBoundingBox();
    // boundingBox and getBoundingBox are two different methods on the heroine, and swapping them
    // would give a player the wrong box for what can hit her.
    seen.hitBox = hero.boundingBox();
    seen.state = hero.getHeroState();
    seen.isProtected = hero.getIsProtected();
    seen.isDying = hero.isDying();
}

// Each boss that stands on screen, with the box it touches with.
void seeBoss(FieldView& view, BossSprite* boss, _GameStage stage) {
    // A null or hidden boss adds no entry, and seeRun then takes the empty list to mean that no
    // boss is on screen.
    if (boss == nullptr || !boss->isVisible()) {
        return;
    }
    const eng::Rect box = boss->getCollisionRect();
    if (box.intersectsRect(view.screen)) {
        view.bosses.push_back({stage, box});
    }
}

void seeRun(FieldView& view, GameScene& session) {
    view.dialog = dialogOf(session);
    view.inPlay = session._isPlaying && session.getOperateFlag() == OPERATE_RESUME;
    MainLayer* world = session.getMainLayer();
    // The dialog and inPlay are filled in before this check, so they hold even for a session
    // without a main layer.
    if (world == nullptr) {
        return;
    }
    if (HeroSprite* hero = world->getHero()) {
        seeHero(view.hero, *hero);
    }
    view.runSpot = MainLayer::heroPosition;
    view.scrollSpeed = world->getScroller().getScrollSpeed();
    for (const eng::RefPtr<MonsterSprite>& monster : world->getField().getBarrierMonsters()) {
        const eng::Rect box = monster->boundingBox();
        // A monster partly past the edge still counts, and its box is not clipped. On a screen
        // from x 0 to 800, a box from 780 to 860 is kept with its right edge at 860.
        if (monster->isVisible() && box.intersectsRect(view.screen)) {
            view.monsters.push_back({monster->getMonsterType(), box});
        }
    }
    for (const eng::RefPtr<eng::Sprite>& shell : world->getField().getShells()) {
        const eng::Rect box = shell->getBoundingBox();
        if (box.intersectsRect(view.screen)) {
            view.shells.push_back(box);
        }
    }
    const BossStages& bosses = world->getBosses();
    // Has to come before bossOnShow is set, which depends on whether this call added an entry to
    // view.bosses.
    seeBoss(view, bosses.getBoss(), bosses.getGameStage());
    view.sword = bosses.getSwordBlade();
    // Seen as every other thing is: only once the boss has come on screen.
    view.bossOnShow = world->getIsBossShow() && !view.bosses.empty();
}

} // namespace

FieldView readFieldView() {
    FieldView view;
    view.scene = runningSceneKind();
    // NONE covers both a missing director and a director without a scene, so the code below can
    // count on a running scene.
    if (view.scene == SceneKind::NONE) {
        return view;
    }
    eng::Director* director = eng::Director::getInstance();
    view.screen = eng::Rect(director->getVisibleOrigin(), director->getVisibleSize());
    for (const eng::ReachableButton& button : eng::KeyFocus::reachable()) {
        view.buttons.push_back({roleOf(view.scene, button.tag), button.tag, button.box});
    }
    SpriteData* saved = SpriteData::sharedSpriteData();
    view.coins = saved->getCoin();
    view.shields = saved->getShellNumber();
    view.callBooks = saved->getCallBookNumber();
    view.feathers = saved->getResurgenceNumber();
    if (view.scene == SceneKind::RUN) {
        // The cast relies on the kind read above: RUN is given only for a GameScene, and nothing
        // in between changes the scene.
        seeRun(view, *static_cast<GameScene*>(director->getRunningScene()));
    }
    return view;
}
