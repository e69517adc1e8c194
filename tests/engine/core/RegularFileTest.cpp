/*
 * Checks what readRegularFile makes of whatever stands at a path: its outcome, the bytes it read
 * and the reason it gives for refusing. A table of cases puts a file, link, FIFO, device or folder
 * at the same name in a temporary folder, then reads it with a small limit. A separate test takes
 * the read permission away, since its result depends on the user running it.
 */
#include "engine/core/RegularFile.h"

#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using eng::RegularFileRead;
using Outcome = RegularFileRead::Outcome;

TEST(RegularFileTest, ReadsOnlyRegularFilesWithinTheLimitAndSaysWhyNot) {
    // The expected message spells this number out as "16 bytes", so the two must change together.
    constexpr std::size_t LIMIT = 16;
    struct Case {
        std::string name;
        // Puts something at the path.
        std::function<void(const testsupport::TemporaryFolder&, const std::string& path)> make;
        // Bytes are expected only with READ. The reason stays empty for READ and for MISSING, so
        // an absent file is told apart by its outcome alone.
        Outcome outcome;
        std::string bytes;
        std::string why;
    };
    const Case cases[] = {
        {"a regular file", [](auto& folder, auto&) { folder.write("file", "settings"); }, Outcome::READ,
         "settings", ""},
        {"exactly the limit", [](auto& folder, auto&) { folder.write("file", std::string(LIMIT, 'x')); },
         Outcome::READ, std::string(LIMIT, 'x'), ""},
        {"an empty file", [](auto& folder, auto&) { folder.write("file", ""); }, Outcome::READ, "", ""},
        {"nothing", [](auto&, auto&) {}, Outcome::MISSING, "", ""},
        {"a link to nothing", [](auto& folder, auto& path) { fs::create_symlink(folder.file("gone"), path); },
         Outcome::MISSING, "", ""},
        {"one byte too many", [](auto& folder, auto&) { folder.write("file", std::string(LIMIT + 1, 'x')); },
         Outcome::TOO_LARGE, "", "holds more than 16 bytes"},
        // Opened without waiting for a writer, which would never come.
        {"a FIFO", [](auto&, auto& path) { ::mkfifo(path.c_str(), 0600); }, Outcome::NOT_REGULAR, "",
         "is a FIFO"},
        // Read to its end it never ends.
        {"a link to /dev/zero", [](auto&, auto& path) { fs::create_symlink("/dev/zero", path); },
         Outcome::NOT_REGULAR, "", "is a device"},
        {"a folder", [](auto&, auto& path) { fs::create_directory(path); }, Outcome::NOT_REGULAR, "",
         "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the path free: mkfifo and create_symlink fail on a name
        // already taken, and the case "nothing" needs it empty.
        testsupport::TemporaryFolder folder;
        const std::string path = folder.file("file");
        c.make(folder, path);
        const RegularFileRead read = eng::readRegularFile(path, LIMIT);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.why, c.why);
    }
}

TEST(RegularFileTest, AFileThatCannotBeOpenedSaysWhy) {
    testsupport::TemporaryFolder folder;
    // Written before its mode becomes 0, which would keep an ordinary user from opening it for
    // writing too.
    folder.write("file", "settings");
    ::chmod(folder.file("file").c_str(), 0);
    const RegularFileRead read = eng::readRegularFile(folder.file("file"), 16);
    if (read.outcome == Outcome::READ) {
        GTEST_SKIP() << "this user (root) reads through the mode bits";
    }
    EXPECT_EQ(read.outcome, Outcome::UNREADABLE);
    // The part after the colon is the system's own text for EACCES.
    EXPECT_EQ(read.why, "cannot be read: Permission denied");
}

} // namespace
