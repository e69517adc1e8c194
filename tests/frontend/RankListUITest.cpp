// The rank list played through the embedding on the baked assets: the saved score list in its list view,
// best first, one row a run with its place and score, and the empty list's hint.

#include "frontend/RankListUI.h"

#include "engine/ui/widgets/ListView.h"
#include "engine/ui/widgets/TextAtlas.h"
#include "tests/frontend/FrontEndTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MadeReplays.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::FrontEndTest;

// Plays the rank screen from the cover and reads its widgets back as plain values the cases can
// compare. A case puts a score list into the saved data, and in one case replay files into the
// data folder, and only then opens the screen through Settings. After that the helpers turn the
// list view into strings and the Watch buttons into place numbers.
class RankListUITest : public FrontEndTest {
protected:
    // The Rank button is looked up under the settings panel only, so another widget with the same
    // tag elsewhere on the screen cannot be hit. A failed assertion here ends this helper, not the
    // case that called it.
    static void openTheRankList() {
        press(BaseUIScene::SETTINGS_TAG);
        press(BaseUIScene::RANK_TAG, widget(BaseUIScene::SETTINGS_PANEL_TAG));
        ASSERT_EQ(sceneName(), "rank");
    }

    // The list is found by its type among the panel's direct children, and null means there is
    // none. The rank screen has to be running, as the panel is used straight away.
    static eng::ui::ListView* list() {
        eng::Node* rows = widget(RankListUI::ROWS_PANEL_TAG);
        for (const eng::RefPtr<eng::Node>& child : rows->getChildren()) {
            if (auto* view = dynamic_cast<eng::ui::ListView*>(child.get())) {
                return view;
            }
        }
        return nullptr;
    }

    // The places whose rows show a Watch button.
    static std::vector<int> watchable() {
        std::vector<int> places;
        // Places count from 1 and a button's tag is the base plus its place, so the result comes
        // out in ascending order.
        for (int place = 1; place <= RankListUI::ROWS_SHOWN; ++place) {
            if (widget(RankListUI::WATCH_TAG_BASE + place) != nullptr) {
                places.push_back(place);
            }
        }
        return places;
    }

    // Each row as its texts read, "place score".
    static std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (const eng::RefPtr<eng::ui::Widget>& row : list()->getItems()) {
            std::string texts;
            for (const eng::RefPtr<eng::Node>& child : row->getChildren()) {
                if (auto* text = dynamic_cast<eng::ui::TextAtlas*>(child.get())) {
                    // Texts join in child order, so a row holding "1" and then "1520" reads "1
                    // 1520". Children of other types are passed over.
                    texts += (texts.empty() ? "" : " ") + text->getString();
                }
            }
            shown.push_back(texts);
        }
        return shown;
    }
};

TEST_F(RankListUITest, ShowsTheSavedScoresBestFirstWithTheirPlaces) {
    struct Case {
        const char* name;
        std::string scoreList; // stored lowest first
        std::vector<std::string> rows;
    };
    // Two runs with the same score keep a row each: both 120s show, at places 7 and 8.
    const Case cases[] = {
        {"nothing saved yet", "", {}},
        {"one run", "1520_2024_01_01", {"1 1520"}},
        {"ten runs",
         "5_2023_12_01,40_2023_12_02,120_2023_12_03,120_2023_12_04,800_2023_12_05,1500_2023_12_06,"
         "2600_2023_12_07,9000_2023_12_08,12000_2023_12_09,99999_2023_12_10",
         {"1 99999", "2 12000", "3 9000", "4 2600", "5 1500", "6 800", "7 120", "8 120", "9 40", "10 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new data folder for each case keeps the previous list out. It restarts the game, so it
        // comes before the scores are set.
        startOver();
        saved().setScoreList(c.scoreList);
        openTheRankList();
        // Holds for the empty list too: the view is there, with no rows in it.
        ASSERT_NE(list(), nullptr);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(widget(RankListUI::EMPTY_HINT_TAG)->isVisible(), c.rows.empty())
            << "the hint shows only while nothing is saved";
    }
}

// Every row whose replay plays here has Watch; each replay that cannot play is named once, saying why, and
// its row stays without.
TEST_F(RankListUITest, RowsWithASoundReplayShowWatchAndTheOthersSayWhyNot) {
    // With the best first, 800 takes place 1, 200 place 7 and 100 place 8. The 100 gets no replay
    // at all.
    saved().setScoreList("100_2024_01_01,200_2024_01_01,300_2024_01_01,400_2024_01_01,500_2024_01_01,"
                         "600_2024_01_01,700_2024_01_01,800_2024_01_01");
    const auto made = [](int score) { return ReplayFile::encode(testsupport::madeReplay(score, 600)); };
    Replay anotherBuild = testsupport::madeReplay(300, 600);
    // Changed before encoding, while the newer and damaged replays have a byte changed in the
    // finished encoding.
    anotherBuild.identity = "0000000000000000";
    std::string newer = made(400);
    // The byte right after the name holds the format number.
    newer[ReplayFile::NAME.size()] = 2;
    std::string damaged = made(600);
    // Flips one bit and leaves the length alone, so the file is damaged but not truncated.
    damaged[damaged.size() / 2] ^= 1;
    testsupport::shelveReplay(data(), "800_2024_01_01", made(800));
    testsupport::shelveReplay(data(), "200_2024_01_01", made(200));
    testsupport::shelveReplay(data(), "300_2024_01_01", ReplayFile::encode(anotherBuild));
    testsupport::shelveReplay(data(), "400_2024_01_01", newer);
    testsupport::shelveReplay(data(), "500_2024_01_01", made(500).substr(0, 40));
    testsupport::shelveReplay(data(), "600_2024_01_01", damaged);
    // A whole replay, but of a run scoring 7000 under the row of 700.
    testsupport::shelveReplay(data(), "700_2024_01_01", made(7000));

    // Capturing starts before the screen opens, so that the lines logged while it opens are
    // caught.
    testsupport::LogCapture log;
    openTheRankList();
    EXPECT_EQ(watchable(), (std::vector<int>{1, 7})) << "the 800 and the 200";
    const std::vector<std::string> lines = log.problems();
    const char* whys[] = {"300_2024_01_01-1.replay is recorded by another build (made by a test",
                          "400_2024_01_01-1.replay is of format 2, newer than 1",
                          "500_2024_01_01-1.replay is truncated at 40 of ",
                          "600_2024_01_01-1.replay is damaged: its check does not match",
                          "700_2024_01_01-1.replay is damaged: its run's score is not its row's"};
    // Five lines in all, with each reason found once below, leaves no line for the sound replays
    // or for the 100 that has none.
    EXPECT_EQ(lines.size(), std::size(whys));
    for (const char* why : whys) {
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [why](const std::string& line) { return line.find(why) != std::string::npos; }),
            1)
            << why;
    }
    EXPECT_EQ(rows().size(), 8u) << "every row shows, with or without its replay";
}

TEST_F(RankListUITest, TheRowsFitTheListAndStayOnTheScreenAtEveryShape) {
    for (testsupport::Surface shape : {testsupport::Surface{960, 540}, testsupport::Surface{1024, 768}}) {
        SCOPED_TRACE(shape.width);
        startOver(shape);
        std::string scores;
        for (int run = 1; run <= 10; ++run) {
            scores += (run > 1 ? "," : "") + std::to_string(run * 100) + "_2024_01_01";
        }
        saved().setScoreList(scores);
        openTheRankList();
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        // List and rows are both taken to world coordinates, so their boxes compare with each
        // other and with the visible size.
        const eng::Rect listBox = list()->getNodeToWorldTransform().applyToRect(
            {0, 0, list()->getContentSize().width, list()->getContentSize().height});
        for (const eng::RefPtr<eng::ui::Widget>& row : list()->getItems()) {
            const eng::Rect box = row->getNodeToWorldTransform().applyToRect(
                {0, 0, row->getContentSize().width, row->getContentSize().height});
            // The origin is the box's lower edge, and half a unit is allowed for rounding: with
            // the list's edge at 100, a row at 99.6 passes and one at 99.4 fails.
            EXPECT_GE(box.origin.y, listBox.origin.y - 0.5f);
            EXPECT_GE(box.origin.x, 0);
            EXPECT_LE(box.origin.x + box.size.width, visible.width);
        }
    }
}

} // namespace
