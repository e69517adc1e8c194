#pragma once
// The player's settings: boolean, integer and text values by key, kept in memory and written to one file
// ("settings.json") in a folder the embedder gives (the desktop runner passes the per-user preference
// folder). The file is a JSON object whose values keep their type (true/false, whole numbers, strings);
// text is stored as UTF-8, and bytes that are not valid UTF-8 are written as U+FFFD.
//
// flush() replaces the file atomically (see AtomicFile.h), so the file on disk always holds one complete
// set of values. A flush that fails logs one line and keeps every value in memory; the next flush writes
// the whole file again. The file is written on the caller's thread, or, after writeInBackground(true), by
// a writer thread of the store's own (BackgroundFileWriter.h): flush() then hands the finished text over
// and returns at once, and what became of the writes is reported on the caller's thread by
// reportWrites() (the embedding calls it after each frame), waitForWrites() and the next flush().
//
// Only one process saves in a folder: open() takes a lock on it (FolderLock.h), and a store that finds
// it held elsewhere loads the values and plays on without saving (NOT_SAVING, said once in the log).
// savingState() tells whoever shows the player a notice whether saving works.
//
// A damaged file gives up only what is damaged (see SettingsFileReader.h): the store keeps every value it
// can read, and before anything is written the file as it was read is kept under a new numbered name
// beside it ("settings.json.broken-N", never overwriting an earlier one), with one log line for each
// problem. A file that cannot be read at all is moved to such a name instead, and so is anything at the
// file's path that is not a regular file of at most MAX_FILE_BYTES (a FIFO, a link to a device). Callers that
// find a value they cannot use ask for the same copy with keepLoadedCopy().
//
// Beside the store, an optional hand-written "settings.conf" carries settings for the game itself: one
// "name=value" per line, blanks around name and value ignored, empty lines and lines starting with '#'
// skipped; a name set twice is named in a log line, and the later line counts. getFolderSetting() reads
// it. Other writers of the file (the desktop window keeps its place there) keep the lines they do not own.

#include "engine/services/AtomicFile.h"
#include "engine/services/BackgroundFileWriter.h"
#include "engine/services/FolderLock.h"
#include "engine/services/FolderSettings.h"
#include "engine/services/SettingsFileReader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class SavingState {
    // The last write succeeded, or none has been made yet.
    SAVING,
    // The last write failed; the values wait in memory for the next flush.
    FAILING,
    // Nothing is written: another copy of the game saves in the folder (or the embedder said so).
    NOT_SAVING,
};

class SettingsStore {
public:
    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr const char* FOLDER_SETTINGS_NAME = "settings.conf";
    // Far more than the player's data takes (about half a kilobyte with a full score list).
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

    // The process-wide store the game reads and writes.
    static SettingsStore& getInstance();

    SettingsStore() = default;
    // Waits for the last write.
    ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Forgets the values in memory and loads the store of this folder (created when missing). Returns
    // false, with one log line, when the folder cannot be created; the store then starts empty and
    // every flush fails until a usable folder is opened.
    bool open(const std::string& folder);
    // Forgets the values in memory and the folder, once the last write is done; the files on disk stay as
    // they are.
    void purge();

    std::string getFilePath() const;

    // Whether anything was saved: open() found a settings file (readable or not), or values were set since.
    bool holdsSavedData() const { return _foundFile || !_values.empty(); }
    // Keeps the file as open() read it under a new numbered name, once per open; later calls give the same
    // name. Empty when open() read no file, and (with one log line) when the copy cannot be written.
    std::string keepLoadedCopy();

    bool hasKey(std::string_view key) const { return _values.contains(key); }
    // Whether open() found a value under the key but left it out as damaged (and named it in a log line).
    bool wasLeftOut(std::string_view key) const { return _leftOut.contains(key); }
    // Every key that holds a value, in order.
    std::vector<std::string> getKeys() const;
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
    // false when nothing can be written (no folder, with one log line; NOT_SAVING), and, when the file is
    // written on this thread, when it could not be replaced (one log line; the old file is left intact).
    bool flush();
    // Whether flushes hand their text to a writer thread (kept across open() and purge()); false, the
    // default, writes on the caller's thread.
    void writeInBackground(bool background);
    // Logs the writes finished since the last report that failed, updates savingState() and calls the
    // flush observer for those that wrote; never waits.
    void reportWrites();
    // Returns once every flush so far is on disk or has failed, and reports the writes: whether the last
    // write succeeded (true when none was made).
    bool waitForWrites();
    // From now on until the next open() nothing is written (the browser, when another tab of the game
    // saves); one log line says why.
    void stopSaving(const std::string& why);
    SavingState savingState() const { return _savingState; }
    // How many times the file was written since open(), as reported so far: flushes the writer thread
    // coalesced count once.
    std::uint64_t writesMade() const { return _writesMade; }
    // Called after every flush that wrote the file (the browser copies the folder to the page's lasting
    // storage then), on the thread that reports the write; an empty function calls nothing. Kept across
    // open() and purge().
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
    // Every value settings.conf gives the setting, in the order of its lines: getFolderSetting() is the last.
    std::vector<std::string> getEveryFolderSetting(const std::string& name) const;

private:
    template <class T> T valueForKey(std::string_view key, const T& defaultValue) const;
    template <class T> void set(std::string_view key, const T& value);
    void load();
    void moveAside(const std::string& path, const std::string& why);
    void lockTheFolder();

    std::string _folder;
    AtomicFilePaths _file; // the settings file's, while a folder is open
    SettingsValues _values;
    std::set<std::string, std::less<>> _leftOut;
    FolderSettings _folderSettings;
    bool _dirty = false;
    bool _foundFile = false;
    // The bytes open() read, for keepLoadedCopy(), and the copy's name once it is made.
    std::optional<std::string> _loadedBytes;
    std::string _keptCopy;
    std::function<void()> _flushObserver;
    // What the last flush wrote; kept for its storage, so saving the same values again takes no heap memory.
    std::string _flushText;
    bool _inBackground = false;
    SavingState _savingState = SavingState::SAVING;
    std::uint64_t _writesMade = 0;
    // Declared before the writer, so the lock is let go only after the last write.
    FolderLock _lock;
    std::unique_ptr<BackgroundFileWriter> _writer; // while a folder is open
};

} // namespace eng
