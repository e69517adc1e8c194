/*
 * Lays thumbnails out in a grid of 12 by 8 cells, on as many titled sheets as the items need.
 * Callers first shrink each picture with contactThumbnail, then pass all the items to
 * contactSheets, which starts a canvas per sheet and has drawCell place each thumbnail, name and
 * note. Cells are filled row by row in the order of the items.
 */
#include "tools/baker/ContactSheet.h"

#include "tools/baker/draw/Canvas.h"
#include "tools/baker/draw/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace baker {

namespace {

// A full sheet is 12 * 160 = 1920 pixels wide and 50 + 8 * 160 = 1330 high.
const int COLUMNS = 12;
const int ROWS = 8;
const int CELL_WIDTH = 160;
const int CELL_HEIGHT = 160;
const int THUMB_WIDTH = 150;
const int THUMB_HEIGHT = 110;
const int HEADER = 50;
const Color PAPER = {238, 236, 242};
const Color CHECK_LIGHT = {255, 255, 255};
const Color CHECK_DARK = {214, 212, 222};
const Color INK = {40, 32, 52};
const Color FAINT_INK = {110, 104, 124};

TextStyle labelStyle(int size, Color color) {
    TextStyle style;
    style.size = size;
    style.top = color;
    style.bottom = color;
    style.outlineWidth = 0;
    return style;
}

// Long paths break after their last folder so that the file name stays whole.
art::Picture nameLabel(const std::string& name) {
    TextRenderer& text = TextRenderer::shared();
    TextStyle style = labelStyle(13, INK);
    std::string shown = name;
    // The limit of 154 pixels leaves 3 free on either side of the cell. A long name without a
    // slash stays on one line and depends on the size fitting below.
    if (text.render(shown, style).width > CELL_WIDTH - 6) {
        const std::size_t slash = name.find_last_of('/');
        if (slash != std::string::npos) {
            shown = name.substr(0, slash + 1) + "\n" + name.substr(slash + 1);
        }
    }
    // The label starts 115 pixels down the cell, so a height of 34 ends it at 149, above the note
    // at the bottom edge.
    style.size = text.fittingSize(shown, style, CELL_WIDTH - 6, 34);
    return text.render(shown, style);
}

void drawCell(Canvas& sheet, const ContactItem& item, float left, float top) {
    const float thumbLeft = left + (CELL_WIDTH - THUMB_WIDTH) / 2.0f;
    const float thumbTop = top + 4;
    // A checkerboard shows where the picture is transparent.
    const Paint checks = [=](float x, float y) {
        // Squares are 10 pixels wide and alternate with the parity of the sum: 25 across and 5
        // down gives 2 + 0, light; 35 across gives 3 + 0, dark.
        const int cx = static_cast<int>((x - thumbLeft) / 10);
        const int cy = static_cast<int>((y - thumbTop) / 10);
        return (cx + cy) % 2 == 0 ? CHECK_LIGHT : CHECK_DARK;
    };
    sheet.fill(roundedBox({thumbLeft, thumbTop, THUMB_WIDTH, THUMB_HEIGHT}, 4), checks,
               {thumbLeft, thumbTop, THUMB_WIDTH, THUMB_HEIGHT});
    sheet.drawCentered(item.thumbnail, thumbLeft + THUMB_WIDTH / 2.0f, thumbTop + THUMB_HEIGHT / 2.0f);
    const art::Picture name = nameLabel(item.name);
    sheet.draw(name, left + (CELL_WIDTH - name.width) / 2.0f, thumbTop + THUMB_HEIGHT + 1);
    const art::Picture note = TextRenderer::shared().render(item.note, labelStyle(10, FAINT_INK));
    // Placed upwards from the cell's bottom edge, so a taller note grows towards the name and not
    // into the next row.
    sheet.draw(note, left + (CELL_WIDTH - note.width) / 2.0f, top + CELL_HEIGHT - note.height - 1.0f);
}

} // namespace

art::Picture contactThumbnail(const art::Picture& picture) {
    // The tightest side decides and 1 caps the scale, so nothing is enlarged. A 300 x 440 picture
    // gives min(1, 0.5, 0.25) and becomes 75 x 110. Both sides must be above zero, as they are
    // divisors.
    const float scale = std::min({1.0f, static_cast<float>(THUMB_WIDTH) / picture.width,
                                  static_cast<float>(THUMB_HEIGHT) / picture.height});
    if (scale >= 1.0f) {
        return picture;
    }
    // The floor of 1 keeps very thin pictures visible: 4096 x 2 scales to 150 wide and a height of
    // about 0.07, which would round to 0.
    return resized(picture, std::max(1, static_cast<int>(std::lround(picture.width * scale))),
                   std::max(1, static_cast<int>(std::lround(picture.height * scale))));
}

std::vector<art::Picture> contactSheets(const std::vector<ContactItem>& items) {
    const std::size_t perSheet = COLUMNS * ROWS;
    // Rounds up: 96 items make one sheet, 97 make two, and none make no sheet at all.
    const std::size_t sheetCount = (items.size() + perSheet - 1) / perSheet;
    std::vector<art::Picture> sheets;
    for (std::size_t s = 0; s < sheetCount; ++s) {
        const std::size_t first = s * perSheet;
        const std::size_t count = std::min(perSheet, items.size() - first);
        // The last sheet is only as tall as its rows need: with 97 items the second has one row
        // and is 50 + 160 = 210 pixels high.
        const int rows = static_cast<int>((count + COLUMNS - 1) / COLUMNS);
        Canvas sheet(COLUMNS * CELL_WIDTH, HEADER + rows * CELL_HEIGHT);
        // A shape that gives -1 at every point counts as inside everywhere, so the paper colour
        // covers the whole canvas.
        sheet.fill([](float, float) { return -1.0f; }, solid(PAPER));
        const std::string title =
            "Baked assets, sheet " + std::to_string(s + 1) + " of " + std::to_string(sheetCount);
        sheet.draw(TextRenderer::shared().render(title, labelStyle(24, INK)), 16, 12);
        for (std::size_t i = 0; i < count; ++i) {
            const int column = static_cast<int>(i % COLUMNS);
            const int row = static_cast<int>(i / COLUMNS);
            drawCell(sheet, items[first + i], static_cast<float>(column * CELL_WIDTH),
                     static_cast<float>(HEADER + row * CELL_HEIGHT));
        }
        sheets.push_back(sheet.take());
    }
    return sheets;
}

} // namespace baker
