// The spawner: once a second it rolls the dice and decides what enters the field. The stage tables are in
// run/SpawnTable.cpp; the spawns themselves in MainLayerSpawn.cpp and MainLayerFireAttacks.cpp.

#include "engine/core/Random.h"
#include "run/MainLayer.h"
#include "run/SpawnTable.h"

#include <utility>

namespace {
constexpr int DRAGON_STAGE_THRESHOLD = 80;
constexpr int LATE_STAGE_THRESHOLD = 90;
constexpr int LIGHT_BALL_LAST_ROLL = 30;
constexpr int FIRE_BALL_LAST_ROLL = 7; // of 10; the other rolls bring a fire pillar
constexpr float LIGHT_BALL_SCALE = 0.7f;
constexpr int LIGHT_BALL_Z_ORDER = 1;

// How often a roll a (1..100) lets an ordinary monster in during the cabrite stage: fewer at first, most
// in the run-up to the boss's first show, a little fewer from then on.
int cabriteThreshold(unsigned bossTimer, int fps) {
    const unsigned tenSeconds = 10u * static_cast<unsigned>(fps);
    if (bossTimer <= tenSeconds) {
        return 50;
    }
    return bossTimer < 2 * tenSeconds ? 70 : 60;
}
} // namespace

void MainLayer::addMonster(float) {
    // The scenery change keeps the field empty until the old background has gone.
    if (_isSceneChanging && !_isGroundSwitchPending) {
        return;
    }
    const int a = spawnRoll(100);
    const int b = spawnRoll(100);
    const int c = spawnRoll(25);
    if (c == 1) {
        addShell();
    }
    switch (_gameStage) {
    case STAGE_CABRITE:
        // Ordinary monsters keep coming while the cabrite boss shows.
        spawnFromTable(a, b, cabriteThreshold(_bossTimer, _fps), SpawnTable::CABRITE);
        break;
    case STAGE_TAIL:
        break;
    case STAGE_DRAGON:
        if (_isBossShow) {
            spawnInDragonShow();
        } else {
            spawnFromTable(a, b, DRAGON_STAGE_THRESHOLD, SpawnTable::DRAGON);
        }
        break;
    case STAGE_PRINCESS:
        if (_isBossShow) {
            if (b <= LIGHT_BALL_LAST_ROLL) {
                addLightBall();
            }
        } else {
            spawnFromTable(a, b, LATE_STAGE_THRESHOLD, SpawnTable::LATE);
        }
        break;
    case STAGE_END:
        spawnFromTable(a, b, LATE_STAGE_THRESHOLD, SpawnTable::LATE);
        break;
    }
}

void MainLayer::spawnFromTable(int a, int b, int threshold, const SpawnTable& table) {
    if (a > threshold) {
        return;
    }
    const SpawnRow& row = table.rowFor(b);
    const bool blockedBig = SpawnTable::isBig(row.kind) && _lastSpawnBig;
    if (!blockedBig) {
        switch (row.kind) {
        case SPAWN_NOTHING:
            break;
        case SPAWN_FLOWER:
            addFlower();
            break;
        case SPAWN_DEER:
            addDeerAndBranch();
            break;
        case SPAWN_BEETLE:
            addBeetle();
            break;
        case SPAWN_SMALL_STONE:
        case SPAWN_BIG_STONE:
            addStone(row.kind == SPAWN_BIG_STONE);
            break;
        case SPAWN_SMALL_HOLE:
        case SPAWN_BIG_HOLE:
            addHole(row.kind == SPAWN_BIG_HOLE);
            break;
        }
    }
    switch (row.markAfter) {
    case BIG_MARK_CLEAR:
        _lastSpawnBig = false;
        break;
    case BIG_MARK_KEEP:
        break;
    case BIG_MARK_TOGGLE:
        _lastSpawnBig = !_lastSpawnBig;
        break;
    case BIG_MARK_SET:
        _lastSpawnBig = true;
        break;
    }
}

void MainLayer::spawnInDragonShow() {
    // Only the attack windows rain fire; the descent, the pause between the windows and the ascent are quiet.
    if (!_isBossAttacking) {
        return;
    }
    if (spawnRoll(10) <= FIRE_BALL_LAST_ROLL) {
        fireAttack();
    } else {
        firePillarAttack();
    }
}

void MainLayer::addLightBall() {
    MonsterSprite* ball = MonsterSprite::createWithFileName("lightBall.png");
    if (!ball) {
        return;
    }
    _lightBall = ball;
    ball->setScale(LIGHT_BALL_SCALE);
    ball->setMonsterType(MONSTER_LIGHT_BALL);
    ball->setPosition({DESIGN_WIDTH, rightDown.y});
    addBarrierMonster(ball, LIGHT_BALL_Z_ORDER);
}

void MainLayer::setSpawnRandom(std::function<std::int32_t()> source) { _spawnRandom = std::move(source); }

std::int32_t MainLayer::spawnDraw() { return _spawnRandom ? _spawnRandom() : eng::Random::next(); }

int MainLayer::spawnRoll(int n) { return spawnDraw() % n + 1; }
