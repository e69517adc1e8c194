// Pictures that are mostly words: the intro's captions, the loading screen's hints, the result dialog's
// task messages, the achievement ribbons, the revive captions, the empty rank list's hint and the notices
// about saving.
#include "tools/baker/NumberedNames.h"
#include "tools/baker/ui/PictureBook.h"
#include "tools/baker/ui/UiCatalog.h"
#include "tools/baker/ui/Widgets.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace baker::ui {

namespace {

// The intro: she swims, reaches a beach as a mermaid, a boss carries her off, she returns running. The
// captions change at 7, 11, 14, 19, 22, 28, 32, 36 and 40 s, as the pictures they describe come on. Each
// fits its strip, narrow enough for a 4:3 screen, in letters large enough to read at a glance.
const std::array<const char*, 12> STORY_CAPTIONS = {
    "Far out at sea, a girl swims.",  "On she swims, past the reefs.",
    "The tide takes her to a shore.", "She reaches a sunny beach...",
    "...and rests there, a mermaid.", "But a shadow sweeps the sea!",
    "A boss swoops and grabs her!",   "The boss holds her, far from home.",
    "She cries out for help...",      "She is back, on her own two feet!",
    "Run, jump and beat every boss!", "Tap to jump, twice to go higher!",
};

const std::array<const char*, 14> HINTS = {
    "Tap once to jump, tap again in the air to jump higher.",
    "Jump onto beetles and deer to beat them.",
    "Flowers shoot darts: knock the dart out of the air!",
    "Stones and holes slide in with the ground: jump over them.",
    "Three beetles in a row and you ride a beetle!",
    "Three deer in a row and you ride a deer!",
    "A shell gives you a shield that takes one hit.",
    "After a lost shield you cannot be hurt for a moment.",
    "The call book sends an eagle that clears the screen.",
    "A feather brings you back to life where you fell.",
    "No feather? Buy one for 1500 coins (you need at least 1501).",
    "Bosses come back until you beat them: keep jumping!",
    "Fire balls and light balls fill your super power.",
    "Every 20 points you run earn you one coin.",
};

// The result dialog's bar shows the share of all tasks done; its message says so in numbers.
constexpr int TASK_COUNT = 15;

std::string taskWords(int done) {
    return "Tasks done: " + std::to_string(done) + " of " + std::to_string(TASK_COUNT);
}

struct Achievement {
    const char* name;
    const char* words;
    Hue hue;
};
const std::array<Achievement, 9> ACHIEVEMENTS = {{
    {"gameIcon/archiveStartGame.png", "First game!\n+30 coins", Hue::Pink},
    {"gameIcon/archiveLogin.png", "Welcome back!\n+20 coins", Hue::Teal},
    {"gameIcon/archiveNewRecord.png", "New record!\n+20 coins", Hue::Red},
    {"gameIcon/archive500.png", "500 points!\n+10 coins", Hue::Green},
    {"gameIcon/archive1000.png", "1000 points!\n+10 coins", Hue::Green},
    {"gameIcon/archive2500.png", "2500 points!\n+20 coins", Hue::Blue},
    {"gameIcon/archive5000.png", "5000 points!\n+20 coins", Hue::Blue},
    {"gameIcon/archive7500.png", "7500 points!\n+30 coins", Hue::Purple},
    {"gameIcon/archive10000.png", "10000 points!\n+30 coins", Hue::Gold},
}};

// Narrow enough for a 4:3 screen, 720 units wide.
const int CAPTION_WIDTH = 700;
const int CAPTION_HEIGHT = 54;
const int FEATHER_CAPTION_WIDTH = 440;
const int FEATHER_CAPTION_HEIGHT = 56;
const char* USE_FEATHER_WORDS = "Use a feather";
// A feather costs 1500 coins, but only a player with more than that may buy one.
const char* BUY_FEATHER_WORDS = "Buy a feather for 1500 coins\n(you need at least 1501)";

// The notices shown over any screen when saving fails, works again, or is off in this copy of the game,
// and the small mark that stays while it is off. The game shows the notices at the bottom, between the
// mark's corner and the HUD's call-book button on a 4:3 screen: two short lines each, all three in one
// type size.
struct Notice {
    const char* name;
    const char* words;
};
const std::array<Notice, 3> NOTICES = {{
    {"ui/notice/save_failed.png", "Progress not saved:\nthe game keeps it and tries again"},
    {"ui/notice/save_works.png", "Progress saved again"},
    {"ui/notice/not_saving.png", "The game is open elsewhere:\nthis one plays without saving"},
}};
const int NOTICE_WIDTH = 480;
const int NOTICE_HEIGHT = 64;
const char* NOT_SAVING_MARK = "ui/notice/not_saving_mark.png";
const char* NOT_SAVING_MARK_WORDS = "Not saving";
const int MARK_WIDTH = 110;
const int MARK_HEIGHT = 26;

// White words on a soft dark band, readable over sea, sand and any screen alike.
art::Picture wordsOnABand(const std::string& words, const TextStyle& style, int width, int height) {
    const art::Picture lines = TextRenderer::shared().render(words, style);
    Canvas canvas(width, height);
    const float bandWidth = std::min(lines.width + 40.0f, static_cast<float>(width));
    const float radius = std::min(height / 2.0f, 18.0f);
    canvas.fill(roundedBox({(width - bandWidth) / 2, 2, bandWidth, height - 4.0f}, radius),
                solid(withAlpha(OUTLINE, 120)));
    canvas.drawCentered(lines, width / 2.0f, height / 2.0f);
    return canvas.take();
}

TextStyle bandTextStyle(int size) {
    TextStyle style = captionTextStyle(size);
    style.shadowOffset = 2;
    return style;
}

// A caption row of the intro. The words are short enough to be drawn this large: capitals about 26 px
// tall, read at a glance.
art::Picture drawCaptionOnABand(const std::string& words) {
    TextStyle style = bandTextStyle(36);
    style.size = TextRenderer::shared().fittingSize(words, style, CAPTION_WIDTH - 40, CAPTION_HEIGHT - 4);
    return wordsOnABand(words, style, CAPTION_WIDTH, CAPTION_HEIGHT);
}

// The size at which the longest notice fits its band: every notice is drawn in it.
int noticeTypeSize() {
    static const int size = [] {
        int smallest = 36;
        for (const Notice& notice : NOTICES) {
            smallest =
                std::min(smallest, TextRenderer::shared().fittingSize(notice.words, bandTextStyle(36),
                                                                      NOTICE_WIDTH - 40, NOTICE_HEIGHT - 8));
        }
        return smallest;
    }();
    return size;
}

art::Picture drawNotice(const std::string& words) {
    return wordsOnABand(words, bandTextStyle(noticeTypeSize()), NOTICE_WIDTH, NOTICE_HEIGHT);
}

art::Picture drawMark(const std::string& words) {
    TextStyle style = bandTextStyle(18);
    style.shadowOffset = 1;
    style.size = TextRenderer::shared().fittingSize(words, style, MARK_WIDTH - 16, MARK_HEIGHT - 4);
    return wordsOnABand(words, style, MARK_WIDTH, MARK_HEIGHT);
}

// White words without an outline: the loading screen tints the whole picture blue and lays it on a pale
// plate. Any outline would turn a darker blue, too close to the words' own blue to part them from it.
// Long hints wrap, so each fits a 4:3 screen (720 units wide).
art::Picture drawHint(const std::string& words) {
    TextStyle style = captionTextStyle(28);
    style.shadowOffset = 0;
    style.outlineWidth = 0;
    return drawWords(words, style, 640);
}

art::Picture drawFixedWords(const std::string& words, const TextStyle& base, int width, int height) {
    TextRenderer& text = TextRenderer::shared();
    TextStyle style = base;
    style.size = text.fittingSize(words, style, width, height);
    Canvas canvas(width, height);
    canvas.drawCentered(text.render(words, style), width / 2.0f, height / 2.0f);
    return canvas.take();
}

} // namespace

namespace {

struct Caption {
    std::string name;
    std::string words;
    std::function<art::Picture(const std::string& words)> draw;
};

const std::vector<Caption>& captions() {
    static const std::vector<Caption> all = [] {
        std::vector<Caption> list;
        for (int i = 0; i < static_cast<int>(STORY_CAPTIONS.size()); ++i) {
            list.push_back(
                {numberedName("ui/story/tips/t%i.png", i + 1), STORY_CAPTIONS[i], drawCaptionOnABand});
        }
        for (int i = 0; i < static_cast<int>(HINTS.size()); ++i) {
            list.push_back({numberedName("gameIcon/hint%02d.png", i + 1), HINTS[i], drawHint});
        }
        for (int done = 0; done <= TASK_COUNT; ++done) {
            list.push_back(
                {numberedName("ui/task_%d.png", done), taskWords(done),
                 [](const std::string& words) { return drawFixedWords(words, inkTextStyle(24), 380, 36); }});
        }
        for (const Achievement& achievement : ACHIEVEMENTS) {
            list.push_back(
                {achievement.name, achievement.words, [hue = achievement.hue](const std::string& words) {
                     return drawTag(words, hue, 300, 100);
                 }});
        }
        const auto drawFeatherCaption = [](const std::string& words) {
            return drawFixedWords(words, inkTextStyle(28), FEATHER_CAPTION_WIDTH, FEATHER_CAPTION_HEIGHT);
        };
        list.push_back({"ui/use_feather.png", USE_FEATHER_WORDS, drawFeatherCaption});
        list.push_back({"ui/buy_feather.png", BUY_FEATHER_WORDS, drawFeatherCaption});
        for (const Notice& notice : NOTICES) {
            list.push_back({notice.name, notice.words, drawNotice});
        }
        list.push_back({NOT_SAVING_MARK, NOT_SAVING_MARK_WORDS, drawMark});
        list.push_back(
            {RANK_EMPTY_HINT, "No runs yet: play one to enter the list!",
             [](const std::string& words) { return drawFixedWords(words, inkTextStyle(28), 560, 40); }});
        return list;
    }();
    return all;
}

} // namespace

const std::map<std::string, std::string>& captionWords() {
    static const std::map<std::string, std::string> words = [] {
        std::map<std::string, std::string> all;
        for (const Caption& caption : captions()) {
            all[caption.name] = caption.words;
        }
        return all;
    }();
    return words;
}

void addCaptionPictures(PictureBook& book) {
    for (const Caption& caption : captions()) {
        book.add(caption.name, [&caption] { return caption.draw(caption.words); });
    }
}

} // namespace baker::ui
