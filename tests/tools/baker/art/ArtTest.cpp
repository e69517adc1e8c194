/*
 * Checks the baker's drawn pictures by their pixels: sizes, transparency, seams between pictures
 * that meet on screen, and whether drawing is repeatable. The fixture draws the whole list of
 * names into one shared map before the first test, and the tests only read from it. Pixels are
 * RGBA bytes, row after row, so the helpers turn x and y into an offset of four bytes a pixel.
 * Frames of one animation are grouped by their file name with the number taken out.
 */
#include "tools/baker/art/Art.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every picture is drawn once for the whole suite: drawing them all takes a few seconds.
class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pictures = new std::map<std::string, art::Picture>;
        for (const std::string& name : art::pictureNames())
            (*pictures)[name] = art::drawPicture(name);
    }
    static void TearDownTestSuite() {
        delete pictures;
        pictures = nullptr;
    }
    // at() throws for a name that was not drawn, where operator[] would quietly add an empty
    // picture to the shared map.
    static const art::Picture& picture(const std::string& name) { return pictures->at(name); }

    // Owned by the suite: set before its first test and null again after its last, so picture()
    // works only in between.
    static std::map<std::string, art::Picture>* pictures;
};

std::map<std::string, art::Picture>* ArtTest::pictures = nullptr;

int alphaAt(const art::Picture& p, int x, int y) {
    // Alpha is the fourth byte of a pixel. In a picture 10 wide, pixel (2, 1) starts at (1 * 10 +
    // 2) * 4 = 48 and its alpha is byte 51.
    return p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                   static_cast<std::size_t>(x)) *
                      4 +
                  3];
}

// The name of an animation a frame belongs to: its name without the number before the extension.
std::string animationOf(const std::string& name) {
    // The name must have an extension, since both the digit scan and the last substr start from
    // the dot.
    const std::size_t dot = name.rfind('.');
    std::size_t end = dot;
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])))
        --end;
    // "supermanrun01.png" becomes "supermanrun.png". Only digits right before the dot go, and a
    // name without any comes back unchanged, so "background.jpg" and "background1.jpg" fall into
    // one group.
    return name.substr(0, end) + name.substr(dot);
}

TEST_F(ArtTest, NamesAreUniqueAndUnknownNamesDrawNothing) {
    const std::vector<std::string> names = art::pictureNames();
    // The set drops duplicates, so it is smaller than the list if any name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_GT(names.size(), 240u);
    const art::Picture none = art::drawPicture("no-such-picture.png");
    EXPECT_EQ(none.width, 0);
    EXPECT_TRUE(none.rgba.empty());
}

TEST_F(ArtTest, EveryPictureHasAPlausibleSizeAndCoverage) {
    // Full-screen pictures cover every pixel; glows and bubbles are see-through everywhere; everything
    // else is a figure on a transparent ground.
    const std::set<std::string> opaque = {"background.jpg",       "background1.jpg",
                                          "middlebackground.png", "ui/story/beach_bg.jpg",
                                          "ui/story/sea_bg.jpg",  "ui/story/bt_bg.png"};
    const std::set<std::string> translucent = {"sheld.png",  "water1.png",      "water2.png",
                                               "water3.png", "lightCircle.png", "princessLisghtCircle.png",
                                               "baidi.png",  "swordGas.png"};
    // Filled while the pictures are measured and read in a second pass, because a faint frame can
    // be judged only once its whole animation has been seen.
    std::set<std::string> solidAnimations;
    for (const auto& [name, p] : *pictures) {
        SCOPED_TRACE(name);
        // Fatal, like the buffer size below: the counts that follow mean nothing for an empty or
        // wrongly sized picture.
        ASSERT_GE(p.width, 8);
        ASSERT_GE(p.height, 8);
        EXPECT_LE(p.width, 2200);
        EXPECT_LE(p.height, 560);
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
        int clear = 0, solid = 0, seen = 0;
        // Starts at the first alpha byte and steps a pixel at a time. Alpha 0 counts as clear, 128
        // as seen only, and 250 or more as both seen and solid.
        for (std::size_t i = 3; i < p.rgba.size(); i += 4) {
            clear += p.rgba[i] == 0;
            solid += p.rgba[i] >= 250;
            seen += p.rgba[i] > 0;
        }
        if (opaque.count(name)) {
            EXPECT_EQ(clear, 0);
            EXPECT_EQ(solid, p.width * p.height);
        } else if (translucent.count(name)) {
            EXPECT_GT(clear, 0);
            // More than a fiftieth of the area must show: over 200 pixels of a 100 x 100 picture.
            EXPECT_GT(seen, p.width * p.height / 50);
        } else {
            EXPECT_GT(clear, 0);
            EXPECT_GT(seen, 0);
            // One solid pixel in one frame is enough to clear the whole animation in the pass
            // below.
            if (solid > 0)
                solidAnimations.insert(animationOf(name));
        }
    }
    // Effects fade out over their last frames, but every figure is solid in some frame.
    for (const auto& [name, p] : *pictures) {
        // The two listed sets never entered solidAnimations, so they are left out here too.
        if (!opaque.count(name) && !translucent.count(name)) {
            EXPECT_TRUE(solidAnimations.count(animationOf(name))) << name;
        }
    }
}

TEST_F(ArtTest, GroundStripsAreFixedSizeAndRepeatEvery790) {
    for (const std::string name : {"dimian1.png", "dimian2.png"}) {
        SCOPED_TRACE(name);
        const art::Picture& p = picture(name);
        ASSERT_EQ(p.width, 1280);
        ASSERT_EQ(p.height, 150);
        // Only the worst difference and its place are kept, so a bad strip gives one failure
        // instead of thousands.
        int worst = 0;
        std::string worstAt;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x + 790 < p.width; ++x)
                for (int k = 0; k < 4; ++k) {
                    // Byte offset of channel k at (x, y). The 1280 is the width asserted above.
                    // With x at most 489, the pixel 790 columns to the right is still in the same
                    // row.
                    const std::size_t a =
                        (static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)) * 4 +
                        static_cast<std::size_t>(k);
                    const int difference = std::abs(p.rgba[a] - p.rgba[a + 790 * 4]);
                    if (difference > worst) {
                        worst = difference;
                        worstAt = "x " + std::to_string(x) + ", y " + std::to_string(y);
                    }
                }
        // Rounding may move a value by a step; a seam would differ by far more.
        EXPECT_LE(worst, 2) << worstAt;
        // She runs on the strip: its bottom row is solid ground, its top row has gaps between blades.
        EXPECT_EQ(alphaAt(p, 0, p.height - 1), 255);
        EXPECT_EQ(alphaAt(p, 400, 40), 255);
    }
}

// The largest difference of any channel between a column range of two pictures of the same height.
int columnsDiffer(const art::Picture& a, int ax, const art::Picture& b, int bx, int columns) {
    // Both column ranges must lie inside their pictures and b must have at least as many rows as
    // a, since nothing is checked here.
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < columns; ++x)
            for (std::size_t k = 0; k < 4; ++k) {
                // Each picture's own width sets its row length, so pictures of different widths
                // can be compared.
                const auto at = [y](const art::Picture& p, int px) {
                    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                            static_cast<std::size_t>(px)) *
                           4;
                };
                // The bytes are promoted to int before the subtraction, so 3 - 5 gives -2 and not
                // a wrapped 254.
                worst = std::max(worst, std::abs(a.rgba[at(a, ax + x) + k] - b.rgba[at(b, bx + x) + k]));
            }
    return worst;
}

TEST_F(ArtTest, JoinPictureContinuesBothSceneries) {
    // When the change begins the join's left 150 columns lie over the meadow picture's last 150, and
    // its last 30 over the forest picture's first 30.
    const art::Picture& meadow = picture("background.jpg");
    const art::Picture& join = picture("middlebackground.png");
    const art::Picture& forest = picture("background1.jpg");
    // columnsDiffer walks the join's rows in all three pictures, so unequal heights have to stop
    // the test here.
    ASSERT_EQ(join.height, meadow.height);
    ASSERT_EQ(join.height, forest.height);
    // Join column 0 is held against meadow column width - 150, and so on up to both pictures' ends
    // where the join's column is 149.
    EXPECT_LE(columnsDiffer(join, 0, meadow, meadow.width - 150, 150), 3);
    EXPECT_LE(columnsDiffer(join, join.width - 30, forest, 0, 30), 3);
}

TEST_F(ArtTest, MermaidFramesShareTheirFixedRectangle) {
    for (const std::string name : {"ui/story/yu1.png", "ui/story/yu2.png", "ui/story/yu3.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(picture(name).width, 225);
        EXPECT_EQ(picture(name).height, 178);
    }
}

TEST_F(ArtTest, AnimationFramesDifferFromOneAnother) {
    std::map<std::string, std::vector<std::string>> animations;
    for (const std::string& name : art::pictureNames())
        animations[animationOf(name)].push_back(name);
    // Counts the compared pairs, so that a change in naming that leaves every frame in a group of
    // its own cannot let the test pass with nothing compared.
    int checked = 0;
    for (const auto& [animation, frames] : animations) {
        // Only neighbours in the order of pictureNames() are compared: n frames give n - 1 pairs,
        // and a single picture gives none. The last frame is not held against the first.
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
            SCOPED_TRACE(frames[i] + " / " + frames[i + 1]);
            const art::Picture& a = picture(frames[i]);
            const art::Picture& b = picture(frames[i + 1]);
            // A different size is difference enough; the bytes matter only when both sizes agree.
            EXPECT_TRUE(a.width != b.width || a.height != b.height || a.rgba != b.rgba);
            ++checked;
        }
    }
    EXPECT_GT(checked, 150);
}

TEST_F(ArtTest, DrawingAgainGivesTheSameBytes) {
    for (const std::string name : {"supermanrun01.png", "background.jpg", "dimian2.png", "heroAngry3.png",
                                   "bomb5.png", "dragonfly4.png", "middlebackground.png", "sheld.png"}) {
        SCOPED_TRACE(name);
        // Names a missing picture in a plain failure before picture() would throw for it.
        ASSERT_TRUE(pictures->count(name));
        // The shared copy was drawn with the whole list before it, this one just now, so state
        // carried from one drawing into the next would show up here.
        EXPECT_EQ(art::drawPicture(name).rgba, picture(name).rgba);
    }
}

} // namespace
