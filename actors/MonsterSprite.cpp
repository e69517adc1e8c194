/*
 * Makes monster sprites, empty or from an atlas frame; their kind stays MONSTER_NONE until
 * setMonsterType() is called.
 */
#include "actors/MonsterSprite.h"

MonsterSprite* MonsterSprite::create() { return eng::createAndInit<MonsterSprite>(); }

MonsterSprite* MonsterSprite::createWithFileName(const char* frameName) {
    return eng::createAndInitWith<MonsterSprite>(&MonsterSprite::initWithFileName, frameName);
}

bool MonsterSprite::initWithFileName(const char* frameName) { return initWithSpriteFrameName(frameName); }
