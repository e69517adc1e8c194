// Two bakes write the same files with the same bytes: no timestamps, fixed stream serials, no tags
// that carry the date, and no thread order showing through.
#include "tests/tools/baker/BakedAssets.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Keys are relative to the bake's own folder, so first/a.png and second/a.png both
            // become a.png and can be matched.
            files[fs::relative(entry.path(), folder).generic_string()] = baked::readFile(entry.path());
        }
    }
    return files;
}

fs::path bakeInto(const fs::path& folder) {
    const std::string command =
        std::string("\"") + TAVOLINE_ASSET_BAKER + "\" \"" + folder.string() + "\" > /dev/null";
    // EXPECT, because a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder;
}

TEST(ReproducibleBakeTest, TwoBakesWriteTheSameBytes) {
    const fs::path root = fs::temp_directory_path() / ("tavoline-bake-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::map<std::string, std::string> first = filesUnder(bakeInto(root / "first"));
    const std::map<std::string, std::string> second = filesUnder(bakeInto(root / "second"));
    // Both trees are in memory by now, so the folder goes before the assertions, which may leave
    // the test early.
    fs::remove_all(root);

    ASSERT_FALSE(first.empty());
    // Equal counts, with each first name found in the second below, mean that neither bake has a
    // file the other lacks.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(second.count(name));
        // EXPECT_TRUE on the comparison keeps a failure from printing whole files, as EXPECT_EQ
        // would.
        EXPECT_TRUE(bytes == second.at(name)) << "differs between the two bakes";
    }
}

} // namespace
