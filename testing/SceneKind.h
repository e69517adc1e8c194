#pragma once
// Which screen runs: the one place that tells the game's scenes apart for those who watch the game from
// outside it (the headless trace, the bot's view of the field).

enum class SceneKind {
    NONE, // before the first scene
    COVER,
    INTRO,
    LOADING, // the loading screen
    RUN,     // a game session
    SHOP,
    HELP,
    RANK,       // the rank list
    TRANSITION, // the fade from the intro into a run
    OTHER,
};

SceneKind runningSceneKind();
// The trace's short name: "none", "cover", "intro", "loading", "run", "shop", "help", "rank",
// "transition", "other".
const char* sceneKindName(SceneKind kind);
// The screens of the front end, which show the saved data.
bool isFrontEnd(SceneKind kind);
