// Draws the entries of UiCatalog: buttons in their states, panels, labels, bars and glyph strips.
#include "tools/baker/ui/PictureBook.h"
#include "tools/baker/ui/UiCatalog.h"
#include "tools/baker/ui/Widgets.h"

#include <algorithm>
#include <cmath>

namespace baker::ui {

namespace {

// Glyphs are drawn three times larger than their cells and scaled down, so outlines stay crisp.
const int GLYPH_DRAW_SIZE = 64;
// Wide glyphs may be narrowed to this share of their height's scale to fill a tall, narrow cell.
const float GLYPH_NARROWING = 0.7f;

// Turns a strip entry into one picture in three passes: render each character large, measure the
// rows and widths their visible pixels cover, then shrink each one into its own cell. The text
// needs at least one visible glyph, because the measured extents are divisors below.
art::Picture drawGlyphStrip(const GlyphStripArt& strip) {
    TextStyle style = captionTextStyle(GLYPH_DRAW_SIZE);
    style.outlineWidth = 7;
    style.shadowOffset = 0;
    style.top = strip.top;
    style.bottom = strip.bottom;

    // Each char becomes one glyph, so the text must keep to single-byte characters, and its length
    // is also the number of cells.
    const std::string characters = strip.characters;
    std::vector<art::Picture> glyphs;
    std::vector<PixelBounds> bounds;
    // Starts higher than any real row, so the first glyph measured replaces it.
    int top = 1 << 30;
    int bottom = 0;
    for (char c : characters) {
        glyphs.push_back(TextRenderer::shared().render(std::string(1, c), style));
        bounds.push_back(opaqueBounds(glyphs.back()));
        top = std::min(top, bounds.back().y);
        bottom = std::max(bottom, bounds.back().y + bounds.back().height);
    }
    // One scale for the whole strip keeps every glyph on the same baseline and of the same weight.
    int widest = 0;
    for (const PixelBounds& b : bounds) {
        widest = std::max(widest, b.width);
    }
    // One pixel of each cell dimension is held back as a margin. In a 14 by 22 cell, glyphs
    // spanning 63 rows with a widest of 52 give a height scale of 21/63 = 0.33 and a width scale
    // of 13/52 = 0.25.
    const float heightScale = (strip.glyphHeight - 1.0f) / (bottom - top);
    const float widthScale = std::min((strip.glyphWidth - 1.0f) / widest, heightScale);
    // With those numbers 0.25 / 0.7 = 0.36 exceeds 0.33, so the full height is used and widths
    // shrink a little more. With a widest glyph of 65 the width scale is 0.2, and the height scale
    // drops to 0.29 to keep the narrowing at 0.7.
    const float scaleY = std::min(heightScale, widthScale / GLYPH_NARROWING);
    const float scaleX = std::min(widthScale, scaleY);

    Canvas canvas(strip.glyphWidth * static_cast<int>(characters.size()), strip.glyphHeight);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Sides are trimmed per glyph but rows are shared, so a low or short glyph keeps its
        // height relative to the others.
        const PixelBounds cut{bounds[i].x, top, bounds[i].width, bottom - top};
        // A very thin glyph could round to zero pixels, so each side is kept at one or more.
        const art::Picture glyph =
            resized(cropped(glyphs[i], cut), std::max(1, static_cast<int>(std::lround(cut.width * scaleX))),
                    std::max(1, static_cast<int>(std::lround(cut.height * scaleY))));
        // Centres the glyph in cell i: a glyph 9 wide in the fourth cell of width 14 starts at 42
        // + 2.5 = 44.5.
        canvas.draw(glyph, strip.glyphWidth * static_cast<float>(i) + (strip.glyphWidth - glyph.width) / 2.0f,
                    (strip.glyphHeight - glyph.height) / 2.0f);
    }
    return canvas.take();
}

art::Picture drawBar(const BarArt& bar) {
    const HueColors colors = hueColors(bar.hue);
    Canvas canvas(bar.width, bar.height);
    const Box box{1, 1, bar.width - 2.0f, bar.height - 2.0f};
    // Half the inset box's height, which makes the ends full semicircles: a bar 14 high has a box
    // of 12 and a radius of 6.
    const float radius = bar.height / 2.0f - 1;
    if (bar.recessed) {
        // The groove has fixed colours, darker at the top, so the entry's hue has no effect on it.
        canvas.fillOutlined(
            roundedBox(box, radius), 3, OUTLINE,
            verticalGradient({70, 58, 84}, {120, 108, 134}, 0, static_cast<float>(bar.height)));
        return canvas.take();
    }
    canvas.fillOutlined(roundedBox(box, radius), 2, mix(colors.dark, OUTLINE, 0.4f),
                        verticalGradient(colors.light, colors.dark, 0, static_cast<float>(bar.height)));
    // A translucent white gloss over the upper third of the bar, inset so that it stays clear of
    // the outline.
    canvas.fill(roundedBox({box.x + 4, box.y + 2, box.width - 8, box.height * 0.35f}, radius * 0.5f),
                solid({255, 255, 255, 90}));
    return canvas.take();
}

void addButton(PictureBook& book, const ButtonArt& button) {
    // The entry is captured by value because the book keeps these functions and calls them later.
    // A round button takes its size from the width alone; its height is not passed on.
    auto draw = [button](ButtonState state) {
        return button.round ? drawRoundButton(button.words, button.hue, button.width, state)
                            : drawButton(button.words, button.hue, button.width, button.height, state);
    };
    book.add(button.normal, [draw] { return draw(ButtonState::Normal); });
    // A null name means no such picture, and it must not reach the book, whose names are strings.
    if (button.pressed != nullptr) {
        book.add(button.pressed, [draw] { return draw(ButtonState::Pressed); });
    }
    if (button.disabled != nullptr) {
        book.add(button.disabled, [draw] { return draw(ButtonState::Disabled); });
    }
}

art::Picture drawPrivacyButton() {
    Canvas canvas(PRIVACY_BUTTON_WIDTH, PRIVACY_BUTTON_HEIGHT);
    // The tag fills only the left 130 of the 260 pixels, the half that stays on screen.
    canvas.draw(drawTag("Privacy", Hue::Gray, PRIVACY_BUTTON_WIDTH / 2, PRIVACY_BUTTON_HEIGHT), 0, 0);
    return canvas.take();
}

} // namespace

// A button constant is drawn only if it is listed here. WATCH_BUTTON stays out because
// addCatalogPictures adds its names itself, and a name may be added only once.
const std::vector<ButtonArt>& catalogButtons() {
    static const std::vector<ButtonArt> buttons = {
        BACK_BUTTON,
        SETTINGS_BUTTON,
        HELP_BUTTON,
        RANK_BUTTON,
        SOUND_OFF_BUTTON,
        SOUND_ON_BUTTON,
        COVER_SHOP_BUTTON,
        STORY_BUTTON,
        PLAY_BUTTON,
        EXIT_BUTTON,
        SKIP_BUTTON,
        MORE_BUTTON,
        MORE_GAMES_BUTTON,
        MORE_APPS_BUTTON,
        AGREEMENT_BUTTON,
        AGREEMENT_BUTTON_2,
        RESUME_BUTTON,
        RESTART_BUTTON,
        HOME_BUTTON,
        REVIVE_BUTTON,
        GIVE_UP_BUTTON,
        OVER_SHOP_BUTTON,
        AGAIN_BUTTON,
        OVER_HOME_BUTTON,
        BUY_BUTTON,
        ENTER_GAME_BUTTON,
        STORY_TOPIC,
        STORY_TOPIC_SELECTED,
        PLAY_TOPIC,
        PLAY_TOPIC_SELECTED,
        FIRM_TOPIC,
        FIRM_TOPIC_SELECTED,
        HOST_PAGE_CLOSE_BUTTON,
        REPLAY_PAUSE_BUTTON,
        REPLAY_PLAY_BUTTON,
        REPLAY_SPEED_1_BUTTON,
        REPLAY_SPEED_2_BUTTON,
        REPLAY_SPEED_4_BUTTON,
        REPLAY_BACK_BUTTON,
    };
    return buttons;
}

const std::vector<PanelArt>& catalogPanels() {
    static const std::vector<PanelArt> panels = {PAUSE_PANEL, REVIVE_PANEL, OVER_PANEL, SHOP_PANEL,
                                                 RANK_PANEL};
    return panels;
}

const std::vector<LabelArt>& catalogLabels() {
    static const std::vector<LabelArt> labels = {BEST_LABEL, SCORE_LABEL, EARNED_LABEL, COINS_LABEL};
    return labels;
}

const std::vector<BarArt>& catalogBars() {
    static const std::vector<BarArt> bars = {TASK_BAR_TRACK, TASK_BAR_FILL};
    return bars;
}

const std::vector<GlyphStripArt>& catalogGlyphStrips() {
    static const std::vector<GlyphStripArt> strips = {
        SCORE_DIGITS, WHITE_DIGITS, PROGRESS_DIGITS, CLOCK_DIGITS, PERCENT_SIGN, PLUS_SIGN, DIALOG_DIGITS};
    return strips;
}

// Only registers names with their drawing functions; each picture is drawn when the book is asked
// for it.
void addCatalogPictures(PictureBook& book) {
    for (const ButtonArt& button : catalogButtons()) {
        addButton(book, button);
    }
    for (const PanelArt& panel : catalogPanels()) {
        book.add(panel.name,
                 [panel] { return drawPanel(panel.title, panel.hue, panel.width, panel.height); });
    }
    for (const LabelArt& label : catalogLabels()) {
        book.add(label.name, [label] { return drawWords(label.words, inkTextStyle(label.size)); });
    }
    for (const BarArt& bar : catalogBars()) {
        book.add(bar.name, [bar] { return drawBar(bar); });
    }
    for (const GlyphStripArt& strip : catalogGlyphStrips()) {
        book.add(strip.name, [strip] { return drawGlyphStrip(strip); });
    }
    book.add("gmore/pr0.png", drawPrivacyButton);
    book.add(REPLAY_MARK, [] { return drawTag("REPLAY", Hue::Red, REPLAY_MARK_WIDTH, REPLAY_MARK_HEIGHT); });
    // A row of the rank list is too low for a raised button's words: the Watch button is a tag, darker
    // while pressed.
    book.add(WATCH_BUTTON.normal, [] {
        return drawTag(WATCH_BUTTON.words, WATCH_BUTTON.hue, WATCH_BUTTON.width, WATCH_BUTTON.height);
    });
    book.add(WATCH_BUTTON.pressed,
             [] { return drawTag(WATCH_BUTTON.words, Hue::Blue, WATCH_BUTTON.width, WATCH_BUTTON.height); });
}

} // namespace baker::ui
