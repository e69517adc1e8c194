/*
 * Keeps settings in a map in memory and saves them as one whole file, on the calling thread or in
 * the background. open() locks the folder, loads the file, reads the folder's hand-written
 * settings and then creates the writer. Setters change the map and mark it dirty, and flush()
 * turns the whole map into text for the writer. Results come back through reportWrites(), which
 * moves _savingState between SAVING and FAILING. NOT_SAVING stands apart: it holds back flushes
 * and copies of broken files until purge() resets it.
 */
#include "engine/services/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/services/SettingsFileWriter.h"

#include <filesystem>

namespace eng {

namespace {

namespace fs = std::filesystem;

template <class T> const char* typeName();
template <> const char* typeName<bool>() { return "a boolean"; }
template <> const char* typeName<int>() { return "an integer"; }
template <> const char* typeName<std::string>() { return "text"; }

// The first "<file>.broken-N" that does not exist yet, so that earlier broken files are all kept.
std::string unusedBrokenName(const std::string& path) {
    // With an error code, exists() reports a failed check here instead of throwing.
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::string candidate = path + ".broken-" + std::to_string(number);
        if (!fs::exists(candidate, ignored)) {
            return candidate;
        }
    }
}

// More than the player's data takes (about half a kilobyte with a full score list).
constexpr std::size_t EXPECTED_FILE_BYTES = 4096;

} // namespace

SettingsStore& SettingsStore::getInstance() {
    static SettingsStore instance;
    return instance;
}

bool SettingsStore::open(const std::string& folder) {
    // Finishes the writes for the folder opened before, while _file and _writer still belong to
    // it.
    purge();
    _folder = folder;
    _file = AtomicFilePaths(getFilePath());
    _flushText.reserve(EXPECTED_FILE_BYTES);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        logError("settings: cannot create folder %s: %s", folder.c_str(), error.message().c_str());
        // _folder is set by now but _writer is not, so a later flush() of changed values still
        // refuses.
        return false;
    }
    // The lock comes before load(), because load() may rename or copy a broken file and must know
    // by then whether this process may write.
    lockTheFolder();
    load();
    _folderSettings.load((fs::path(folder) / FOLDER_SETTINGS_NAME).string());
    _writer = std::make_unique<BackgroundFileWriter>(_file, _inBackground, EXPECTED_FILE_BYTES);
    return true;
}

void SettingsStore::lockTheFolder() {
    switch (_lock.take(_folder)) {
    case FolderLock::Outcome::TAKEN:
        return;
    case FolderLock::Outcome::HELD_ELSEWHERE:
        stopSaving("another copy of the game saves in " + _folder);
        return;
    case FolderLock::Outcome::UNAVAILABLE:
        // Saving stays on here: without locks there is no sign that another copy is running.
        logInfo("settings: %s cannot be locked; a second copy of the game there would not be noticed",
                _folder.c_str());
        return;
    }
}

void SettingsStore::stopSaving(const std::string& why) {
    _savingState = SavingState::NOT_SAVING;
    logWarning("settings: %s; this one plays without saving", why.c_str());
}

void SettingsStore::purge() {
    // Queued writes end before the lock is released, so another process cannot take the folder
    // while this one still writes to it. Values not flushed by now are dropped.
    if (_writer) {
        waitForWrites();
    }
    _writer.reset();
    _lock.release();
    _savingState = SavingState::SAVING;
    _writesMade = 0;
    _folder.clear();
    _file = AtomicFilePaths();
    _values.clear();
    _leftOut.clear();
    _folderSettings.clear();
    _dirty = false;
    _foundFile = false;
    _loadedBytes.reset();
    _keptCopy.clear();
}

std::string SettingsStore::getFilePath() const {
    return _folder.empty() ? std::string() : (fs::path(_folder) / FILE_NAME).string();
}

void SettingsStore::load() {
    const std::string path = getFilePath();
    RegularFileRead file = readRegularFile(path, MAX_FILE_BYTES);
    if (file.outcome == RegularFileRead::Outcome::MISSING) {
        return;
    }
    // Set for a file that cannot be read as well: it was there, though it gives no values.
    _foundFile = true;
    if (file.outcome != RegularFileRead::Outcome::READ) {
        // What cannot be read cannot be copied either; it goes aside whole so no flush replaces it.
        moveAside(path, file.why);
        return;
    }
    _loadedBytes = std::move(file.bytes);
    SettingsFileContent content = readSettingsFile(*_loadedBytes);
    _values = std::move(content.values);
    _leftOut = std::move(content.leftOut);
    if (content.problems.empty()) {
        return;
    }
    // The copy is made from the loaded bytes before any flush can replace the damaged file.
    const std::string copy = keepLoadedCopy();
    for (const std::string& problem : content.problems) {
        logError("settings: %s: %s (the file as it was is kept as %s)", path.c_str(), problem.c_str(),
                 copy.empty() ? "nothing" : copy.c_str());
    }
    // The next flush writes what could be read, so the damage is reported once.
    _dirty = true;
}

// Makes at most one copy per opened folder: later calls return the same name. The result is empty
// when there is nothing to copy or the copy fails, and after a failure the next call tries again.
std::string SettingsStore::keepLoadedCopy() {
    // A copy that plays without saving writes nothing, copies included: the one that saves keeps them.
    if (!_keptCopy.empty() || !_loadedBytes || _savingState == SavingState::NOT_SAVING) {
        return _keptCopy;
    }
    const std::string copy = unusedBrokenName(getFilePath());
    std::string whyFailed;
    if (!replaceFileAtomically(copy, *_loadedBytes, whyFailed)) {
        logError("settings: cannot keep a copy of %s: %s", getFilePath().c_str(), whyFailed.c_str());
        return {};
    }
    _keptCopy = copy;
    return _keptCopy;
}

void SettingsStore::moveAside(const std::string& path, const std::string& why) {
    // The file is left in place, since another process holds the folder and may be using it.
    if (_savingState == SavingState::NOT_SAVING) {
        logError("settings: %s %s; starting empty", path.c_str(), why.c_str());
        return;
    }
    std::string aside = unusedBrokenName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        logError("settings: %s %s and cannot be moved to %s (%s); starting empty", path.c_str(), why.c_str(),
                 aside.c_str(), error.message().c_str());
        return;
    }
    logError("settings: %s %s; kept as %s, starting empty", path.c_str(), why.c_str(), aside.c_str());
}

std::vector<std::string> SettingsStore::getKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values) {
        keys.push_back(key);
    }
    return keys;
}

// The pointer leads into the map, so it must not be kept past a purge() or open(). A set() on the
// same key changes the value it points to.
const SettingsValue* SettingsStore::findValue(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

// Values are not converted between kinds: a stored integer 1 asked for as a boolean gives the
// default and a warning, just as a missing key gives the default without one.
template <class T> T SettingsStore::valueForKey(std::string_view key, const T& defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end()) {
        return defaultValue;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    // The key is a view and may lack a closing zero byte, so its length is passed along.
    logWarning("settings: key \"%.*s\" holds %s, asked for %s; using the default",
               static_cast<int>(key.size()), key.data(), settingsValueKind(found->second), typeName<T>());
    return defaultValue;
}

bool SettingsStore::getBoolForKey(std::string_view key, bool defaultValue) const {
    return valueForKey(key, defaultValue);
}

int SettingsStore::getIntegerForKey(std::string_view key, int defaultValue) const {
    return valueForKey(key, defaultValue);
}

std::string SettingsStore::getStringForKey(std::string_view key, const std::string& defaultValue) const {
    return valueForKey(key, defaultValue);
}

// Setting an equal value returns before _dirty is touched, so it causes no write. A value of
// another kind replaces the old one and counts as a change.
template <class T> void SettingsStore::set(std::string_view key, const T& value) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(key, value);
    } else if (T* held = std::get_if<T>(&found->second)) {
        if (*held == value) {
            return;
        }
        *held = value; // text keeps its storage: a changed count takes no heap memory
    } else {
        found->second = value;
    }
    _dirty = true;
}

void SettingsStore::setBoolForKey(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setIntegerForKey(std::string_view key, int value) { set(key, value); }
void SettingsStore::setStringForKey(std::string_view key, const std::string& value) { set(key, value); }

// With a background writer, true means that the text was handed over, not that it is on disk;
// waitForWrites() tells how it ended.
bool SettingsStore::flush() {
    // Comes before the _dirty check because a background write that failed since the last call
    // sets _dirty again, and this flush then retries it even if no value changed.
    reportWrites();
    if (!_dirty) {
        return true;
    }
    if (_folder.empty() || !_writer) {
        logError("settings: no folder opened; %zu values kept in memory only", _values.size());
        return false;
    }
    if (_savingState == SavingState::NOT_SAVING) {
        return false;
    }
    writeSettingsFile(_values, _flushText);
    // Cleared before the write is reported: reportWrites() sets it again on failure, and clearing
    // it afterwards would lose that retry.
    _dirty = false;
    _writer->write(_flushText);
    if (_writer->writesOnThread()) {
        return true;
    }
    // The write was made within write() itself, so its outcome can be collected at once.
    reportWrites();
    return _savingState == SavingState::SAVING;
}

// Before open() this only stores the choice for the writer made there. Later, a change of mode
// waits for the old writer and collects its outcomes before replacing it, or they would be lost
// with it.
void SettingsStore::writeInBackground(bool background) {
    _inBackground = background;
    if (_writer && _writer->writesOnThread() != background) {
        waitForWrites();
        _writer = std::make_unique<BackgroundFileWriter>(_file, background, EXPECTED_FILE_BYTES);
    }
}

// Every write holds the whole file, so the last outcome alone decides the state. With one failure
// followed by one success, the failure is logged, but the state ends as SAVING and nothing is
// marked for a retry.
void SettingsStore::reportWrites() {
    if (!_writer) {
        return;
    }
    const BackgroundFileWriter::Outcomes outcomes = _writer->collect();
    _writesMade += static_cast<std::uint64_t>(outcomes.written);
    if (outcomes.failed == 1) {
        logError("settings: flush failed, values kept in memory: %s", outcomes.lastFailure.c_str());
    } else if (outcomes.failed > 1) {
        logError("settings: %d flushes failed, values kept in memory; the last: %s", outcomes.failed,
                 outcomes.lastFailure.c_str());
    }
    // With no finished write there is nothing to judge, and a late outcome must not turn
    // NOT_SAVING back into SAVING.
    if (outcomes.written + outcomes.failed == 0 || _savingState == SavingState::NOT_SAVING) {
        return;
    }
    if (!outcomes.lastSucceeded) {
        // The next flush writes the whole file again.
        _dirty = true;
        _savingState = SavingState::FAILING;
        return;
    }
    if (_savingState == SavingState::FAILING) {
        logInfo("settings: saving works again: %s", _file.path.c_str());
    }
    _savingState = SavingState::SAVING;
    // Called last, when the state is up to date, and once per collection however many writes it
    // covers.
    if (_flushObserver) {
        _flushObserver();
    }
}

bool SettingsStore::waitForWrites() {
    if (_writer) {
        _writer->wait();
        reportWrites();
    }
    // NOT_SAVING gives true as well: it means that no write is failing, not that the values were
    // saved.
    return _savingState != SavingState::FAILING;
}

std::optional<std::string> SettingsStore::getFolderSetting(const std::string& name) const {
    return _folderSettings.get(name);
}

std::vector<std::string> SettingsStore::getEveryFolderSetting(const std::string& name) const {
    return _folderSettings.getEvery(name);
}

} // namespace eng
