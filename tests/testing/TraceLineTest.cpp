/*
 * Checks the exact JSON text that TraceLine builds from chained calls: order, nesting, commas,
 * rounding and escaping.
 */
#include "testing/TraceLine.h"

#include <gtest/gtest.h>

namespace {

TEST(TraceLineTest, WritesNestedObjectsAndArraysInTheOrderGiven) {
    TraceLine line;
    line.integer("frame", 7)
        .text("scene", "run")
        .beginObject("hero")
        .decimal("x", 192)
        .boolean("protected", false);
    line.endObject().beginArray("monsters");
    // A comma is expected between siblings, but neither after an opening bracket nor before a
    // closing one, even in the empty array.
    line.beginElement().integer("kind", 15).decimal("y", 60.5).endElement();
    line.beginElement().integer("kind", 1).endElement();
    line.endArray().beginArray("bosses").endArray().null("score");
    EXPECT_EQ(line.str(), R"({"frame":7,"scene":"run","hero":{"x":192.00,"protected":false},)"
                          R"("monsters":[{"kind":15,"y":60.50},{"kind":1}],"bosses":[],"score":null})");
}

TEST(TraceLineTest, DecimalsAreRoundedToTwoPlacesWithoutANegativeZero) {
    struct Case {
        double value;
        const char* expected;
    };
    // Rounding -0.001 to two places leaves a zero, which printf would write as -0.00; -3.456 must
    // keep its sign.
    const Case cases[] = {{-0.001, R"({"v":0.00})"}, {-3.456, R"({"v":-3.46})"}, {1.0 / 3, R"({"v":0.33})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TraceLine().decimal("v", c.value).str(), c.expected);
    }
}

TEST(TraceLineTest, QuotesInTextAreEscaped) {
    EXPECT_EQ(TraceLine().text("s", R"(a"b\c)").str(), R"({"s":"a\"b\\c"})");
}

} // namespace
