// The browser's bake (asset_baker --target web): every picture is WebP with the desktop bake's pixels
// (exactly, or near them for the photo-like backgrounds), and its page plan names exactly the files
// the page fetches after its first frame, with the sizes their pictures have. The bake takes the WebP
// encoder's lowest lossless effort: every effort keeps the same pixels, and the highest, the web build's,
// takes twenty times as long.
#include "tests/tools/baker/BakedAssets.h"
#include "tools/baker/Bake.h"
#include "tools/baker/output/WebPicture.h"
#include "tools/baker/RunDigest.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class WebBakeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = fs::temp_directory_path() / ("tavoline-web-bake-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        const std::string command =
            std::string("\"") + TAVOLINE_ASSET_BAKER + "\" --target web --web-effort " +
            std::to_string(baker::QUICKEST_WEB_EFFORT) + " \"" + folder.string() + "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    // Every picture file the game reads, with whether the page may fetch it later.
    static std::map<std::string, baker::LoadStage> pictureFiles() {
        std::map<std::string, baker::LoadStage> files;
        for (const baker::ManifestEntry& entry : baked::manifest()) {
            if (baker::isPictureKind(entry.kind) && baker::isFileKind(entry.kind)) {
                files.emplace(entry.name, entry.stage);
            }
        }
        for (const baker::AtlasSheet& sheet : baker::atlasSheets()) {
            files.emplace(sheet.picture, sheet.pictureStage);
        }
        return files;
    }

    static inline fs::path folder;
};

// The largest difference in any channel of any pixel, and the mean one.
struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference difference(SDL_Surface* a, SDL_Surface* b) {
    Difference found;
    long long sum = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const std::uint32_t p = baked::pixelAt(a, x, y);
            const std::uint32_t q = baked::pixelAt(b, x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const int d =
                    std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff));
                found.largest = std::max(found.largest, d);
                sum += d;
            }
        }
    }
    found.mean = static_cast<double>(sum) / (4.0 * a->w * a->h);
    return found;
}

TEST_F(WebBakeTest, EveryPictureIsWebPWithTheDesktopPixels) {
    for (const auto& [name, stage] : pictureFiles()) {
        SCOPED_TRACE(name);
        const std::string bytes = baked::readFile(folder / name);
        ASSERT_GT(bytes.size(), 12u);
        EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(8, 4), "RIFFWEBP");
        const baked::Surface web = baked::loadPicture(folder / name);
        const baked::Surface desktop = baked::loadPicture(baked::assetsFolder() / name);
        ASSERT_TRUE(web && desktop);
        ASSERT_EQ(web->w, desktop->w);
        ASSERT_EQ(web->h, desktop->h);
        const Difference found = difference(web.get(), desktop.get());
        if (baker::webPictureKind(name) == baker::WebPictureKind::Exact) {
            EXPECT_EQ(found.largest, 0) << "lossless";
        } else {
            // Against the desktop's own lossy JPEG: as near as the browser test's pixel tolerance asks.
            EXPECT_LT(found.mean, 3.0);
        }
    }
}

TEST_F(WebBakeTest, ThePagePlanNamesTheLaterFilesWithTheirSizesAndTheIcons) {
    const nlohmann::json plan = nlohmann::json::parse(baked::readFile(folder / baker::PAGE_PLAN));
    std::set<std::string> later;
    for (const nlohmann::json& file : plan.at("later")) {
        const std::string name = file.at("name");
        SCOPED_TRACE(name);
        later.insert(name);
        if (file.contains("width")) {
            const baked::Surface picture = baked::loadPicture(folder / name);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(file.at("width"), picture->w);
            EXPECT_EQ(file.at("height"), picture->h);
        } else {
            EXPECT_TRUE(fs::is_regular_file(folder / name));
        }
    }
    std::set<std::string> expected;
    for (const auto& [name, stage] : pictureFiles()) {
        if (stage == baker::LoadStage::Later) {
            expected.insert(name);
        }
    }
    for (const baker::ManifestEntry& entry : baked::manifest()) {
        if (entry.kind == baker::AssetKind::Sound && entry.stage == baker::LoadStage::Later) {
            expected.insert(entry.name);
        }
    }
    EXPECT_EQ(later, expected);
    EXPECT_TRUE(later.count("boss.png") && later.count("music/sound_bggame.mp3"))
        << "the bosses and the music";
    EXPECT_FALSE(later.count("hero.png") || later.count("sprite.png"))
        << "a first run's own sheets come first";

    std::vector<std::string> icons;
    for (const int size : baker::pageIconSizes()) {
        SCOPED_TRACE(size);
        icons.push_back(baker::pageIconName(size));
        const baked::Surface icon = baked::loadPicture(folder / baker::pageIconName(size));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->w, size);
        EXPECT_EQ(icon->h, size);
        EXPECT_EQ(baked::readFile(folder / baker::pageIconName(size)).substr(1, 3), "PNG");
    }
    icons.push_back(baker::MASKABLE_PAGE_ICON);
    const baked::Surface maskable = baked::loadPicture(folder / baker::MASKABLE_PAGE_ICON);
    ASSERT_NE(maskable, nullptr);
    EXPECT_EQ(maskable->w, baker::MASKABLE_PAGE_ICON_SIZE);
    EXPECT_EQ(plan.at("page").get<std::vector<std::string>>(), icons);
    EXPECT_FALSE(fs::exists(folder / baker::contactSheetName(0))) << "no contact sheets in a page";
}

} // namespace

namespace {

// The browser plays the desktop's replays: what decides a run is baked the same for both.
TEST_F(WebBakeTest, TheRunDigestIsTheDesktopBakes) {
    const std::string digest = baked::readFile(folder / baker::RunDigest::FILE_NAME);
    EXPECT_EQ(digest.size(), 17u);
    EXPECT_EQ(digest, baked::readFile(fs::path(TAVOLINE_BAKED_ASSETS_DIR) / baker::RunDigest::FILE_NAME));
}

} // namespace
