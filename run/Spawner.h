#pragma once
// The spawner: once a second it rolls the dice and decides what enters the field, from the table of the
// stage (run/SpawnTable.h): shells that give a shield, beetles, flowers that shoot darts, deer, stones and
// holes; in the dragon's attack windows its fire, in the princess's shows light balls. Flying kinds leave
// by the last call-back of their flight; ground-bound kinds are moved and dropped by the scroller.
//
// What the spawner reads of the rest of the run comes in with each call (SpawnConditions), so it keeps
// only its own memory: whether its last choice was a big obstacle.

#include "actors/MonsterSprite.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "run/GameTypes.h"
#include "run/RunDraws.h"
#include "run/RunField.h"

struct SpawnTable;

// The state of the run a second's spawn depends on.
struct SpawnConditions {
    _GameStage stage = STAGE_CABRITE;
    unsigned bossTimer = 0; // frames since the stage began or its boss last began a show
    int fps = 60;
    bool isBossShow = false;
    bool isBossAttacking = false; // the dragon is in an attack window
    // The dragon whose fire rains in its attack windows; null while there is none.
    const eng::Node* dragon = nullptr;
    _GameSceneType scene = GAME_SCENE_FIRST;
    bool isFieldKeptEmpty = false; // the change of scenery keeps the field empty
};

class Spawner {
public:
    Spawner(RunField& field, RunDraws& draws);
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    // One second's spawn. Rolls a = r % 100 + 1, b = r % 100 + 1 and c = r % 25 + 1, in that order: c = 1
    // brings a shell, a and b pick from the stage's table.
    void addMonster(const SpawnConditions& now);

    // One shell in flight; the collision step collects it, else it leaves at the end of its flight.
    void addShell();
    // A beetle on a straight flight (6 in 10) or a curve through the middle of the screen.
    void addBeetle();
    // A flower drifting to the top middle of the screen, where it shoots a dart (addTooth).
    void addFlower();
    // The end of a flower's flight: it opens, drifts off the top-left corner and shoots a dart at the
    // heroine's ground spot.
    void addTooth(eng::Node* flower);
    // A deer walking in, in its dark colours in the second scenery.
    void addDeerAndBranch(_GameSceneType scene);
    // A stone, or a hole (green in the first scenery), coming in with the ground.
    void addStone(bool big);
    void addHole(bool big, _GameSceneType scene);
    // A light ball sliding in with the ground, for the princess's shows.
    void addLightBall();
    // The dragon's attacks from where it is: a fire ball at the heroine's ground spot (7 in 10) or past it,
    // and a fire pillar that drops to the ground and collides only once it burns (fireGrow).
    void fireAttack(const eng::Node& dragon);
    void firePillarAttack(const eng::Node& dragon);
    void fireGrow(eng::Node* pillar);

    // The last spawn choice was a big stone or a big hole: the next big one is skipped.
    bool getLastSpawnBig() const { return _lastSpawnBig; }

private:
    // Spawns what the table's row for b says when a is at most the threshold.
    void spawnFromTable(int a, int b, int threshold, const SpawnTable& table, _GameSceneType scene);
    void spawnInDragonShow(const SpawnConditions& now);

    RunField& _field;
    RunDraws& _draws;
    bool _lastSpawnBig = false;
    // The last light ball spawned.
    eng::RefPtr<MonsterSprite> _lightBall;
};
