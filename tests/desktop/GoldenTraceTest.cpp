// The kept form of golden traces: it expands to every frame it was made from, and a comparison names
// the first frame and key that differ with both values.

#include "tests/desktop/GoldenTrace.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::TraceFrame;

// Parses with exceptions on, so a typo in a test's JSON throws and fails the test instead of
// yielding a value to compare.
TraceFrame frame(const char* json) { return TraceFrame::parse(json); }

// Takes a line only when a newline ends it: "a\nb" gives just "a", so a kept trace without its
// last newline would come out one line short.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST(GoldenTraceTest, AKeptTraceHoldsWhatChangedAndExpandsToEveryFrame) {
    const std::vector<TraceFrame> frames = {
        frame(R"({"frame":1,"scene":"run","score":0,"hero":{"x":192.0,"y":165.0},"monsters":[]})"),
        frame(R"({"frame":2,"scene":"run","score":0,"hero":{"x":192.0,"y":165.0},"monsters":[]})"),
        frame(R"({"frame":3,"scene":"run","score":1,"hero":{"x":192.0,"y":170.5},"monsters":[]})"),
        // Other keys, as when the scene changes: the whole frame.
        frame(R"({"frame":4,"scene":"other"})"),
        frame(R"({"frame":5,"scene":"run","score":0,"hero":{"x":192.0,"y":165.0},"monsters":[{"kind":0}]})"),
    };
    const std::string kept = testsupport::keepTrace(frames);
    // Frame 2 repeats frame 1 apart from its number and shrinks to "{}". In frame 3 only y moves
    // within hero, yet hero is written whole. Frame 5 has the keys of frame 1 again but not those
    // of frame 4, the one before it, so it is written in full.
    EXPECT_EQ(linesOf(kept), (std::vector<std::string>{
                                 frames[0].dump(),
                                 "{}",
                                 R"({"score":1,"hero":{"x":192.0,"y":170.5}})",
                                 frames[3].dump(),
                                 frames[4].dump(),
                             }));

    std::string error;
    const auto expanded = testsupport::expandTrace(kept, error);
    ASSERT_TRUE(expanded) << error;
    // This checks the order of the keys as well as their values, since ordered_json compares both.
    EXPECT_EQ(*expanded, frames);
}

TEST(GoldenTraceTest, TheFirstDifferenceNamesItsFrameKeyAndBothValues) {
    // The same on both sides in each row, which pins the expected difference to frame 2.
    const TraceFrame first = frame(R"({"frame":1,"score":0,"monsters":[{"kind":0,"x":600.0}],"dialog":""})");
    const TraceFrame second = frame(R"({"frame":2,"score":1,"monsters":[{"kind":0,"x":590.0}],"dialog":""})");
    struct Case {
        const char* name;
        TraceFrame replayedSecond;
        const char* expected;
    };
    // In the row with one more monster the recording holds one, so index 1 is the first it lacks.
    // In the row with a key more, the new key holds null and must still be told from a key that is
    // absent.
    const Case cases[] = {
        {"the same", second, ""},
        {"a number", frame(R"({"frame":2,"score":2,"monsters":[{"kind":0,"x":590.0}],"dialog":""})"),
         R"(frame 2, key "score": recorded 1, replayed 2)"},
        {"a number inside a list",
         frame(R"({"frame":2,"score":1,"monsters":[{"kind":0,"x":590.5}],"dialog":""})"),
         R"(frame 2, key "monsters" at monsters/0/x: recorded 590.0, replayed 590.5)"},
        {"one more in a list",
         frame(R"({"frame":2,"score":1,"monsters":[{"kind":0,"x":590.0},{"kind":1,"x":960.0}],"dialog":""})"),
         R"(frame 2, key "monsters" at monsters/1: recorded (nothing), replayed {"kind":1,"x":960.0})"},
        {"a key gone", frame(R"({"frame":2,"score":1,"monsters":[{"kind":0,"x":590.0}]})"),
         R"(frame 2, key "dialog": recorded "", replayed (no such key))"},
        {"a key more",
         frame(R"({"frame":2,"score":1,"monsters":[{"kind":0,"x":590.0}],"dialog":"","bossHp":null})"),
         R"(frame 2, key "bossHp": recorded (no such key), replayed null)"},
        {"the keys in another order",
         frame(R"({"frame":2,"monsters":[{"kind":0,"x":590.0}],"score":1,"dialog":""})"),
         "frame 2, the keys come in another order: recorded frame, score, monsters, dialog; replayed frame, "
         "monsters, score, dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testsupport::firstDifference({first, second}, {first, c.replayedSecond}), c.expected);
    }
    // The one replayed frame matches, so the comparison gets as far as the lengths; a difference
    // in frame 1 would be named instead.
    EXPECT_EQ(testsupport::firstDifference({first, second}, {first}),
              "the recording has 2 frames, the replay 1");
}

TEST(GoldenTraceTest, ABrokenKeptTraceIsRefusedWithItsLine) {
    struct Case {
        const char* name;
        const char* kept;
        const char* error;
    };
    // The rows fail at three different points: in parsing, before any frame is rebuilt; at a
    // change line with no frame to build on; and at a key the frame before does not have. Lines
    // count from 1 in the kept text.
    const Case cases[] = {
        {"not JSON", "{\"frame\":1,\"score\":0}\n{\"score\":\n", "line 2 is not a JSON object: {\"score\":"},
        {"changes first", "{\"score\":1}\n", "line 1 holds changes but follows no whole frame"},
        {"an unknown key", "{\"frame\":1,\"score\":0}\n{\"speed\":6.0}\n",
         "line 2 changes \"speed\", not a key of the frame before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each row, so a message left by the row before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(testsupport::expandTrace(c.kept, error));
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
