// The window's remembered placement: read back as written, garbled lines skipped with a line each, the
// other lines of the shared settings file kept when it is rewritten, and fitted to the displays there are
// at the next start.

#include "desktop/WindowPlacement.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using desktop::WindowBounds;
using desktop::WindowPlacement;

// Builds placements by hand and holds the parser, the formatter, the rewriter and the display
// fitting to them, in tables whose rows run under their own trace name. A placement made here
// without a place keeps the type's own defaults for x and y, so an expected value built this way
// also asserts that no place was read or kept. The tests chain the functions: what the formatter
// writes is fed to the parser, and what the rewriter returns goes back into both the rewriter and
// the parser.
WindowPlacement sized(int width, int height, bool fullScreen = false) {
    WindowPlacement placement;
    placement.width = width;
    placement.height = height;
    placement.fullScreen = fullScreen;
    return placement;
}

WindowPlacement placed(int width, int height, int x, int y, bool fullScreen = false) {
    WindowPlacement placement = sized(width, height, fullScreen);
    placement.x = x;
    placement.y = y;
    return placement;
}

TEST(WindowPlacementTest, WhatIsWrittenIsReadBackAndGarbledLinesAreSkippedWithALineEach) {
    struct Case {
        const char* name;
        std::string text;
        WindowPlacement expected;
        std::size_t problems;
    };
    // Each field differs from what an empty file gives, so a field dropped in writing or reading
    // shows.
    const WindowPlacement left = placed(1024, 768, 40, 30, true);
    // In the garbled row the first four lines each cost one problem, and the later good width
    // still counts: 900 is taken, while the refused -5 leaves the height at its default of 720. A
    // lone x is dropped without a problem line.
    const Case cases[] = {
        {"as written", desktop::formatWindowPlacement(left), left, 0},
        {"nothing remembered", "", WindowPlacement{}, 0},
        {"a size alone", "window.width=800\nwindow.height=600\n", sized(800, 600), 0},
        {"garbled lines",
         "window.width=wide\nwindow.height=-5\nwindow.fullscreen=2\nwindow.colour=blue\nwindow.width=900\n",
         sized(900, 720), 4},
        // The game's own settings share the file; their reader names what is wrong with them.
        {"other readers' lines", "scrambleKey=QwErTyUiOpAsDf\njust words\nwindow.width=900\n",
         sized(900, 720), 0},
        {"half a place is none", "window.x=10\n", WindowPlacement{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row and before the parse, so the count below belongs to this row
        // alone.
        testsupport::LogCapture log;
        EXPECT_EQ(desktop::parseWindowPlacement(c.text, "settings.conf"), c.expected);
        ASSERT_EQ(log.problems().size(), c.problems);
        for (const std::string& line : log.problems()) {
            EXPECT_NE(line.find("settings.conf:"), std::string::npos) << line;
        }
    }
}

TEST(WindowPlacementTest, RewritingTheFileKeepsEveryLineThatIsNotTheWindows) {
    const WindowPlacement placement = placed(1024, 768, 40, 30);
    const std::string window = desktop::formatWindowPlacement(placement);
    struct Case {
        const char* name;
        std::string existing;
        std::string rewritten;
    };
    // The window's lines move to the end as one block and the rest keep their order. A last line
    // without a break gains one, so the block starts on its own line, and a carriage return stays
    // on a kept line.
    const Case cases[] = {
        {"no file", "", window},
        {"the window's lines alone", desktop::formatWindowPlacement(sized(800, 600, true)), window},
        {"the scramble key", "scrambleKey = QwErTyUiOpAsDf\n", "scrambleKey = QwErTyUiOpAsDf\n" + window},
        {"lines around the window's, comments, blanks and no last line break",
         "# mine\nscrambleKey=A\n" + desktop::formatWindowPlacement(sized(800, 600)) + "\nother = b",
         "# mine\nscrambleKey=A\n\nother = b\n" + window},
        {"carriage returns", "scrambleKey=A\r\nwindow.width=5\r\n", "scrambleKey=A\r\n" + window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rewritten = desktop::withWindowPlacement(c.existing, placement);
        EXPECT_EQ(rewritten, c.rewritten);
        // Without this, the file could grow at every save.
        EXPECT_EQ(desktop::withWindowPlacement(rewritten, placement), rewritten) << "a second rewrite";
        testsupport::LogCapture log;
        EXPECT_EQ(desktop::parseWindowPlacement(rewritten, "settings.conf"), placement);
        EXPECT_TRUE(log.problems().empty()) << ::testing::PrintToString(log.problems());
    }
}

TEST(WindowPlacementTest, APlacementThatNoLongerFitsTheDisplaysFallsBackToTheDefaultWindow) {
    const std::vector<WindowBounds> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* name;
        WindowPlacement remembered;
        WindowPlacement fitted;
    };
    // The second display spans x 1920 to 3200. A window at 1930, 1280 wide, ends at 3210 and is
    // still kept, so a small overhang is allowed. At x 4000 only the place is lost; a size too
    // large loses size and place but keeps full screen.
    const Case cases[] = {
        {"on the first display", placed(1024, 768, 100, 80), placed(1024, 768, 100, 80)},
        {"on the second display", placed(1280, 1000, 1930, 0), placed(1280, 1000, 1930, 0)},
        {"larger than every display", placed(2560, 1440, 0, 0, true), sized(1280, 720, true)},
        {"on a display that is gone", placed(800, 600, 4000, 0), sized(800, 600)},
        {"no place remembered", sized(800, 600), sized(800, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop::fitToDisplays(c.remembered, displays), c.fitted);
    }
}

} // namespace
