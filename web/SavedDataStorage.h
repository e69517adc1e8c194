#pragma once
// The saved data in a browser: the data folder is an in-memory folder mirrored to the page's IndexedDB
// storage (emscripten's IDBFS), read back once before the game starts and written after every flush of
// the settings store, so coins survive a reload. Writes that come while one is under way are folded
// into one more write after it. Of two tabs of the game, only the one that holds the page's lock on the
// saved data writes it (web/shell.html); the other plays without saving, and the game's own notice and
// mark say so on screen.

#include <functional>

namespace web {

// The folder the game saves into.
inline constexpr const char* SAVED_DATA_FOLDER = "/saved";

// Mounts the folder and reads the stored copy into it; `ready` runs once that is done (also when the
// browser has no storage to give: the game then plays without lasting saves, and a console line says so).
void loadSavedData(std::function<void()> ready);
// Writes the folder to the browser's storage; a console line says when it is there.
void storeSavedData();
// Whether another tab of the game holds the saved data (web/shell.html): this one then plays without
// saving.
bool savesElsewhere();

} // namespace web
