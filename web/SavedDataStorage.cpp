#include "web/SavedDataStorage.h"

#include <emscripten.h>
#include <utility>

namespace web {

namespace {

std::function<void()> whenLoaded;

// clang-format off
EM_JS(void, mountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => {
        if (error) {
            console.warn('web: the browser storage cannot be read; this game will not keep its saves: ' + error);
        }
        _tavoline_web_saved_data_loaded();
    });
});

EM_JS(void, storeToBrowser, (), {
    if (Module.savesElsewhere) {
        return; // another tab of the game holds the saved data (web/shell.html)
    }
    const storage = Module.tavolineSavedData = Module.tavolineSavedData || {busy: false, again: false, asked: false};
    if (storage.busy) {
        storage.again = true;
        return;
    }
    if (storage.asked) {
        return;
    }
    const store = () => {
        storage.busy = true;
        FS.syncfs(false, (error) => {
            storage.busy = false;
            if (error) {
                console.warn('web: the saved data could not be stored in the browser: ' + error);
            } else if (!storage.again) {
                console.log('web: the saved data is stored in the browser');
            }
            if (storage.again) {
                storage.again = false;
                store();
            }
        });
    };
    // The copy lists the folder's files at once and reads them later: it starts once the game's call that
    // asked for it has returned, so a file that call renames (a replay staged before its score's save) is
    // copied under its final name.
    storage.asked = true;
    setTimeout(() => {
        storage.asked = false;
        store();
    }, 0);
});
EM_JS(int, anotherTabSaves, (), { return Module.savesElsewhere ? 1 : 0; });
// clang-format on

} // namespace

void loadSavedData(std::function<void()> ready) {
    whenLoaded = std::move(ready);
    mountAndLoad(SAVED_DATA_FOLDER);
}

void storeSavedData() { storeToBrowser(); }

bool savesElsewhere() { return anotherTabSaves() != 0; }

} // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void tavoline_web_saved_data_loaded() {
    // Emptying whenLoaded before the call means a repeated signal finds nothing to run.
    if (std::function<void()> ready = std::exchange(web::whenLoaded, nullptr)) {
        ready();
    }
}
