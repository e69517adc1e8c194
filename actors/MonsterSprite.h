#pragma once
// Base of every monster, obstacle and boss: a sprite of the game atlas that carries a kind and answers a
// collision rectangle. The run world moves ground-bound kinds with the ground and drops them off screen.

#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"

enum _MonsterType {
    MONSTER_BEETLE = 0,
    MONSTER_DEER = 1,
    MONSTER_FLOWER = 3,
    MONSTER_TOOTH = 4,
    MONSTER_OBSTACLE = 5,
    MONSTER_OBSTACLE_SPIKE = 6,
    MONSTER_FIREBALL = 11,
    MONSTER_DEER_BLACK = 12,
    MONSTER_LIGHT_BALL = 13,
    MONSTER_FIRE_PILLAR = 14,
    MONSTER_STONE = 15,
    MONSTER_HOLE = 16,
    MONSTER_NONE = 17, // the run world's "no streak" mark; no sprite carries it
};

class MonsterSprite : public eng::Sprite {
public:
    // An empty monster sprite.
    static MonsterSprite* create();
    // A monster sprite showing that atlas frame; null when the frame is not there.
    static MonsterSprite* createWithFileName(const char* frameName);
    bool initWithFileName(const char* frameName);

    virtual _MonsterType getMonsterType() { return _monsterType; }
    virtual void setMonsterType(_MonsterType type) { _monsterType = type; }
    // The collision rectangle in the parent's space; the base's is the node's bounding box.
    virtual eng::Rect boundingBox() { return getBoundingBox(); }

protected:
    ~MonsterSprite() override = default;

private:
    // Every creator sets the kind before the monster joins the run.
    _MonsterType _monsterType = MONSTER_NONE;
};
