// Pictures decoded ahead on the worker threads by the desktop's decoders, as the textures of a start are:
// each arrives whole and as its file holds it, whether a worker decoded it or the caller did. Where there
// are no workers (a browser), a slice at a time: the pixels are the same however far the slices got
// before someone asked for them.

#include "engine/render/DeferredImage.h"

#include "engine/backends/SdlImageLoader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StandInPictures.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string_view>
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

// A stand-in format: the file's bytes are its slices, one a byte; "x" marks a broken one. Every picture is
// 4 x 2, its colour the file's length.
class SlicingLoader : public eng::ImageLoader {
public:
    class Slices : public eng::SlicedDecode {
    public:
        explicit Slices(std::string_view bytes) : _bytes(bytes) {}
        bool decodeMore() override { return ++_decoded >= _bytes.size(); }
        std::optional<eng::Image> takePicture() override {
            return _bytes.find('x') == std::string_view::npos ? std::optional(picture(_bytes)) : std::nullopt;
        }

    private:
        std::string_view _bytes;
        std::size_t _decoded = 0;
    };

    static eng::Image picture(std::string_view bytes) {
        return testsupport::solidPicture(4, 2, {static_cast<std::uint8_t>(bytes.size()), 0, 0, 255});
    }
    std::optional<eng::Image> decode(std::string_view bytes) const override { return picture(bytes); }
    std::unique_ptr<eng::SlicedDecode> decodeInSlices(std::string_view bytes) const override {
        return slices ? std::make_unique<Slices>(bytes) : nullptr;
    }
    bool slices = true;
};

TEST(DeferredImageTest, APictureDecodedInSlicesIsWholeOnceTheyAreDoneOrWhenAskedForMidway) {
    const auto loader = std::make_shared<SlicingLoader>();
    const eng::Color4B expected{5, 0, 0, 255};
    for (int slicesFirst : {0, 2, 5, 7}) {
        SCOPED_TRACE(slicesFirst);
        eng::DeferredImage image("five.png", "abcde", {4, 2}, loader);
        for (int i = 0; i < slicesFirst; ++i) {
            EXPECT_EQ(image.decodeSlice(), i >= 4) << "slice " << i;
        }
        EXPECT_EQ(image.pixels().pixelAt(3, 1), expected);
        EXPECT_TRUE(image.decodeSlice());
    }
    loader->slices = false;
    eng::DeferredImage whole("five.png", "abcde", {4, 2}, loader);
    EXPECT_TRUE(whole.decodeSlice()) << "a file the loader cannot slice decodes whole at once";
    EXPECT_EQ(whole.pixels().pixelAt(3, 1), expected);
}

TEST(DeferredImageTest, ABrokenPictureDecodedInSlicesIsEmptyAndNamedOnce) {
    testsupport::LogCapture log;
    eng::DeferredImage image("broken.png", "abxd", {4, 2}, std::make_shared<SlicingLoader>());
    while (!image.decodeSlice()) {
    }
    EXPECT_TRUE(image.decodeSlice());
    EXPECT_TRUE(image.pixels().empty());
    ASSERT_EQ(log.problems().size(), 1u);
    EXPECT_NE(log.problems()[0].find("'broken.png'"), std::string::npos) << log.problems()[0];
}

} // namespace
