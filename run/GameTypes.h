#pragma once
// The three enumerations a game session shares with the run world, the HUD and the dialogs.

// The run's scenery: it selects the far background, the ground picture and some monster variants.
enum _GameSceneType {
    GAME_SCENE_FIRST = 0,  // "background.jpg" over "dimian1.png"; every run starts here
    GAME_SCENE_SECOND = 1, // "background1.jpg" over "dimian2.png"; the run world switches to it by itself
};

// The story stage: which boss comes and which spawn table is used.
enum _GameStage {
    STAGE_CABRITE = 0,
    STAGE_TAIL = 1, // declared for the tail boss, never entered in play
    STAGE_DRAGON = 2,
    STAGE_PRINCESS = 3,
    STAGE_END = 4, // no more bosses; ordinary spawning goes on
};

// What GameScene::operateSchedulerAndActions does to a node tree.
enum OperateFlag {
    OPERATE_PAUSE = 0,
    OPERATE_RESUME = 1,
};
