// The words on the baked pictures tell the player the rules the game keeps.
#include "tools/baker/NumberedNames.h"
#include "tools/baker/ui/PictureBook.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const std::string& wordsOf(const std::string& picture) {
    static const std::string none;
    const auto& words = baker::ui::captionWords();
    const auto found = words.find(picture);
    EXPECT_NE(found, words.end()) << picture;
    return found == words.end() ? none : found->second;
}

// Coins revive only a player with more than 1500 (exactly 1500 is refused), and cost 1500: the revive
// button's caption says both in plain numbers.
TEST(CaptionWordsTest, TheBuyFeatherWordsSayThePriceAndTheCoinsNeeded) {
    struct Case {
        const char* picture;
        std::vector<const char*> phrases;
    };
    const Case cases[] = {{"ui/buy_feather.png", {"for 1500 coins", "at least 1501"}},
                          {"gameIcon/hint11.png", {"for 1500 coins", "at least 1501"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        for (const char* phrase : c.phrases) {
            EXPECT_NE(wordsOf(c.picture).find(phrase), std::string::npos) << wordsOf(c.picture);
        }
    }
}

// The result dialog's bar for task n is n * 100 / 15 percent full: its message counts the same n of 15.
TEST(CaptionWordsTest, EachTaskMessageCountsWhatItsBarShows) {
    for (int task = 0; task <= 15; ++task) {
        SCOPED_TRACE(task);
        EXPECT_NE(wordsOf(baker::numberedName("ui/task_%d.png", task)).find(std::to_string(task) + " of 15"),
                  std::string::npos);
    }
}

} // namespace
