/*
 * Checks the text form of scripted input both ways: parseInputScript turns lines into events
 * ordered by frame, and describeScriptedEvent turns an event back into its line. A bad line costs
 * only itself and one logged problem, while a file that cannot be loaded gives no script at all.
 * The file name passed with the text turns up in the logged problem.
 */
#include "desktop/InputScript.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using desktop::ScriptedEvent;
using desktop::ScriptedKey;

TEST(InputScriptTest, ReadsTapsAndKeysInFrameOrder) {
    const std::vector<ScriptedEvent> events = desktop::parseInputScript("# a jump, then a tap\n"
                                                                        "\n"
                                                                        "30 key jump\n"
                                                                        "12 tap 480 270.5\n"
                                                                        "30 key callbook\n"
                                                                        "40 key back\n"
                                                                        "41 key help\n"
                                                                        "42 key die",
                                                                        "script.txt");
    // Eight lines give six events: the comment and the blank line count for nothing, and the last
    // line counts although no newline ends it.
    ASSERT_EQ(events.size(), 6u);
    // The tap is written after the first jump but has the earlier frame, 12 against 30, so it
    // comes first.
    EXPECT_EQ(events[0].frame, 12u);
    EXPECT_EQ(events[0].kind, ScriptedEvent::Kind::TAP);
    EXPECT_FLOAT_EQ(events[0].position.x, 480);
    EXPECT_FLOAT_EQ(events[0].position.y, 270.5);
    // Both events are at frame 30, so ordering by frame must be stable to keep the jump ahead of
    // the call book.
    EXPECT_EQ(events[1].key, ScriptedKey::JUMP) << "events of one frame keep the file's order";
    EXPECT_EQ(events[2].key, ScriptedKey::CALL_BOOK);
    EXPECT_EQ(events[3].key, ScriptedKey::BACK);
    EXPECT_EQ(events[4].key, ScriptedKey::HELP);
    EXPECT_EQ(events[5].key, ScriptedKey::DIE);
}

TEST(InputScriptTest, ReadsThePlayersKeysAndTheWindowsChanges) {
    const std::vector<ScriptedEvent> events = desktop::parseInputScript("1 key pause\n"
                                                                        "2 key mute\n"
                                                                        "3 key fullscreen\n"
                                                                        "4 window focus-lost\n"
                                                                        "5 window minimise\n"
                                                                        "6 window restore\n"
                                                                        "7 window resize 1024 768\n",
                                                                        "script.txt");
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].key, ScriptedKey::PAUSE);
    EXPECT_EQ(events[1].key, ScriptedKey::MUTE);
    EXPECT_EQ(events[2].key, ScriptedKey::FULL_SCREEN);
    // The kind is checked apart from the change, since the change has meaning only for a window
    // event.
    for (std::size_t i = 3; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, ScriptedEvent::Kind::WINDOW);
    }
    EXPECT_EQ(events[3].change, desktop::WindowChange::FOCUS_LOST);
    EXPECT_EQ(events[4].change, desktop::WindowChange::MINIMISE);
    EXPECT_EQ(events[5].change, desktop::WindowChange::RESTORE);
    EXPECT_EQ(events[6].change, desktop::WindowChange::RESIZE);
    EXPECT_EQ(events[6].width, 1024);
    EXPECT_EQ(events[6].height, 768);
}

TEST(InputScriptTest, AnEventWrittenAsALineReadsBackTheSame) {
    // The text must already be in written form and in frame order, without comments, because
    // parsing sorts events and drops comments. The taps test number printing: 449.33514 must keep
    // its digits, 0.1 must not grow any, and 540 must gain no decimal point.
    const std::string script = "3 tap 449.33514 177.84607\n"
                               "3 tap 0.1 540\n"
                               "4 key jump\n"
                               "5 key callbook\n"
                               "6 key enter\n"
                               "7 key die\n"
                               "8 window focus-lost\n"
                               "9 window resize 1024 768\n";
    std::string written;
    for (const ScriptedEvent& event : desktop::parseInputScript(script, "script.txt")) {
        written += desktop::describeScriptedEvent(event) + "\n";
    }
    EXPECT_EQ(written, script);
}

TEST(InputScriptTest, ABadLineLogsOneLineNamingFileAndLineAndIsSkipped) {
    // Each case breaks one rule: frame zero, a frame or coordinate that is no number, a missing
    // coordinate, an unknown key, action or window change, a zero width, a missing height.
    const struct Case {
        const char* line;
    } cases[] = {{"0 key jump"},      {"x key jump"},          {"5 tap 1"},
                 {"5 tap 1 y"},       {"5 key fly"},           {"5 swipe 1 2"},
                 {"5 window shrink"}, {"5 window resize 0 9"}, {"5 window resize 800"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case, so that the count of one below is for this line alone.
        testsupport::LogCapture log;
        const std::vector<ScriptedEvent> events =
            desktop::parseInputScript(std::string("1 key jump\n") + c.line + "\n2 key jump\n", "moves.txt");
        EXPECT_EQ(events.size(), 2u);
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_NE(log.problems()[0].find("moves.txt:2"), std::string::npos) << log.problems()[0];
    }
}

TEST(InputScriptTest, AMissingFileIsNoScript) {
    // Set up before the load, so that it is there when the problem is logged.
    testsupport::LogCapture log;
    EXPECT_FALSE(desktop::loadInputScript("/nonexistent/moves.txt"));
    EXPECT_EQ(log.problems().size(), 1u);
}

} // namespace
