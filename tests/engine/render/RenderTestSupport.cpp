/*
 * Builds pictures in memory, writes fixtures under the case's temporary folder and points the
 * engine's asset lookup at that folder. The caches are shared between cases, so each tear-down
 * empties them.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include "engine/backends/SdlImageLoader.h"
#include "engine/core/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <fstream>

namespace eng::test {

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
    FileUtils::setAssetsRoot(_folder.path());
    SdlImageLoader::install();
}

void RenderTest::TearDown() {
    EngineTest::TearDown();
    // Frames refer to textures, so their cache is emptied first and the textures' last.
    SpriteFrameCache::purge();
    TextureCache::purge();
}

void RenderTest::writeAsset(const std::string& name, const std::string& contents) const {
    const std::filesystem::path path = assetsFolder() / name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << contents;
}

void RenderTest::writePng(const std::string& name, const Image& image) const {
    const std::filesystem::path path = assetsFolder() / name;
    std::filesystem::create_directories(path.parent_path());
    // A failure here ends this function, not the test that called it.
    ASSERT_TRUE(savePng(image, path.string()));
}

} // namespace eng::test
