/*
 * Checks how web::optionsFromQuery turns a page's query string into the runner's options, or
 * refuses it with an error text. Accepted queries are compared field by field, refused ones by
 * their whole message, so rewording a message means changing the table here too.
 */
#include "web/PageOptions.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PageOptionsTest, ReadsTheParametersAsTheRunnersOptions) {
    std::string error;
    // The leading, doubled and trailing ampersands leave empty pieces, which must be skipped and
    // not refused as unknown parameters.
    const auto options = web::optionsFromQuery(
        "&start=run&seed=7&frames=120&&trace=-&date=2023-05-17&time=08%3A30%3A05&open-day=20300101"
        "&package-type=2&show-agreement=0&",
        error);
    // Stops the test on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->start, StartScene::RUN);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->frames, 120u);
    EXPECT_EQ(options->traceFile, "-");
    EXPECT_EQ(options->date->tm_mday, 17);
    EXPECT_EQ(options->time->tm_min, 30) << "%3A is a colon";
    EXPECT_EQ(options->host.openDay, 20300101);
    EXPECT_EQ(options->host.packageType, 2);
    EXPECT_EQ(options->host.showAgreement, 0);
    EXPECT_FALSE(options->headless);
}

TEST(PageOptionsTest, AReplayIsTheFileThePlayerOpens) {
    // With an empty value, no value or a file name the result is the same: the name in the query
    // is dropped.
    for (const char* query : {"replay=", "replay", "replay=best.replay"}) {
        SCOPED_TRACE(query);
        std::string error;
        const auto options = web::optionsFromQuery(query, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->replayFile, web::OPENED_REPLAY);
    }
}

TEST(PageOptionsTest, NoParametersAreTheDefaults) {
    std::string error;
    const auto options = web::optionsFromQuery("", error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->start, StartScene::COVER);
    // Unset, which differs from a seed or frame count of 0.
    EXPECT_FALSE(options->seed);
    EXPECT_FALSE(options->frames);
    EXPECT_TRUE(options->traceFile.empty());
}

TEST(PageOptionsTest, RefusesWhatAPageCannotMeanAndBadValues) {
    const struct Case {
        const char* query;
        // Parameters a page does not know are named as page parameters, while bad values are
        // reported under the option's command-line spelling, with its dashes. A parameter without
        // an equals sign counts as having an empty value, and a repeated seed is refused, so
        // neither of the two wins.
        const char* error;
    } cases[] = {
        {"headless", "unknown page parameter \"headless\""},
        {"data-dir=/tmp", "unknown page parameter \"data-dir\""},
        {"input=moves.txt", "unknown page parameter \"input\""},
        {"screenshot=a.png", "unknown page parameter \"screenshot\""},
        {"trace=run.jsonl", "a page writes its trace to the console only: trace=-"},
        {"seed=seven", "--seed: bad value \"seven\" (expected a whole number from 0 to 4294967295)"},
        {"frames", "--frames: bad value \"\" (expected a whole number of frames)"},
        {"start=shop", "--start: bad value \"shop\" (expected run or cover)"},
        {"seed=1&seed=2", "--seed is given twice: a run takes one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::string error;
        EXPECT_FALSE(web::optionsFromQuery(c.query, error));
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
