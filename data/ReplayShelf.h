#pragma once
// The replays of the rank list's rows: one file each in "replays/" beside the saved data, named after the
// row's entry and a number, "replays/1520_2024_06_11-1.replay". Rows with the same entry (one score twice
// on a day) stand in the list in the order they came; their files take increasing numbers in that order,
// and a full list drops its oldest row of an entry first, so the newest rows of an entry go with its
// newest files. A row without a file (an old save, or a row a build without replays entered) is a row
// without a replay.
//
// A new replay is written before the score list that holds its row is saved, as a staged file (".part")
// that no row reads, and made the row's after the save: whatever stops the game in between leaves the
// row without a replay, never with another run's. Files no row matches (the replays of rows that dropped
// off, a staged file left behind) go when the next score is entered. Other files in the folder are left
// alone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ReplayShelf {
public:
    static constexpr const char* FOLDER = "replays";
    static constexpr const char* EXTENSION = ".replay";
    static constexpr const char* STAGED_EXTENSION = ".part";

    // The shelf in `dataFolder`; an empty folder keeps nothing. A shelf that may not write (a copy of the
    // game that plays without saving) reads what is there and changes nothing.
    explicit ReplayShelf(std::string dataFolder, bool writes = true);
    // The shelf beside the settings store's file (eng::SettingsStore), writing while the store saves; none
    // while the store has no folder.
    static ReplayShelf besideSavedData();

    // Writes the run entered as `entry` as a staged file. Its name once kept, or empty (logged) when it
    // could not be written.
    std::string stage(const std::string& entry, std::string_view bytes) const;
    // The staged file becomes its row's.
    void keep(const std::string& name) const;
    // Removes the files no row of `entries` (the score list's, in stored order) matches.
    void prune(const std::vector<std::string>& entries) const;
    // For each row of `entries`, the name of its replay's file, or empty.
    std::vector<std::string> filesFor(const std::vector<std::string>& entries) const;
    // The file's bytes; nothing (logged) when it cannot be read.
    std::optional<std::string> read(const std::string& name) const;
    // Where the file is (for log lines).
    std::string pathOf(const std::string& name) const;

private:
    struct Shelved {
        std::string entry;
        int number = 0;
        std::string name;
        bool staged = false;
    };
    std::vector<Shelved> list() const;

    std::string _folder;
    bool _writes;
};
