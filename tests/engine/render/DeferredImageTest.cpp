// Pictures decoded ahead on the worker threads by the desktop's decoders, as the textures of a start are:
// each arrives whole and as its file holds it, whether a worker decoded it or the caller did.

#include "engine/render/DeferredImage.h"

#include "engine/backends/SdlImageLoader.h"
#include "tests/support/StandInPictures.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(DeferredImageTest, PicturesDecodedAheadOnTheWorkersArriveWhole) {
    testsupport::TemporaryFolder folder;
    const auto loader = std::make_shared<eng::SdlImageLoader>();
    constexpr int PICTURES = 24;
    std::vector<std::unique_ptr<eng::DeferredImage>> images;
    for (int i = 0; i < PICTURES; ++i) {
        const eng::Image picture =
            testsupport::solidPicture(40 + i, 30 + 2 * i, {static_cast<std::uint8_t>(i * 10), 20, 30, 255});
        const std::string path = folder.file(std::to_string(i) + ".png");
        ASSERT_TRUE(eng::savePng(picture, path));
        std::string bytes = folder.read(std::to_string(i) + ".png");
        const std::optional<eng::PictureSize> size = loader->probe(bytes);
        ASSERT_TRUE(size);
        images.push_back(
            std::make_unique<eng::DeferredImage>(std::to_string(i), std::move(bytes), *size, loader));
    }
    for (const auto& image : images) {
        image->decodeAhead();
    }
    // Asked for in the opposite order: the last ones may not have been taken by a worker yet.
    for (int i = PICTURES - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        const eng::Image& pixels = images[i]->pixels();
        ASSERT_EQ(pixels.width, 40 + i);
        ASSERT_EQ(pixels.height, 30 + 2 * i);
        EXPECT_EQ(pixels.pixelAt(pixels.width - 1, pixels.height - 1),
                  (eng::Color4B{static_cast<std::uint8_t>(i * 10), 20, 30, 255}));
    }
    // Dropped and asked for again, a picture is decoded again.
    images[0]->drop();
    EXPECT_EQ(images[0]->pixels().width, 40);
}

} // namespace
