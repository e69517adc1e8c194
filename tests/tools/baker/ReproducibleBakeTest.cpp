// A bake writes the same files with the same bytes as the build's bake: no timestamps, fixed stream
// serials, no tags that carry the date, and no thread order showing through. And whichever encoding the
// build stores its pictures in, they hold the pixels of the standard encoding's PNG and JPEG files, which
// the engine's own decoders read as SDL_image does.
#include "engine/backends/SdlImageLoader.h"
#include "tests/tools/baker/BakedAssets.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads a whole folder into memory, keyed by each file's path relative to that folder with forward
// slashes, so the maps of two bakes in different places can be compared key by key.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).generic_string()] = baked::readFile(entry.path());
        }
    }
    return files;
}

class ReproducibleBakeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders; a folder left under the same id by an earlier run is cleared before use.
        _root = new fs::path(fs::temp_directory_path() / ("tavoline-bake-" + std::to_string(::getpid())));
        fs::remove_all(*_root);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*_root);
        delete _root;
    }

    // Runs the baker as a separate process and waits for it. A non-zero exit is recorded as a
    // failure, but the path is still returned, so the caller goes on with whatever was written.
    static fs::path bakeInto(const std::string& name, const std::string& pictures) {
        const fs::path folder = *_root / name;
        const std::string command = std::string("\"") + TAVOLINE_ASSET_BAKER + "\" --pictures " + pictures +
                                    " \"" + folder.string() + "\" > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return folder;
    }

    static inline fs::path* _root = nullptr;
};

TEST_F(ReproducibleBakeTest, ASecondBakeWritesTheSameBytes) {
    const std::map<std::string, std::string> built = filesUnder(baked::assetsFolder());
    // The build's own encoding is passed here, since another one could change the pictures' bytes.
    const std::map<std::string, std::string> again = filesUnder(bakeInto("again", TAVOLINE_PICTURE_ENCODING));
    // Two empty folders would otherwise count as equal.
    ASSERT_FALSE(built.empty());
    // With equal counts, finding each built name in the second bake proves that neither has an
    // extra file.
    ASSERT_EQ(built.size(), again.size());
    for (const auto& [name, bytes] : built) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(again.count(name));
        // Comparing inside EXPECT_TRUE keeps a failure from printing both files' contents.
        EXPECT_TRUE(bytes == again.at(name)) << "differs between the two bakes";
    }
}

TEST_F(ReproducibleBakeTest, ThePicturesHoldWhatTheirStandardFilesDecodeTo) {
    const fs::path standardFolder = bakeInto("standard", "standard");
    const std::map<std::string, std::string> built = filesUnder(baked::assetsFolder());
    const std::map<std::string, std::string> standard = filesUnder(standardFolder);
    ASSERT_EQ(built.size(), standard.size());
    const eng::SdlImageLoader engine;
    int pictures = 0;
    for (const auto& [name, bytes] : standard) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(built.count(name));
        // A standard picture is a PNG or a JPEG, whatever its name ("comm/exit.dravk").
        if (!engine.probe(bytes)) {
            EXPECT_TRUE(bytes == built.at(name)) << "only pictures differ between the encodings";
            continue;
        }
        const baked::Surface expected = baked::loadPicture(standardFolder / name);
        const baked::Surface stored = baked::loadPicture(baked::assetsFolder() / name);
        const std::optional<eng::Image> decoded = engine.decode(bytes);
        ASSERT_TRUE(expected && stored && decoded);
        // The row loop takes its bounds from the expected picture, so a size mismatch has to end
        // the test before any row is read.
        ASSERT_EQ(std::make_pair(stored->w, stored->h), std::make_pair(expected->w, expected->h));
        ASSERT_EQ(std::make_pair(decoded->width, decoded->height), std::make_pair(expected->w, expected->h));
        // Surface rows start a pitch apart and may end in padding, so only the pixels' bytes are
        // compared: a row 3 pixels wide compares 12 bytes even if the pitch is 16. The engine's
        // rows follow each other without gaps.
        const std::size_t rowBytes = static_cast<std::size_t>(expected->w) * 4;
        int storedRowsDiffering = 0;
        int decodedRowsDiffering = 0;
        for (int y = 0; y < expected->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch;
            // Counting rows gives one failure per picture instead of one per differing row.
            storedRowsDiffering +=
                std::memcmp(static_cast<const std::uint8_t*>(stored->pixels) + y * stored->pitch, row,
                            rowBytes) != 0;
            decodedRowsDiffering += std::memcmp(decoded->rgba.data() + y * rowBytes, row, rowBytes) != 0;
        }
        EXPECT_EQ(storedRowsDiffering, 0) << "the build's picture is not its standard file's";
        EXPECT_EQ(decodedRowsDiffering, 0) << "the engine reads the standard file otherwise than SDL_image";
        ++pictures;
    }
    // Guards against a probe that recognises too few files, which would leave the pixel checks
    // above hardly run.
    EXPECT_GT(pictures, 100);
}

} // namespace
