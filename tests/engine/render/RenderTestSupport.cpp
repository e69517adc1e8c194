#include "tests/engine/render/RenderTestSupport.h"

#include "engine/backends/SdlImageLoader.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <cstdlib>
#include <fstream>

namespace eng::test {

namespace {
std::vector<std::string>& captured() {
    static std::vector<std::string> lines;
    return lines;
}

void captureLine(LogLevel, const char* line) {
    captured().emplace_back(line);
}
} // namespace

Image makeImage(int width, int height, const std::function<Color4B(int x, int y)>& pixel) {
    Image image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = pixel(x, y);
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return image;
}

Image solidImage(int width, int height, Color4B color) {
    return makeImage(width, height, [color](int, int) { return color; });
}

void RenderTest::SetUp() {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "render-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    FileUtils::setAssetsRoot(_folder.string());
    SdlImageLoader::install();
    clearLog();
    setLogSink(captureLine);
}

void RenderTest::TearDown() {
    setLogSink(nullptr);
    EngineTest::TearDown();
    SpriteFrameCache::purge();
    TextureCache::purge();
    std::filesystem::remove_all(_folder);
}

void RenderTest::writeAsset(const std::string& name, const std::string& contents) const {
    const std::filesystem::path path = _folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

void RenderTest::writePng(const std::string& name, const Image& image) const {
    std::filesystem::create_directories((_folder / name).parent_path());
    ASSERT_TRUE(savePng(image, (_folder / name).string()));
}

const std::vector<std::string>& RenderTest::logLines() {
    return captured();
}

void RenderTest::clearLog() {
    captured().clear();
}

} // namespace eng::test
