// Pictures that are mostly words: the intro's captions, the loading screen's hints, the result dialog's
// task messages, the achievement ribbons and the revive captions.
#include "tools/baker/NumberedNames.h"
#include "tools/baker/ui/PictureBook.h"
#include "tools/baker/ui/Widgets.h"

#include <array>

namespace baker::ui {

namespace {

// The intro: she swims, reaches a beach as a mermaid, a boss carries her off, she returns running. The
// captions change at 7, 11, 14, 19, 22, 28, 32, 36 and 40 s, as the pictures they describe come on.
const std::array<const char*, 12> STORY_CAPTIONS = {
    "Far out at sea, a girl swims through the waves.",
    "She swims on and on, past reefs and sleeping whales.",
    "The tide carries her towards a quiet shore.",
    "She reaches a sunny beach...",
    "...and rests on the warm sand, a mermaid.",
    "But a dark shadow sweeps over the sea!",
    "A boss swoops down and carries her off!",
    "Far from home, she is held in the boss's claws.",
    "She cries out for help...",
    "She is back: a running heroine on her own two feet!",
    "Run, jump and beat every boss in your way!",
    "Tap to jump, tap again to jump higher. Go!",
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
    "No feather? 1500 coins revive you as well.",
    "Bosses come back until you beat them: keep jumping!",
    "Fire balls and light balls fill your super power.",
    "Every 20 points you run earn you one coin.",
};

const std::array<const char*, 16> TASKS = {
    "Task: run 500 points in one run",
    "Task: beat 10 beetles",
    "Task: beat 10 deer",
    "Task: break 5 stones with a shield",
    "Task: ride a beetle",
    "Task: ride a deer",
    "Task: run 1000 points in one run",
    "Task: beat the cabrite boss",
    "Task: catch 3 shells in one run",
    "Task: send the eagle once",
    "Task: run 2500 points in one run",
    "Task: beat the dragon",
    "Task: become the super princess",
    "Task: run 5000 points in one run",
    "Task: beat the princess boss",
    "Task: run 10000 points in one run",
};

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

const int CAPTION_WIDTH = 920;
const int CAPTION_HEIGHT = 54;
const int FEATHER_CAPTION_WIDTH = 380;
const int FEATHER_CAPTION_HEIGHT = 40;

// A caption row of the intro: white words on a soft dark band, readable over sea and sand alike.
art::Picture drawStoryCaption(const char* words) {
    TextRenderer& text = TextRenderer::shared();
    TextStyle style = captionTextStyle(32);
    style.shadowOffset = 2;
    style.size = text.fittingSize(words, style, CAPTION_WIDTH - 60, CAPTION_HEIGHT - 6);
    const art::Picture line = text.render(words, style);
    Canvas canvas(CAPTION_WIDTH, CAPTION_HEIGHT);
    const float bandWidth = line.width + 60.0f;
    canvas.fill(roundedBox({(CAPTION_WIDTH - bandWidth) / 2, 2, bandWidth, CAPTION_HEIGHT - 4.0f},
                           CAPTION_HEIGHT / 2.0f),
                solid(withAlpha(OUTLINE, 120)));
    canvas.drawCentered(line, CAPTION_WIDTH / 2.0f, CAPTION_HEIGHT / 2.0f);
    return canvas.take();
}

// White words with a dark outline: the loading screen tints the picture, which colours the words and
// leaves the outline dark. Long hints wrap, so each fits a 4:3 screen (720 units wide).
art::Picture drawHint(const char* words) {
    TextStyle style = captionTextStyle(28);
    style.shadowOffset = 0;
    return drawWords(words, style, 640);
}

art::Picture drawFixedWords(const char* words, const TextStyle& base, int width, int height) {
    TextRenderer& text = TextRenderer::shared();
    TextStyle style = base;
    style.size = text.fittingSize(words, style, width, height);
    Canvas canvas(width, height);
    canvas.drawCentered(text.render(words, style), width / 2.0f, height / 2.0f);
    return canvas.take();
}

} // namespace

void addCaptionPictures(PictureBook& book) {
    for (int i = 0; i < static_cast<int>(STORY_CAPTIONS.size()); ++i) {
        const char* words = STORY_CAPTIONS[i];
        book.add(numberedName("ui/story/tips/t%i.png", i + 1), [words] { return drawStoryCaption(words); });
    }
    for (int i = 0; i < static_cast<int>(HINTS.size()); ++i) {
        const char* words = HINTS[i];
        book.add(numberedName("gameIcon/hint%02d.png", i + 1), [words] { return drawHint(words); });
    }
    for (int i = 0; i < static_cast<int>(TASKS.size()); ++i) {
        const char* words = TASKS[i];
        book.add(numberedName("ui/task_%d.png", i),
                 [words] { return drawFixedWords(words, inkTextStyle(24), 380, 36); });
    }
    for (const Achievement& achievement : ACHIEVEMENTS) {
        book.add(achievement.name,
                 [achievement] { return drawTag(achievement.words, achievement.hue, 300, 100); });
    }
    book.add("ui/use_feather.png", [] {
        return drawFixedWords("Use a feather", inkTextStyle(28), FEATHER_CAPTION_WIDTH,
                              FEATHER_CAPTION_HEIGHT);
    });
    book.add("ui/buy_feather.png", [] {
        return drawFixedWords("Buy a feather: 1500 coins", inkTextStyle(28), FEATHER_CAPTION_WIDTH,
                              FEATHER_CAPTION_HEIGHT);
    });
}

} // namespace baker::ui
