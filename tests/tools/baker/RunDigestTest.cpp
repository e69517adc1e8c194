// The run digest changes with what can change a run (a layout's bytes, a picture's size) and with nothing
// else: not the order things were baked in.
#include "tools/baker/RunDigest.h"

#include <gtest/gtest.h>

namespace {

std::string digestOf(bool reversed, const std::string& layout, int pictureWidth) {
    baker::RunDigest digest;
    const auto notePicture = [&] { digest.notePicture("ui/button.png", pictureWidth, 40); };
    const auto noteLayout = [&] { digest.noteBytes("CoverUI.json", layout); };
    if (reversed) {
        notePicture();
        noteLayout();
    } else {
        noteLayout();
        notePicture();
    }
    return digest.text();
}

TEST(RunDigestTest, FollowsWhatChangesARunAndNotTheBakesOrder) {
    const std::string digest = digestOf(false, "{\"x\": 1}", 100);
    EXPECT_EQ(digest.size(), 17u);
    EXPECT_EQ(digest.back(), '\n');
    EXPECT_EQ(digestOf(true, "{\"x\": 1}", 100), digest);
    EXPECT_NE(digestOf(false, "{\"x\": 2}", 100), digest) << "a button moved";
    EXPECT_NE(digestOf(false, "{\"x\": 1}", 101), digest) << "a picture grew";
}

} // namespace
