/*
 * Runs the boss fights as a state machine driven by a frame counter and by cues from the boss.
 * gameLogic() counts frames and starts a show when one is due; the boss then reports back through
 * the cues bound in the constructor. A fatal hit passes from strikeBoss to bossDead, which starts
 * the boss's death; the beaten cue brings the award, banner and explosions, and the last death cue
 * brings changeStage. That method alone lets go of the boss, and it moves on to the stage named by
 * the current row of RULES.
 */
#include "run/BossStages.h"

#include "actors/Bomb.h"
#include "actors/CabriteBoss.h"
#include "actors/DragonBoss.h"
#include "actors/PrincessBoss.h"
#include "actors/RunGeometry.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/services/Audio.h"

#include <cassert>
#include <cmath>

namespace {

constexpr float BANNER_IN_SECONDS = 0.3f;
constexpr float BANNER_STAY_SECONDS = 0.5f;
constexpr float BANNER_FOLD_SECONDS = 0.2f;
constexpr float BOMB_INTERVAL_SECONDS = 0.5f;
// An explosion goes off in a square of this side around the boss's middle.
constexpr int BOMB_SPREAD = 91;
constexpr float BOMB_SPREAD_FROM_MIDDLE = 40;

constexpr float SWORD_AHEAD_OF_HER = 20;
constexpr float SWORD_BELOW_GROUND = 10;
constexpr float SWORD_FLIGHT_SECONDS = 1.2f;

// Gives the create() of each boss class the same function type, so that a table row can hold it.
template <class Boss> BossSprite* make() { return Boss::create(); }

// The blade of the sword: its middle half from a third of its width on, its whole height.
eng::Rect swordRect(const eng::Sprite& sword) {
    const eng::Rect box = sword.getBoundingBox();
    // A sword whose box starts at x 100 and is 90 wide hurts from 130 to 175.
    return {box.getMinX() + box.size.width / 3, box.getMinY(), box.size.width / 2, box.size.height};
}
} // namespace

struct BossStages::StageRule {
    _GameStage stage;
    const char* name;
    BossSprite* (*make)();
    int zOrder;     // the dragon and the princess pass behind the field
    int barFace;    // the boss's face on the HUD's bar
    int points;     // for beating it
    int firstDelay; // seconds from the stage's start to its first show
    _GameStage next;
};

// Rows are found by their stage and linked by their next field, so their order here does not
// matter. STAGE_END has no row, and that is what stops the machine.
const BossStages::StageRule BossStages::RULES[] = {
    {STAGE_CABRITE, "cabrite", make<CabriteBoss>, 0, 1, 10, 50, STAGE_DRAGON},
    {STAGE_DRAGON, "dragon", make<DragonBoss>, -1, 2, 50, 50, STAGE_PRINCESS},
    {STAGE_PRINCESS, "princess", make<PrincessBoss>, -1, 3, 100, 40, STAGE_END},
};

// The first delay is that of STAGE_CABRITE, the stage _gameStage starts in. The cues are bound to
// this object's address, so it must stay in place for as long as a boss can call them; a copy
// would carry cues that still call the first object.
BossStages::BossStages(RunField& field, RunHud& hud, RunDraws& draws, RunScore& score)
    : _field(field), _hud(hud), _draws(draws), _score(score), _bossFirstDelay(firstDelayOf(STAGE_CABRITE)),
      _cues{.showEnded = eng::bindMethod(this, &BossStages::bossShowEnd),
            .attackWindowOpens = eng::bindMethod(this, &BossStages::bossAttackBegin),
            .attackWindowCloses = eng::bindMethod(this, &BossStages::bossAttackEnd),
            .swordDrawn = eng::bindMethod(this, &BossStages::pSwordAttack),
            .beaten = eng::bindMethod(this, &BossStages::celebrateDeath),
            .deathMoveEnded = eng::bindMethod(this, &BossStages::changeStage),
            .draw = eng::bindMethod(this, &BossStages::bossDraw)} {}

const BossStages::StageRule* BossStages::ruleOf(_GameStage stage) {
    for (const StageRule& rule : RULES) {
        if (rule.stage == stage) {
            return &rule;
        }
    }
    return nullptr; // the tail stage is never entered, and the end stage has no boss
}

int BossStages::firstDelayOf(_GameStage stage) {
    const StageRule* rule = ruleOf(stage);
    return rule ? rule->firstDelay : 0;
}

void BossStages::gameLogic() {
    ++_bossTimer;
    if (isBossDue()) {
        addBoss();
    }
}

bool BossStages::isBossDue() const {
    const int delay = _boss ? _bossAgainDelay : _bossFirstDelay;
    // At 60 frames per second a first delay of 50 s is due at count 3000, and a return after 20 s
    // at count 1200. In a stage without a boss the test stays true once reached, and addBoss
    // returns each time before it resets the timer.
    return _bossTimer >= static_cast<unsigned>(_fps * delay);
}

void BossStages::addBoss() {
    const StageRule* rule = ruleOf(_gameStage);
    if (!rule) {
        return;
    }
    // Reset before the boss is made, so that a failed creation is tried again after another full
    // first delay and not on the very next frame.
    _bossTimer = 0;
    if (!_boss) {
        _boss = rule->make();
        if (!_boss) {
            eng::logError("MainLayer: the %s boss could not be made (its first frame is missing); no show",
                          rule->name);
            _isBossShow = false;
            return;
        }
        // The cues go in before enter() and attack(), since a boss may report from the moment it
        // starts to move.
        _boss->setCues(_cues);
        _field.getLayer().addChild(_boss.get(), rule->zOrder);
        _boss->enter();
        _hud.showBossBar(rule->barFace);
    }
    // Set before attack(), so that a show ending within that call is not marked as running again
    // afterwards.
    _isBossShow = true;
    _boss->attack();
}

BossSprite* BossStages::getBossOnShow() const {
    // bossDead() leaves _isBossShow set, so the beaten test is what keeps a dying boss from being
    // hit again.
    return _isBossShow && _boss && !_boss->isBeaten() ? _boss.get() : nullptr;
}

const char* BossStages::getBossName() const {
    const StageRule* rule = ruleOf(_gameStage);
    return _boss && rule ? rule->name : nullptr;
}

// Callers must first see that getBossOnShow() is not null: the assertion is gone in a build with
// NDEBUG, and the pointer is used right after it.
void BossStages::strikeBoss(int damage) {
    BossSprite* boss = getBossOnShow();
    assert(boss && "BossStages::strikeBoss() without a boss on show");
    boss->beAttacked(damage);
    // The bar gets the last hit's result first, because bossDead() then hides it.
    _hud.showBossHp(boss->getHp(), boss->getTotalHp());
    if (boss->isBeaten()) {
        bossDead();
    }
}

void BossStages::bossDead() {
    assert(_boss && "BossStages::bossDead() without a boss");
    // A boss can die inside its attack window, before its closing cue. changeStage does not clear
    // the flag, so without this call it could stay set into the next stage.
    bossAttackEnd();
    _boss->die();
    _hud.hideBossBar();
}

void BossStages::celebrateDeath(BossSprite& boss) {
    // The stage has not changed yet at this cue, so the row found is the beaten boss's own: 50
    // points for the dragon, for example.
    const StageRule* rule = ruleOf(_gameStage);
    _score.killBossAward(rule ? rule->points : 0, &boss);
    finalKill();
    bossBomb(&boss);
}

void BossStages::changeStage(eng::Node*) {
    if (_boss) {
        // Cleanup stops whatever the boss still runs: its fall, its explosions and their call-backs.
        _field.getLayer().removeChild(_boss.get(), true);
        _boss = nullptr;
    }
    // Looked up before _gameStage moves, since this row names the stage that follows. In the end
    // stage there is no row and the stage stays as it is.
    const StageRule* rule = ruleOf(_gameStage);
    _isBossShow = false;
    _bossTimer = 0;
    if (!rule) {
        return;
    }
    _gameStage = rule->next;
    // On entering the end stage the princess's delay of 40 stays in place, and nothing comes of it
    // because addBoss finds no row there.
    if (const StageRule* next = ruleOf(_gameStage)) {
        _bossFirstDelay = next->firstDelay;
    }
}

void BossStages::bossShowEnd() { _isBossShow = false; }

void BossStages::bossAttackBegin() { _isBossAttacking = true; }

void BossStages::bossAttackEnd() { _isBossAttacking = false; }

// The sound plays even when the banner's picture is missing. The banner lasts 0.3 + 0.5 + 0.2 = 1
// s and is then handed to the field's othersMoveDone.
void BossStages::finalKill() {
    eng::Audio::getInstance().playEffect("music/finalKIll.ogg");
    eng::Sprite* banner = eng::Sprite::create("finalKill.png");
    if (!banner) {
        return;
    }
    banner->setPosition(RunGeometry::W + banner->getContentSize().width / 2, RunGeometry::H / 2);
    _field.getLayer().addChild(banner);
    banner->runAction(eng::Sequence::create({
        eng::MoveTo::create(BANNER_IN_SECONDS, {RunGeometry::W / 2, RunGeometry::H / 2}),
        eng::DelayTime::create(BANNER_STAY_SECONDS),
        eng::ScaleBy::create(BANNER_FOLD_SECONDS, 1, 0.5f),
        eng::CallFuncN::create(&_field, &RunField::othersMoveDone),
    }));
}

// The explosions start at 0, 0.5 and 1 s. The sequence runs on the boss itself, which is how
// addBomb receives the boss as its node.
void BossStages::bossBomb(eng::Sprite* boss) {
    boss->runAction(eng::Sequence::create({
        eng::CallFuncN::create(this, &BossStages::addBomb),
        eng::DelayTime::create(BOMB_INTERVAL_SECONDS),
        eng::CallFuncN::create(this, &BossStages::addBomb),
        eng::DelayTime::create(BOMB_INTERVAL_SECONDS),
        eng::CallFuncN::create(this, &BossStages::addBomb),
    }));
}

void BossStages::addBomb(eng::Node* boss) {
    Bomb* bomb = Bomb::create();
    if (!bomb) {
        return;
    }
    // In the boss's own space, so the explosion rides with it; it stays on the boss when it has played.
    const eng::Size size = boss->getContentSize();
    // For a boss 200 wide, left is 100 - 40 = 60. A remainder from 0 to 90 then puts the explosion
    // between x 60 and 150, from 40 left of the middle to 50 right of it.
    const int left = static_cast<int>(std::floor(size.width / 2 - BOMB_SPREAD_FROM_MIDDLE));
    const int bottom = static_cast<int>(std::floor(size.height / 2 - BOMB_SPREAD_FROM_MIDDLE));
    // Two statements fix the order of the draws, x before y. As arguments of one call they could
    // be evaluated in either order, and the same run of draws could then give other positions.
    const int dx = _draws.next() % BOMB_SPREAD;
    const int dy = _draws.next() % BOMB_SPREAD;
    bomb->setAnchorPoint({0.5f, 0.5f});
    bomb->setPosition(static_cast<float>(left + dx), static_cast<float>(bottom + dy));
    boss->addChild(bomb);
    eng::Audio::getInstance().playEffect("music/bombbang.ogg");
    bomb->runAction(bomb->getBombAction());
}

// The sword and its gas start at the same x and cross one screen width in 1.2 s. Each is made on
// its own, so a missing picture costs only that sprite.
void BossStages::pSwordAttack() {
    if (!_boss) {
        return;
    }
    const eng::Vec2 flight(-RunGeometry::W, 0);
    const float x = _boss->getPositionX() + SWORD_AHEAD_OF_HER;
    eng::Node& layer = _field.getLayer();
    _bossSword = eng::Sprite::create("sword.png");
    if (_bossSword) {
        // Its lower edge just under the ground line: she must jump over it.
        _bossSword->setPosition(x, RunGeometry::leftDown.y + _bossSword->getContentSize().height / 2 -
                                       SWORD_BELOW_GROUND);
        layer.addChild(_bossSword.get());
        // The sword ends in swordMoveDone and not in the field's handler, because _bossSword has
        // to be cleared as well; until then getSwordBlade() goes on reporting a blade.
        _bossSword->runAction(
            eng::Sequence::create({eng::MoveBy::create(SWORD_FLIGHT_SECONDS, flight),
                                   eng::CallFuncN::create(this, &BossStages::swordMoveDone)}));
    }
    _swordGas = eng::Sprite::create("swordGas.png");
    if (_swordGas) {
        _swordGas->setPosition(x, RunGeometry::rightDown.y);
        layer.addChild(_swordGas.get());
        _swordGas->runAction(
            eng::Sequence::create({eng::MoveBy::create(SWORD_FLIGHT_SECONDS, flight),
                                   eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
    }
}

void BossStages::swordMoveDone(eng::Node* sword) {
    // If another sword has been drawn since, _bossSword already holds the newer one. It is then
    // kept, and only the sprite that finished its flight leaves the layer.
    if (sword == _bossSword.get()) {
        _bossSword = nullptr;
    }
    _field.getLayer().removeChild(sword, true);
}

std::optional<eng::Rect> BossStages::getSwordBlade() const {
    if (!_bossSword) {
        return std::nullopt;
    }
    return swordRect(*_bossSword);
}
