#pragma once
// The contract between an embedder (the desktop runner, a Java activity through app/jni/) and the
// game. The embedder owns the window or surface and its frame loop and drives the game through these
// calls, all on one thread; the game's app/ folder defines them.
//
// The host answers the game's own calls through platform/EmbeddingHost.h (a host in C) or, on a device,
// through its Java classes.
//
// Touch coordinates are window pixels with the origin at the top left, as the embedder's window system
// reports them; the game maps them to its design units itself. A touch id names one finger from its
// began to its ended or cancelled call.

#include "platform/EmbeddingExport.h"
#include "platform/EmbeddingHost.h"

#ifdef __cplusplus
extern "C" {
#endif

// Starts the game: assets are read from `assetsFolder`, saved data lives in `dataFolder`, and the surface
// is `width` x `height` pixels. Returns 1 when the game is running, 0 when it could not start (one log
// line says why: an assets folder that is missing or cannot be read, a surface without pixels, no way to
// draw); then no other call may follow but tavoline_shutdown.
TAVOLINE_EXPORT int tavoline_start(const char* assetsFolder, const char* dataFolder, int width, int height);
// Runs one frame: timers and actions step, the running scene is drawn.
TAVOLINE_EXPORT void tavoline_frame(void);
// Runs one frame without drawing it: an embedder that owes several frames after a stall catches up on
// all but the last this way, and shows only the last with tavoline_frame.
TAVOLINE_EXPORT void tavoline_catch_up_frame(void);

TAVOLINE_EXPORT void tavoline_touch_began(int id, float x, float y);
TAVOLINE_EXPORT void tavoline_touch_moved(int id, float x, float y);
TAVOLINE_EXPORT void tavoline_touch_ended(int id, float x, float y);
TAVOLINE_EXPORT void tavoline_touch_cancelled(int id, float x, float y);
// The system's back key (Android's back button, Escape on the desktop).
TAVOLINE_EXPORT void tavoline_back_key(void);

// The keyboard and pad focus over the buttons of a screen or dialog (arrow keys, a pad's stick; Enter, a
// pad's A button). Each returns 1 when a screen of buttons took the key, 0 when the key is the game's
// own (a run in play): the embedder may then give the key its other meaning. The first key on a screen
// only shows the focus; a press never reaches a button the player has not seen focused.
enum TavolineFocusDirection {
    TAVOLINE_FOCUS_LEFT = 0,
    TAVOLINE_FOCUS_RIGHT = 1,
    TAVOLINE_FOCUS_UP = 2,
    TAVOLINE_FOCUS_DOWN = 3,
};
TAVOLINE_EXPORT int tavoline_focus_move(int direction);
TAVOLINE_EXPORT int tavoline_focus_press(void);

// The pause key of a keyboard or pad (P, a pad's Start): a run in play pauses with its pause dialog, as
// its pause button does; a paused run resumes, as the dialog's continue button does. Returns 1 when it
// paused or resumed a run, 0 when there was none to pause or resume: the embedder may then give the key
// its other meaning.
TAVOLINE_EXPORT int tavoline_pause_key(void);
// The sound key (M): switches the saved sound setting, music and effects together, as the settings
// panel's sound buttons do. Returns the new setting: 1 on, 0 off.
TAVOLINE_EXPORT int tavoline_sound_key(void);
// The player's attention went elsewhere (the window lost the keyboard focus, or was minimised): a run in
// play pauses with its pause dialog, so the player comes back to a paused game. Anything else is left as
// it is. The Java activity does not call it: there going to the background only stops the frame loop.
TAVOLINE_EXPORT void tavoline_attention_lost(void);

// The host application's own pages, which the game asks the host for (its methods "showApp",
// "showPrivcyDlg" and "showCommAgent").
enum TavolineHostPage {
    TAVOLINE_PAGE_PROMOTION = 0,
    TAVOLINE_PAGE_PRIVACY = 1,
    TAVOLINE_PAGE_AGREEMENT = 2,
};
// For a host that has no such page of its own to show (the desktop window, a browser's page): the game shows
// the page inside itself, a panel over the running screen with the page's words and a close button, which
// the keys and a pad reach too, while the frame loop goes on. The host calls it from within the host method
// the game called. A page already showing is not shown again; an unknown page is logged and ignored.
TAVOLINE_EXPORT void tavoline_show_host_page(int page);

// A game pad's key, as the host forwards it (the Java host's "padControl"): while a run is in play,
// TAVOLINE_PAD_KEY_JUMP makes the heroine jump and TAVOLINE_PAD_KEY_CALL_BOOK sends the call book; on the
// cover any key closes the pad help.
enum TavolinePadKey {
    TAVOLINE_PAD_KEY_JUMP = 97,
    TAVOLINE_PAD_KEY_CALL_BOOK = 99,
};
TAVOLINE_EXPORT void tavoline_pad_key(int key);
// The host asks for the pad-help overlay (the Java host's "showHelp"): on the cover it shows the pad's
// controls.
TAVOLINE_EXPORT void tavoline_show_pad_help(void);

// The app went to the background: the game stops its frame loop, tavoline_frame draws nothing.
TAVOLINE_EXPORT void tavoline_frame_loop_stopped(void);
// The app came back: the frame loop goes on where it stopped.
TAVOLINE_EXPORT void tavoline_frame_loop_started(void);

// Ends the game and releases everything it holds; saved data has been flushed when it returns.
TAVOLINE_EXPORT void tavoline_shutdown(void);

#ifdef __cplusplus
}
#endif
