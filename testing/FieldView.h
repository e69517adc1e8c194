#pragma once
// What a player sees of the game after a frame, for a player that is a program (the headless runner's
// bot): the screen, the buttons a tap could press on it, and in a run what is on the field, each thing
// with its kind and the box it touches with. It is a copy taken after the frame: reading it changes
// nothing, and it holds only what the screen shows. No random draw, no timer, nothing off screen and
// nothing about what comes next; how things move, a player works out from one view to the next.

#include "engine/core/Geometry.h"
#include "testing/SceneKind.h"

#include <optional>
#include <vector>

// What a button does, as its picture tells a player.
enum class ButtonRole {
    OTHER,
    START,      // the cover's big start button
    SHOP,       // to the shop (cover, result dialog)
    SKIP,       // the intro's skip button
    BUY_SHIELD, // the shop's buy buttons
    BUY_CALL_BOOK,
    BUY_FEATHER,
    PLAY,     // the shop's play button
    CONTINUE, // the pause dialog's buttons
    RESTART,
    REVIVE, // the revive dialog's buttons
    GIVE_UP,
    PLAY_AGAIN, // the result dialog's
    HOME,       // back to the cover (pause and result dialogs)
};

enum class ShownDialog { NONE, PAUSE, REVIVE, OVER };

struct FieldView {
    struct Button {
        ButtonRole role = ButtonRole::OTHER;
        int tag = 0;
        eng::Rect box; // design units
    };
    // A monster or an obstacle.
    struct Thing {
        int kind = 0;  // the monster kind's number
        eng::Rect box; // where it touches
    };
    struct Boss {
        int stage = 0; // whose it is, by the stage's number: 0 cabrite, 2 dragon, 3 princess
        eng::Rect box; // where it touches
    };
    struct Hero {
        eng::Vec2 position;
        eng::Rect box;    // her whole picture: what monsters touch
        eng::Rect hitBox; // her front lower part: what shells and bosses touch
        int state = 0;    // the hero state's number: 0 running, 2 first jump, 3 double jump, 4 super form
        bool isProtected = false; // the shield shows on her
        bool isDying = false;     // her dying animation plays
    };

    SceneKind scene = SceneKind::NONE;
    // The visible part of the design space.
    eng::Rect screen;
    // What a tap could press now, on the topmost screen or dialog; empty in a run in play.
    std::vector<Button> buttons;
    // The saved counts the screens show: the balance and the items held.
    int coins = 0;
    int shields = 0;
    int callBooks = 0;
    int feathers = 0;

    // The rest is a run's.
    // Taps and pad keys reach the run: no dialog shows and she is not frozen.
    bool inPlay = false;
    ShownDialog dialog = ShownDialog::NONE;
    Hero hero;
    // Where she runs when on the ground.
    eng::Vec2 runSpot;
    // How fast the ground scrolls at her, in design units a frame.
    float scrollSpeed = 0;
    // What is on screen, in the run world's order.
    std::vector<Thing> monsters;
    std::vector<eng::Rect> shells;
    std::vector<Boss> bosses;
    // The princess's sword in flight: where its blade hurts.
    std::optional<eng::Rect> sword;
    // A boss is on show and on screen: it comes at her, from when it enters the screen to its leaving (or
    // its death).
    bool bossOnShow = false;
};

FieldView readFieldView();
