/*
 * Tests the functions that keep a ranking as one comma-separated string, lowest score first and
 * ten entries at most. An entry is the score followed by its date, as in 1520_2015_06_30. Most
 * cases give bare scores, which the helpers turn into list strings through ScoreList::join, so
 * input and expected text share one format. Cases in which the date or a malformed entry matters
 * spell the text out.
 */
#include "data/ScoreList.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The date is fixed, so entries built here differ in nothing but their score.
std::string entry(int score) { return std::to_string(score) + "_2024_06_11"; }

std::string listOf(const std::vector<int>& scores) {
    std::vector<std::string> entries;
    for (int score : scores) {
        entries.push_back(entry(score));
    }
    return ScoreList::join(entries);
}

TEST(ScoreListTest, EnteringKeepsAscendingOrderAndAtMostTenEntries) {
    struct Case {
        const char* name;
        std::vector<int> before;
        int score;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"empty list", {}, 100, {100}},
        {"new lowest", {100}, 50, {50, 100}},
        {"new highest", {50, 100}, 200, {50, 100, 200}},
        {"in the middle", {50, 200}, 100, {50, 100, 200}},
        {"nine entries take a new lowest",
         {10, 20, 30, 40, 50, 60, 70, 80, 90},
         5,
         {5, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"full list refuses a lower score",
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
         5,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"full list takes the lowest score and drops the old lowest",
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
         10,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"full list takes a higher score",
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
         75,
         {20, 30, 40, 50, 60, 70, 75, 80, 90, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The score is passed beside the entry text that contains it, and the two must agree.
        // Entering 75 into the full list puts it between 70 and 80, which makes eleven entries,
        // and the 10 at the front goes.
        EXPECT_EQ(ScoreList::entered(listOf(c.before), c.score, entry(c.score)), listOf(c.after));
    }
}

TEST(ScoreListTest, EqualScoreGoesAfterTheExistingEntry) {
    const std::string list = "50_2024_06_10,100_2024_06_10";
    EXPECT_EQ(ScoreList::entered(list, 50, "50_2024_06_11"), "50_2024_06_10,50_2024_06_11,100_2024_06_10");
    // A full list whose lowest equals the new score drops the old entry, not the new one.
    const std::string full = listOf({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    EXPECT_EQ(ScoreList::split(ScoreList::entered(full, 10, "10_2024_06_12")).front(), "10_2024_06_12");
}

TEST(ScoreListTest, AStoredListOutOfFormatKeepsItsValidEntriesInOrder) {
    struct Case {
        const char* name;
        std::string stored;
        std::string kept;
    };
    const Case cases[] = {
        {"well formed", listOf({1, 2, 3}), listOf({1, 2, 3})},
        {"equal scores", listOf({4, 4, 6}), listOf({4, 4, 6})},
        {"empty", "", ""},
        {"garbage", "hello world", ""},
        {"bad entries between good ones", entry(5) + ",x_2024_06_11,12_2024_6_1,," + entry(9),
         listOf({5, 9})},
        {"out of order", listOf({950, 200, 100}), listOf({100, 200, 950})},
        {"equal scores out of order keep theirs", "7_2024_01_02,3_2024_01_01,7_2024_01_01",
         "3_2024_01_01,7_2024_01_02,7_2024_01_01"},
        {"too many digits", "99999999999_2024_06_11," + entry(1), listOf({1})},
        {"signs", "-5_2024_06_11,+6_2024_06_11," + entry(1), listOf({1})},
        {"more than ten", listOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         listOf({3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {"more than ten out of order", listOf({12, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6}),
         listOf({3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        // Sorting has to come before cutting to ten. For 12, 1, 11, 2 and so on, cutting the first
        // two entries as stored would lose 12, while the expected list loses 1 and 2. The sort
        // compares scores alone, so two entries of 7 keep their stored order even when the first
        // has the later date.
        EXPECT_EQ(ScoreList::sanitized(c.stored, problem), c.kept);
        // A problem is reported exactly when the kept text differs from the stored one, so a list
        // that was merely out of order is reported too.
        EXPECT_EQ(problem.empty(), c.stored == c.kept) << problem;
    }
}

TEST(ScoreListTest, SplittingAndScores) {
    EXPECT_TRUE(ScoreList::split("").empty());
    EXPECT_EQ(ScoreList::split(listOf({1, 2})), (std::vector<std::string>{entry(1), entry(2)}));
    EXPECT_EQ(ScoreList::scoreText("1520_2015_06_30"), "1520");
    // Without a date after it, a number does not count as an entry and has no score text.
    EXPECT_EQ(ScoreList::scoreText("1520"), "");
    EXPECT_EQ(ScoreList::score("1520_2015_06_30"), 1520);
    EXPECT_EQ(ScoreList::best(""), 0);
    EXPECT_EQ(ScoreList::best(listOf({3, 80})), 80);
}

} // namespace
