// Larger pictures composed of words and the art module's drawings: the help pages, the host's pages,
// the cover's title, the shop's item cards, the rank list's row band, and the small badges, dots and marks
// of the dialogs.
#include "tools/baker/art/Art.h"
#include "tools/baker/ui/PictureBook.h"
#include "tools/baker/ui/UiCatalog.h"
#include "tools/baker/ui/Widgets.h"

#include <array>
#include <cmath>
#include <vector>

namespace baker::ui {

namespace {

struct HelpPage {
    const char* name;
    const char* title;
    const char* body;
    std::array<const char*, 2> illustrations; // art frames shown beside the words; null for none
    bool showsVersion = false;                // the release's version on a ribbon at the page's foot
};

const std::array<HelpPage, 5> HELP_PAGES = {{
    {"ui/story_intro_1.png",
     "The story",
     "A mermaid was carried off by a fierce boss. Now she is back on her own two feet and runs to win her "
     "way home. Beat the cabrite, the dragon and the princess!",
     {"supermanrun01.png", nullptr}},
    {"ui/play_intro_1.png",
     "Jump!",
     "Tap anywhere to jump. Tap again in the air for a double jump. Stones, holes and flowers hurt: jump "
     "over them.",
     {"jumpone2.png", nullptr}},
    {"ui/play_intro_2.png",
     "Beat them",
     "Land on beetles, deer, darts and fire balls to beat them. Three of a kind in a row make you super "
     "for a few seconds!",
     {"plan0001.png", "deer1.png"}},
    {"ui/play_intro_3.png",
     "Shop items",
     "Shields take one hit for you. Call books send an eagle that clears the screen. Feathers bring you "
     "back to life.",
     {"sheld.png", "faguanshu_03.png"}},
    {"ui/firm_intro_1.png",
     "About",
     "Tavoline, a runner by Brelcove. Every picture, word and tune is made by the game's own tools. "
     "Thank you for playing!",
     {nullptr, nullptr},
     true},
}};

// The host's own pages, for a host that has none to show: what the page is, in a player's words.
struct HostPage {
    const char* name;
    const char* title;
    const char* body;
    Hue hue;
};

const std::array<HostPage, 3> HOST_PAGES = {{
    {"gmore/page_more.png", "More games",
     "Here the app shows more games by Brelcove. This edition has none to show yet.", Hue::Pink},
    {"gmore/page_privacy.png", "Privacy policy",
     "Here the app shows its privacy policy. In this edition your saved game (coins, items and best "
     "scores) stays on this device.",
     Hue::Blue},
    {"gmore/page_agreement.png", "User agreement",
     "Here the app shows its user agreement. This edition of Tavoline comes without one: play and enjoy!",
     Hue::Gray},
}};

// The price is text for the picture; drawShopCard adds the word "coins" to it.
struct ShopCard {
    const char* name;
    const char* item;
    const char* price;
    const char* icon; // art picture of the item; null draws the feather
};

const std::array<ShopCard, 3> SHOP_CARDS = {{
    {SHIELD_CARD, "Shield", "300", "sheld.png"},
    {CALL_BOOK_CARD, "Call book", "500", "faguanshu_03.png"},
    {FEATHER_CARD, "Feather", "1500", nullptr},
}};

// A picture of the art module, or nothing when it does not draw that name.
art::Picture artPicture(const char* name) {
    return name == nullptr ? art::Picture{} : art::drawPicture(name);
}

// The outlined, shaded background of help pages and shop cards. Callers turn the result into a
// canvas and draw the rest over it.
art::Picture drawFrameBox(int width, int height, Color top, Color bottom) {
    Canvas canvas(width, height);
    canvas.fillOutlined(roundedBox({1, 1, width - 2.0f, height - 2.0f}, 24), PANEL_OUTLINE, OUTLINE,
                        verticalGradient(top, bottom, 0, static_cast<float>(height)));
    return canvas.take();
}

art::Picture drawHelpPage(const HelpPage& page) {
    Canvas canvas(drawFrameBox(HELP_PAGE_WIDTH, HELP_PAGE_HEIGHT, SKY_TOP, SKY_BOTTOM));
    canvas.drawCentered(drawWords(page.title, titleTextStyle(38)), HELP_PAGE_WIDTH / 2.0f, 40);
    const bool illustrated = page.illustrations[0] != nullptr;
    const float textLeft = illustrated ? 180.0f : 36.0f;
    const int textWidth = HELP_PAGE_WIDTH - static_cast<int>(textLeft) - 24;
    // The words sit between the title and the page's foot, or the version's ribbon there.
    const float textBottom = HELP_PAGE_HEIGHT - (page.showsVersion ? VERSION_RIBBON_HEIGHT + 36.0f : 24.0f);
    const art::Picture body = drawWords(page.body, inkTextStyle(22), textWidth);
    canvas.draw(body, textLeft + (textWidth - body.width) / 2.0f, (76 + textBottom - body.height) / 2.0f);
    if (page.showsVersion) {
        canvas.drawCentered(drawVersionRibbon(TAVOLINE_GAME_VERSION), HELP_PAGE_WIDTH / 2.0f,
                            HELP_PAGE_HEIGHT - 24.0f - VERSION_RIBBON_HEIGHT / 2.0f);
    }
    if (illustrated) {
        // A sunny spot for the pictures: a soft disc of light under them.
        canvas.fill(circle(95, 180, 80), solid({255, 255, 255, 110}));
        const bool pair = page.illustrations[1] != nullptr;
        canvas.drawFitted(artPicture(page.illustrations[0]),
                          pair ? Box{20, 88, 150, 90} : Box{20, 95, 150, 160});
        if (pair) {
            canvas.drawFitted(artPicture(page.illustrations[1]), {20, 185, 150, 90});
        }
    }
    return canvas.take();
}

// The words sit between the ribbon and the close button, which the game places on the lower part.
art::Picture drawHostPage(const HostPage& page) {
    Canvas canvas(drawPanel(page.title, page.hue, HOST_PAGE_WIDTH, HOST_PAGE_HEIGHT));
    const float top = static_cast<float>(panelRibbonHeight(HOST_PAGE_HEIGHT));
    const float bottom = HOST_PAGE_HEIGHT - 86.0f;
    const art::Picture body = drawWords(page.body, inkTextStyle(24), HOST_PAGE_WIDTH - 80);
    canvas.drawCentered(body, HOST_PAGE_WIDTH / 2.0f, (top + bottom) / 2);
    return canvas.take();
}

// The band behind one row of the rank list.
art::Picture drawRankRow() {
    Canvas canvas(RANK_ROW_WIDTH, RANK_ROW_HEIGHT);
    // The radius is half the height of the inset box, so the ends are round, and the fill is
    // translucent so that what lies behind the row shows through.
    canvas.fill(roundedBox({1, 1, RANK_ROW_WIDTH - 2.0f, RANK_ROW_HEIGHT - 2.0f}, RANK_ROW_HEIGHT / 2.0f - 1),
                solid({255, 214, 120, 110}));
    return canvas.take();
}

art::Picture drawCoverTitle() {
    Canvas canvas(COVER_TITLE_WIDTH, COVER_TITLE_HEIGHT);
    TextStyle style = titleTextStyle(104);
    style.top = {255, 246, 150};
    style.bottom = {255, 138, 46};
    style.outlineWidth = 7;
    style.shadowOffset = 6;
    TextRenderer& text = TextRenderer::shared();
    // The size is worked out after outline and shadow are set, because fittingSize is given the
    // whole style. A height of 112 centred on y = 58 covers 2..114, and the tag below is placed
    // from the bottom edge, so changing COVER_TITLE_HEIGHT moves the two apart or together.
    style.size = text.fittingSize("Tavoline", style, COVER_TITLE_WIDTH - 20, 112);
    canvas.drawCentered(text.render("Tavoline", style), COVER_TITLE_WIDTH / 2.0f, 58);
    canvas.drawCentered(drawTag("Run, jump, be brave!", Hue::Pink, 330, 42), COVER_TITLE_WIDTH / 2.0f,
                        COVER_TITLE_HEIGHT - 22.0f);
    return canvas.take();
}

// The feather of the revive: a curved vane around a quill, drawn here because only the shop shows it.
art::Picture drawFeather(int size) {
    Canvas canvas(size, size);
    const float s = static_cast<float>(size);
    // A distance-like function: negative inside the vane, zero on its edge, positive outside. At
    // size 96 the centre gives about -16, the short half-axis in pixels. Along the long axis the
    // value changes only about 0.4 per pixel, so it is not a true distance near the tips.
    auto vane = [s](float x, float y) {
        // A slanted ellipse: rotate the point by 40 degrees about the centre.
        const float angle = 0.7f;
        const float dx = x - s / 2;
        const float dy = y - s / 2;
        // Turns the offset into the ellipse's own axes: u runs across the feather, v along it from
        // upper right to lower left.
        const float u = dx * std::cos(angle) + dy * std::sin(angle);
        const float v = -dx * std::sin(angle) + dy * std::cos(angle);
        return (std::hypot(u / (s * 0.17f), v / (s * 0.42f)) - 1.0f) * s * 0.17f;
    };
    canvas.fillOutlined(vane, 3, OUTLINE, verticalGradient({255, 255, 255}, {190, 226, 255}, 0, s));
    // The quill follows the vane's long axis. Its lower end reaches just past the tip, as a bare
    // stem, while its upper end stops inside the vane. It is drawn second so that the vane does
    // not hide it.
    canvas.fill(segment(s * 0.22f, s * 0.86f, s * 0.74f, s * 0.2f, s * 0.025f), solid(OUTLINE));
    return canvas.take();
}

art::Picture drawFeatherBadge() {
    const HueColors colors = hueColors(Hue::Pink);
    Canvas canvas(FEATHER_BADGE_WIDTH, FEATHER_BADGE_HEIGHT);
    canvas.fillOutlined(roundedBox({1, 1, FEATHER_BADGE_WIDTH - 2.0f, FEATHER_BADGE_HEIGHT - 2.0f},
                                   FEATHER_BADGE_HEIGHT / 2.0f - 1),
                        3, OUTLINE, verticalGradient(colors.light, colors.dark, 0, FEATHER_BADGE_HEIGHT));
    // The feather's square is 8 smaller than the badge's height and sits in the left round end, 6
    // from the left edge and 4 from the top. The rest of the badge stays empty.
    canvas.drawCentered(drawFeather(FEATHER_BADGE_HEIGHT - 8), FEATHER_BADGE_HEIGHT / 2.0f + 2,
                        FEATHER_BADGE_HEIGHT / 2.0f);
    return canvas.take();
}

art::Picture drawShopCard(const ShopCard& card) {
    Canvas canvas(drawFrameBox(SHOP_CARD_WIDTH, SHOP_CARD_HEIGHT, {255, 255, 255}, {255, 236, 196}));
    canvas.drawCentered(drawWords(card.item, goldTextStyle(28)), SHOP_CARD_WIDTH / 2.0f, 30);
    canvas.fill(circle(SHOP_CARD_WIDTH / 2.0f, 102, 52), solid({255, 214, 120, 120}));
    // The feather is drawn at 96 to nearly fill the 100 by 100 box below, which is centred on the
    // disc of light at y = 102.
    const art::Picture icon = card.icon != nullptr ? artPicture(card.icon) : drawFeather(96);
    canvas.drawFitted(icon, {SHOP_CARD_WIDTH / 2.0f - 50, 52, 100, 100});
    // The tag is 40 high and centred 32 above the bottom, leaving 12 below it and 10 at each side.
    canvas.drawCentered(drawTag(std::string(card.price) + " coins", Hue::Gold, SHOP_CARD_WIDTH - 20, 40),
                        SHOP_CARD_WIDTH / 2.0f, SHOP_CARD_HEIGHT - 32.0f);
    return canvas.take();
}

// Lit and unlit dots share size, circle and outline and differ only in the fill, so one can
// replace the other without a shift.
art::Picture drawDot(bool lit) {
    const int size = 22;
    Canvas canvas(size, size);
    const float r = size / 2.0f;
    if (lit) {
        canvas.fillOutlined(circle(r, r, r - 1), 3, OUTLINE,
                            verticalGradient(GOLD_TOP, GOLD_BOTTOM, 0, size));
    } else {
        canvas.fillOutlined(circle(r, r, r - 1), 3, OUTLINE, solid({255, 255, 255, 200}));
    }
    return canvas.take();
}

art::Picture drawTaskMark(bool finished) {
    const int size = 36;
    Canvas canvas(size, size);
    const float r = size / 2.0f;
    const HueColors colors = hueColors(finished ? Hue::Green : Hue::Gray);
    canvas.fillOutlined(circle(r, r, r - 1), 3, OUTLINE,
                        verticalGradient(colors.light, colors.dark, 0, size));
    if (finished) {
        // A tick: two strokes meeting low in the middle.
        const Shape down = segment(10, 18, 16, 25, 2.5f);
        const Shape up = segment(16, 25, 27, 11, 2.5f);
        // The smaller of two distances is the distance to the nearer stroke, which merges both
        // into one shape. Filling them as one avoids blending the joint's soft edges twice.
        canvas.fill([down, up](float x, float y) { return std::min(down(x, y), up(x, y)); }, solid(WHITE));
    } else {
        canvas.fill(circle(r, r, r * 0.45f), solid({255, 255, 255, 150}));
    }
    return canvas.take();
}

} // namespace

art::Picture drawVersionRibbon(const std::string& version) {
    return drawTag("Version " + version, Hue::Gold, VERSION_RIBBON_WIDTH, VERSION_RIBBON_HEIGHT);
}

void addPagePictures(PictureBook& book) {
    for (const HelpPage& page : HELP_PAGES) {
        book.add(page.name, [page] { return drawHelpPage(page); });
    }
    for (const ShopCard& card : SHOP_CARDS) {
        book.add(card.name, [card] { return drawShopCard(card); });
    }
    for (const HostPage& page : HOST_PAGES) {
        book.add(page.name, [page] { return drawHostPage(page); });
    }
    book.add(COVER_TITLE, drawCoverTitle);
    book.add(FEATHER_BADGE, drawFeatherBadge);
    book.add(COUNT_BADGE, [] { return drawBadge(Hue::Red, COUNT_BADGE_SIZE); });
    book.add(RANK_ROW, drawRankRow);
    book.add("ui/intro_check.png", [] { return drawDot(false); });
    book.add("ui/intro_checked.png", [] { return drawDot(true); });
    book.add("ui/task_radio_1.png", [] { return drawTaskMark(true); });
    book.add("ui/task_radio_2.png", [] { return drawTaskMark(false); });
}

} // namespace baker::ui
