#include "engine/services/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

namespace {

namespace fs = std::filesystem;

template <class T> const char* typeName();
template <> const char* typeName<bool>() { return "a boolean"; }
template <> const char* typeName<int>() { return "an integer"; }
template <> const char* typeName<std::string>() { return "text"; }

// The first "<file>.broken-N" that does not exist yet, so that earlier broken files are all kept.
std::string unusedBrokenName(const std::string& path) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::string candidate = path + ".broken-" + std::to_string(number);
        if (!fs::exists(candidate, ignored)) {
            return candidate;
        }
    }
}

} // namespace

SettingsStore& SettingsStore::getInstance() {
    static SettingsStore instance;
    return instance;
}

bool SettingsStore::open(const std::string& folder) {
    purge();
    _folder = folder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        logError("settings: cannot create folder %s: %s", folder.c_str(), error.message().c_str());
        return false;
    }
    load();
    _folderSettings.load((fs::path(folder) / FOLDER_SETTINGS_NAME).string());
    return true;
}

void SettingsStore::purge() {
    _folder.clear();
    _values.clear();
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
    std::error_code error;
    if (!fs::exists(path, error)) {
        return;
    }
    _foundFile = true;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        // What cannot be read cannot be copied either; it goes aside whole so no flush replaces it.
        moveAside(path, "cannot be read");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    _loadedBytes = text.str();
    SettingsFileContent content = readSettingsFile(*_loadedBytes);
    _values = std::move(content.values);
    if (content.problems.empty()) {
        return;
    }
    const std::string copy = keepLoadedCopy();
    for (const std::string& problem : content.problems) {
        logError("settings: %s: %s (the file as it was is kept as %s)", path.c_str(), problem.c_str(),
                 copy.empty() ? "nothing" : copy.c_str());
    }
    // The next flush writes what could be read, so the damage is reported once.
    _dirty = true;
}

std::string SettingsStore::keepLoadedCopy() {
    if (!_keptCopy.empty() || !_loadedBytes) {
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

const SettingsValue* SettingsStore::findValue(const std::string& key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

template <class T> T SettingsStore::valueForKey(const std::string& key, const T& defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end()) {
        return defaultValue;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    logWarning("settings: key \"%s\" holds %s, asked for %s; using the default", key.c_str(),
               settingsValueKind(found->second), typeName<T>());
    return defaultValue;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return valueForKey(key, defaultValue);
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    return valueForKey(key, defaultValue);
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return valueForKey(key, defaultValue);
}

void SettingsStore::set(const std::string& key, SettingsValue value) {
    auto found = _values.find(key);
    if (found != _values.end() && found->second == value) {
        return;
    }
    _values.insert_or_assign(key, std::move(value));
    _dirty = true;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void SettingsStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

bool SettingsStore::flush() {
    if (!_dirty) {
        return true;
    }
    if (_folder.empty()) {
        logError("settings: no folder opened; %zu values kept in memory only", _values.size());
        return false;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    std::string whyFailed;
    std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!replaceFileAtomically(getFilePath(), text, whyFailed)) {
        logError("settings: flush failed, values kept in memory: %s", whyFailed.c_str());
        return false;
    }
    _dirty = false;
    if (_flushObserver) {
        _flushObserver();
    }
    return true;
}

std::optional<std::string> SettingsStore::getFolderSetting(const std::string& name) const {
    return _folderSettings.get(name);
}

} // namespace eng
