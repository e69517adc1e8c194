/*
 * Parses small sheets held in strings and checks the layout, or the reason for refusing them. One
 * builder writes the same two frames with the key names of either format, so both formats must
 * give equal layouts. The broken sheets are made from the format 2 text by replacing one piece
 * each, which ties them to its exact spelling and spacing.
 */
#include "engine/render/AtlasPlist.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// A sheet with one plain frame and one rotated, trimmed frame, in either format's key names.
std::string twoFrameSheet(int format) {
    const bool v2 = format == 2;
    const std::string rect = v2 ? "frame" : "textureRect";
    const std::string rotated = v2 ? "rotated" : "textureRotated";
    const std::string offset = v2 ? "offset" : "spriteOffset";
    const std::string source = v2 ? "sourceSize" : "spriteSourceSize";
    // The plain frame comes before the turned one, and the test reads them by index in that order.
    // The numbers are written without spaces in one rectangle and with spaces in the other, so
    // both spellings are covered.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>plain.png</key><dict>
      <key>)" +
           rect + R"(</key><string>{{0,0},{8,4}}</string>
      <key>)" +
           offset + R"(</key><string>{0,0}</string>
      <key>)" +
           rotated + R"(</key><false/>
      <key>)" +
           source + R"(</key><string>{8,4}</string>
    </dict>
    <key>turned.png</key><dict>
      <key>)" +
           rect + R"(</key><string>{{8, 0}, {6, 2}}</string>
      <key>)" +
           offset + R"(</key><string>{-1.5,2}</string>
      <key>)" +
           rotated + R"(</key><true/>
      <key>)" +
           source + R"(</key><string>{10,8}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>)" +
           std::to_string(format) + R"(</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)";
}

TEST(AtlasPlistTest, ReadsPlainRotatedAndTrimmedFramesInBothFormats) {
    for (int format : {2, 3}) {
        SCOPED_TRACE("format " + std::to_string(format));
        std::string error;
        std::optional<AtlasLayout> layout = AtlasPlist::parse(twoFrameSheet(format), error);
        ASSERT_TRUE(layout) << error;
        EXPECT_EQ(layout->textureFileName, "sheet.png");
        ASSERT_EQ(layout->frames.size(), 2u);
        const AtlasFrameLayout& plain = layout->frames[0];
        EXPECT_EQ(plain.name, "plain.png");
        EXPECT_EQ(plain.rect, Rect(0, 0, 8, 4));
        EXPECT_FALSE(plain.rotated);
        EXPECT_EQ(plain.originalSize, Size(8, 4));
        const AtlasFrameLayout& turned = layout->frames[1];
        // The rectangle is kept as written, 6 x 2, although the frame is rotated: the parser does
        // not swap width and height, so whoever uses the layout has to allow for the turn.
        EXPECT_EQ(turned.rect, Rect(8, 0, 6, 2));
        EXPECT_TRUE(turned.rotated);
        EXPECT_EQ(turned.offset, Vec2(-1.5f, 2));
        EXPECT_EQ(turned.originalSize, Size(10, 8));
    }
}

TEST(AtlasPlistTest, OptionalKeysDefaultToAnUntrimmedUprightFrame) {
    // Just the rectangle and the format are given. The original size then falls back to the
    // rectangle's own 3 x 4, and a sheet that names no texture still parses, with an empty file
    // name.
    const std::string sheet = R"(<plist><dict>
      <key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict></dict>
      <key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)";
    std::string error;
    std::optional<AtlasLayout> layout = AtlasPlist::parse(sheet, error);
    ASSERT_TRUE(layout) << error;
    ASSERT_EQ(layout->frames.size(), 1u);
    EXPECT_FALSE(layout->frames[0].rotated);
    EXPECT_EQ(layout->frames[0].offset, Vec2(0, 0));
    EXPECT_EQ(layout->frames[0].originalSize, Size(3, 4));
    EXPECT_EQ(layout->textureFileName, "");
}

TEST(AtlasPlistTest, BrokenSheetsAreRejectedWithTheReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* errorMentions;
    };
    const std::string good = twoFrameSheet(2);
    // Replaces the first match and works on a copy, so the cases do not affect one another. The
    // text must occur in the good sheet: if it is not found, std::string::replace throws
    // std::out_of_range and the test fails before any case runs.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each case names a part of the message, such as the frame at fault, so the rest of the
    // wording is free to change. 1e39 is above the largest float, about 3.4e38, and has to be
    // refused rather than become infinity; "nan" is refused likewise.
    const Case cases[] = {
        {"not xml", "<plist><dict>", "not XML"},
        {"no frames", replaced("<key>frames</key>", "<key>pictures</key>"), "frames"},
        {"unknown format", replaced("<integer>2</integer>", "<integer>1</integer>"), "format"},
        {"short rectangle", replaced("{{0,0},{8,4}}", "{{0,0},{8}}"), "plain.png"},
        {"garbled offset", replaced("{-1.5,2}", "{left,up}"), "turned.png"},
        {"missing rectangle", replaced("<key>frame</key><string>{{0,0},{8,4}}</string>", ""), "frame"},
        {"negative size", replaced("{{0,0},{8,4}}", "{{0,0},{8,-1}}"), "negative"},
        {"negative place", replaced("{{0,0},{8,4}}", "{{-2,0},{8,4}}"), "negative"},
        {"number beyond float", replaced("{{0,0},{8,4}}", "{{0,0},{1e39,4}}"), "plain.png"},
        {"not a number", replaced("{-1.5,2}", "{nan,2}"), "turned.png"},
        {"negative original size", replaced("{10,8}", "{-10,8}"), "turned.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh string for each case, so a message left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(AtlasPlist::parse(c.text, error));
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
    }
}

} // namespace
} // namespace eng
