/*
 * Keeps replay files in one folder and pairs them with score-list rows by file name alone: no
 * index is stored, so stage(), filesFor() and prune() each read the folder anew through list(). A
 * new replay passes through stage(), then keep() with the name stage() gave, then prune() with the
 * entries as they stand after the score was entered. keep() has to come before prune(), because
 * filesFor() passes over staged files and prune() deletes what filesFor() did not match. With
 * _writes false, stage(), keep() and prune() do nothing, while list(), filesFor() and read() still
 * work.
 */
#include "data/ReplayShelf.h"

#include "data/ReplayFile.h"
#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// The inverse of parse(): a name built here has to parse back to the same entry and number, or
// list() would not find the file again.
std::string nameOf(const std::string& entry, int number) {
    return entry + "-" + std::to_string(number) + ReplayShelf::EXTENSION;
}

// "ENTRY-N.replay" (or its staged ".part"): the entry and N; nothing for any other name.
std::optional<std::pair<std::string, int>> parse(std::string_view name) {
    if (!name.ends_with(ReplayShelf::EXTENSION)) {
        return std::nullopt;
    }
    name.remove_suffix(std::string_view(ReplayShelf::EXTENSION).size());
    // The last dash separates the number, so an entry may itself contain dashes.
    // "1520_2024_06_11-1" gives the entry "1520_2024_06_11" and 1; a name that starts with its
    // only dash has no entry and is refused.
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || dash == 0) {
        return std::nullopt;
    }
    int number = 0;
    const std::string_view digits = name.substr(dash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number has to use up all the remaining characters: "-1x", "-0", a bare dash and a number
    // too large for int are refused, and prune() then leaves such files alone.
    if (error != std::errc() || end != digits.data() + digits.size() || number <= 0) {
        return std::nullopt;
    }
    return std::pair(std::string(name.substr(0, dash)), number);
}

} // namespace

// An empty data folder has to stay empty here. Joined with FOLDER it would become the relative
// path "replays", in whatever the working directory is.
ReplayShelf::ReplayShelf(std::string dataFolder, bool writes)
    : _folder(dataFolder.empty() ? std::string() : (fs::path(dataFolder) / FOLDER).string()),
      _writes(writes) {}

ReplayShelf ReplayShelf::besideSavedData() {
    const eng::SettingsStore& store = eng::SettingsStore::getInstance();
    const std::string settingsFile = store.getFilePath();
    return ReplayShelf(settingsFile.empty() ? std::string() : fs::path(settingsFile).parent_path().string(),
                       store.savingState() != eng::SavingState::NOT_SAVING);
}

std::string ReplayShelf::pathOf(const std::string& name) const { return (fs::path(_folder) / name).string(); }

std::vector<ReplayShelf::Shelved> ReplayShelf::list() const {
    std::vector<Shelved> found;
    std::error_code error;
    // A missing folder is an ordinary case, since stage() creates it with the first replay; it
    // reads as an empty shelf, without a log line.
    if (_folder.empty() || !fs::is_directory(_folder, error)) {
        return found;
    }
    for (const fs::directory_entry& file : fs::directory_iterator(_folder, error)) {
        std::string name = file.path().filename().string();
        const bool staged = name.ends_with(STAGED_EXTENSION);
        const std::string kept =
            staged ? name.substr(0, name.size() - std::string_view(STAGED_EXTENSION).size()) : name;
        if (const auto parsed = parse(kept)) {
            // The name goes in as it is on disk, with ".part" for a staged file, so that prune()
            // can remove the file by it. Moving it is fine, as `kept` and the parsed entry are
            // copies.
            found.push_back({parsed->first, parsed->second, std::move(name), staged});
        }
    }
    // Sorts by number and not by name: as text "-10" would come before "-9", and filesFor() relies
    // on each entry's files running from oldest to newest.
    std::sort(found.begin(), found.end(), [](const Shelved& a, const Shelved& b) {
        return std::tie(a.entry, a.number) < std::tie(b.entry, b.number);
    });
    return found;
}

std::string ReplayShelf::stage(const std::string& entry, std::string_view bytes) const {
    if (_folder.empty() || !_writes) {
        return "";
    }
    // One past the highest number of this entry, staged files included, so gaps are not filled:
    // with 2 and 5 on the shelf the new file gets 6. A lower number would place the new replay
    // before older ones and hand it to the wrong row.
    int number = 1;
    for (const Shelved& shelved : list()) {
        if (shelved.entry == entry) {
            number = std::max(number, shelved.number + 1);
        }
    }
    std::error_code error;
    fs::create_directories(_folder, error);
    const std::string name = nameOf(entry, number);
    std::string whyFailed;
    // When the folder could not be created the write is not tried, and the message below comes
    // from `error`; otherwise it comes from `whyFailed`.
    if (error || !eng::replaceFileAtomically(pathOf(name) + STAGED_EXTENSION, bytes, whyFailed)) {
        eng::logError("replays: cannot write %s: %s; the row keeps no replay", pathOf(name).c_str(),
                      error ? error.message().c_str() : whyFailed.c_str());
        return "";
    }
    return name;
}

void ReplayShelf::keep(const std::string& name) const {
    if (!_writes) {
        return;
    }
    std::error_code error;
    fs::rename(pathOf(name) + STAGED_EXTENSION, pathOf(name), error);
    if (error) {
        eng::logError("replays: cannot keep %s: %s; the row keeps no replay", pathOf(name).c_str(),
                      error.message().c_str());
    }
}

std::vector<std::string> ReplayShelf::filesFor(const std::vector<std::string>& entries) const {
    std::map<std::string, std::vector<std::string>> kept;
    for (const Shelved& shelved : list()) {
        if (!shelved.staged) {
            kept[shelved.entry].push_back(shelved.name);
        }
    }
    std::map<std::string, std::size_t> rowsOf;
    for (const std::string& entry : entries) {
        ++rowsOf[entry];
    }
    // The k rows of an entry take its k newest files, oldest row to oldest of those.
    std::map<std::string, std::size_t> seen;
    std::vector<std::string> files;
    for (const std::string& entry : entries) {
        const std::vector<std::string>& names = kept[entry];
        const std::size_t rows = rowsOf[entry];
        const std::size_t row = seen[entry]++;
        const std::size_t withoutFile = rows > names.size() ? rows - names.size() : 0;
        // With 3 rows and the files 4 and 5, one row goes without: row 0 gets nothing, row 1 gets
        // names[0] and row 2 names[1]. With 2 rows and 3 files the rows get names[1] and names[2],
        // and the oldest file is left for prune(). Rows without a file are sorted out first, so
        // the index stays in range.
        files.push_back(row < withoutFile ? "" : names[names.size() - rows + row]);
    }
    return files;
}

void ReplayShelf::prune(const std::vector<std::string>& entries) const {
    if (!_writes) {
        return;
    }
    const std::vector<std::string> matched = filesFor(entries);
    for (const Shelved& shelved : list()) {
        // The empty names of rows without a replay match nothing here, because list() returns no
        // empty name. A file that cannot be removed is logged and the loop goes on; it is tried
        // again at the next prune().
        if (std::find(matched.begin(), matched.end(), shelved.name) != matched.end()) {
            continue;
        }
        std::error_code error;
        fs::remove(pathOf(shelved.name), error);
        if (error) {
            eng::logWarning("replays: cannot remove %s: %s", pathOf(shelved.name).c_str(),
                            error.message().c_str());
        }
    }
}

std::optional<std::string> ReplayShelf::read(const std::string& name) const {
    std::string why;
    std::optional<std::string> bytes = ReplayFile::load(pathOf(name), why);
    if (!bytes) {
        eng::logWarning("replays: %s %s", pathOf(name).c_str(), why.c_str());
    }
    return bytes;
}
