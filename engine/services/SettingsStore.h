#pragma once
// The player's settings: boolean, integer and text values by key, kept in memory and written to one file
// ("settings.json") in a folder the embedder gives (the desktop runner passes the per-user preference
// folder). The file is a JSON object whose values keep their type (true/false, whole numbers, strings);
// text is stored as UTF-8, and bytes that are not valid UTF-8 are written as U+FFFD.
//
// flush() replaces the file atomically (see AtomicFile.h), so the file on disk always holds one complete
// set of values. A flush that fails logs one line and keeps every value in memory; the next flush writes
// the whole file again.
//
// A damaged file gives up only what is damaged (see SettingsFileReader.h): the store keeps every value it
// can read, and before anything is written the file as it was read is kept under a new numbered name
// beside it ("settings.json.broken-N", never overwriting an earlier one), with one log line for each
// problem. A file that cannot be read at all is moved to such a name instead. Callers that find a value
// they cannot use ask for the same copy with keepLoadedCopy().
//
// Beside the store, an optional hand-written "settings.conf" carries settings for the game itself: one
// "name=value" per line, blanks around name and value ignored, empty lines and lines starting with '#'
// skipped. getFolderSetting() reads it.

#include "engine/services/AtomicFile.h"
#include "engine/services/FolderSettings.h"
#include "engine/services/SettingsFileReader.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class SettingsStore {
public:
    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr const char* FOLDER_SETTINGS_NAME = "settings.conf";

    // The process-wide store the game reads and writes.
    static SettingsStore& getInstance();

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Forgets the values in memory and loads the store of this folder (created when missing). Returns
    // false, with one log line, when the folder cannot be created; the store then starts empty and
    // every flush fails until a usable folder is opened.
    bool open(const std::string& folder);
    // Forgets the values in memory and the folder; the files on disk stay as they are.
    void purge();

    std::string getFilePath() const;

    // Whether anything was saved: open() found a settings file (readable or not), or values were set since.
    bool holdsSavedData() const { return _foundFile || !_values.empty(); }
    // Keeps the file as open() read it under a new numbered name, once per open; later calls give the same
    // name. Empty when open() read no file, and (with one log line) when the copy cannot be written.
    std::string keepLoadedCopy();

    bool hasKey(std::string_view key) const { return _values.contains(key); }
    // The value stored under the key, of whatever type; null when the key is absent.
    const SettingsValue* findValue(std::string_view key) const;
    // A value of another type than asked gives the default and one log line naming the key.
    bool getBoolForKey(std::string_view key, bool defaultValue = false) const;
    int getIntegerForKey(std::string_view key, int defaultValue = 0) const;
    std::string getStringForKey(std::string_view key, const std::string& defaultValue = "") const;

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setStringForKey(std::string_view key, const std::string& value);

    // Writes every value to the file when something changed since the last successful flush. Returns
    // false, with one log line, when the file could not be replaced; the old file is then left intact.
    bool flush();
    // Called after every flush that wrote the file (the browser copies the folder to the page's lasting
    // storage then); an empty function calls nothing. Kept across open() and purge().
    void setFlushObserver(std::function<void()> observer) { _flushObserver = std::move(observer); }
    // Something beside the settings file changed in the folder (a replay kept or removed): the flush
    // observer hears of it as of a flush, so a copy of the folder follows.
    void folderChanged() const {
        if (_flushObserver) {
            _flushObserver();
        }
    }

    // A value of settings.conf in the opened folder; nothing (and one log line) when it is not there.
    std::optional<std::string> getFolderSetting(const std::string& name) const;

private:
    template <class T> T valueForKey(std::string_view key, const T& defaultValue) const;
    template <class T> void set(std::string_view key, const T& value);
    void load();
    void moveAside(const std::string& path, const std::string& why);

    std::string _folder;
    AtomicFilePaths _file; // the settings file's, while a folder is open
    SettingsValues _values;
    FolderSettings _folderSettings;
    bool _dirty = false;
    bool _foundFile = false;
    // The bytes open() read, for keepLoadedCopy(), and the copy's name once it is made.
    std::optional<std::string> _loadedBytes;
    std::string _keptCopy;
    std::function<void()> _flushObserver;
    // What the last flush wrote; kept for its storage, so saving the same values again takes no heap memory.
    std::string _flushText;
};

} // namespace eng
