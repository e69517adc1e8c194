/*
 * Paints buttons, panels, badges and tags, each on its own canvas, while free-standing words go
 * straight to the text renderer. Painting runs from back to front, so the order of the calls
 * decides what covers what. Both button functions share one painter and differ in the shape
 * function they pass. Buttons, panel titles and tags build a style from an estimated size and then
 * replace only that size with the fitted one, so the outline width stays that of the estimate.
 */
#include "tools/baker/ui/Widgets.h"

#include <algorithm>

namespace baker::ui {

namespace {

const Color GLOSS = {255, 255, 255, 90};

// Face and lip of a raised button, then its words, on a canvas of the button's size.
art::Picture raisedButton(const std::string& words, Hue hue, int width, int height, ButtonState state,
                          const std::function<Shape(Box)>& shapeOf) {
    const HueColors colors = hueColors(state == ButtonState::Disabled ? Hue::Gray : hue);
    // The lip is 8% of the height but at least 3: a height of 54 gives 4.32, a height of 30 gives
    // 3. A pressed face moves down by exactly this much, so its bottom meets the outer shape's
    // bottom and hides the lip.
    const float lip = std::max(3.0f, height * 0.08f);
    const float sink = state == ButtonState::Pressed ? lip : 0.0f;
    Canvas canvas(width, height);
    const Box outer{1, 1, width - 2.0f, height - 2.0f};
    // The whole outer shape is painted in the lip's colour; the face then covers all but a strip
    // of it.
    canvas.fillOutlined(shapeOf(outer), BUTTON_OUTLINE, OUTLINE, solid(mix(colors.dark, OUTLINE, 0.35f)));

    const Box face{outer.x, outer.y + sink, outer.width, outer.height - lip};
    Color light = colors.light;
    Color dark = colors.dark;
    if (state == ButtonState::Pressed) {
        // The light end is mixed first, while dark still holds the hue's own colour; the next line
        // changes dark.
        light = mix(light, dark, 0.35f);
        dark = mix(dark, OUTLINE, 0.15f);
    }
    canvas.fillOutlined(shapeOf(face), BUTTON_OUTLINE, OUTLINE,
                        verticalGradient(light, dark, face.y, face.y + face.height));
    // Taken from the face, not the outer box, so the gloss sinks with a pressed button.
    const Box gloss{face.x + BUTTON_OUTLINE + 5, face.y + BUTTON_OUTLINE + 3,
                    face.width - 2 * (BUTTON_OUTLINE + 5), (face.height - 2 * BUTTON_OUTLINE) * 0.42f};
    canvas.fill(shapeOf(gloss), solid(GLOSS));

    if (!words.empty()) {
        TextRenderer& text = TextRenderer::shared();
        // Half the face height is the estimate: a button 54 high has a face of 47.68 and starts at
        // 23, with outline 2; one 100 high has a face of 90 and starts at 45, with outline 3.
        TextStyle style = buttonTextStyle(static_cast<int>(face.height * 0.5f));
        if (state == ButtonState::Disabled) {
            style.top = {236, 236, 240};
            style.bottom = {206, 206, 214};
        }
        style.size = text.fittingSize(words, style, static_cast<int>(face.width - 2 * BUTTON_OUTLINE - 16),
                                      static_cast<int>(face.height - 2 * BUTTON_OUTLINE - 4));
        canvas.drawCentered(text.render(words, style), face.x + face.width / 2, face.y + face.height / 2 + 1);
    }
    return canvas.take();
}

} // namespace

// The radius is worked out anew for each box passed in, so the outer shape, face and gloss each
// get corners in proportion to their own shorter side.
art::Picture drawButton(const std::string& words, Hue hue, int width, int height, ButtonState state) {
    return raisedButton(words, hue, width, height, state,
                        [](Box box) { return roundedBox(box, std::min(box.height, box.width) * 0.38f); });
}

art::Picture drawRoundButton(const std::string& words, Hue hue, int diameter, ButtonState state) {
    return raisedButton(words, hue, diameter, diameter, state, [](Box box) {
        // The face is shorter than the outer box by the lip, hence an ellipse: at diameter 100 it
        // is 98 wide and 90 high.
        return ellipse(box.x + box.width / 2, box.y + box.height / 2, box.width / 2, box.height / 2);
    });
}

// A sixth of the panel height, held between 48 and 76: 360 gives 60, 240 gives 48 instead of 40,
// and 480 gives 76 instead of 80.
int panelRibbonHeight(int panelHeight) { return std::clamp(panelHeight / 6, 48, 76); }

art::Picture drawPanel(const std::string& title, Hue hue, int width, int height) {
    Canvas canvas(width, height);
    const Box body{1, 1, width - 2.0f, height - 2.0f};
    const float radius = 26;
    canvas.fillOutlined(roundedBox(body, radius), PANEL_OUTLINE, OUTLINE,
                        verticalGradient(CREAM_TOP, CREAM_BOTTOM, body.y, body.y + body.height));
    // A soft inner rim keeps large panels from looking flat.
    const Box rim{body.x + 14, body.y + 14, body.width - 28, body.height - 28};
    // The next fill repaints cream 3 units further in, so only a thin ring of this translucent
    // white remains.
    canvas.fill(roundedBox(rim, radius - 10), solid({255, 255, 255, 60}));
    canvas.fill(roundedBox({rim.x + 3, rim.y + 3, rim.width - 6, rim.height - 6}, radius - 12),
                verticalGradient(CREAM_TOP, CREAM_BOTTOM, rim.y, rim.y + rim.height));
    if (title.empty()) {
        return canvas.take();
    }
    const HueColors colors = hueColors(hue);
    const float ribbonHeight = static_cast<float>(panelRibbonHeight(height));
    // The larger of the two distances below is an intersection: a point belongs to the ribbon only
    // if it lies inside the body and above the bottom edge.
    const Box ribbon{body.x, body.y, body.width, ribbonHeight};
    // The ribbon follows the panel's rounded top corners and ends in a straight line.
    canvas.fill([top = roundedBox(body, radius), bottomEdge = ribbon.y + ribbon.height](
                    float x, float y) { return std::max(top(x, y), y - bottomEdge); },
                verticalGradient(colors.light, colors.dark, ribbon.y, ribbon.y + ribbon.height));
    // This bar starts 2 units above the ribbon's lower edge and ends 3 below it, covering the seam
    // with the cream.
    canvas.fill(roundedBox({ribbon.x + PANEL_OUTLINE, ribbon.y + ribbon.height - 2,
                            ribbon.width - 2 * PANEL_OUTLINE, PANEL_OUTLINE},
                           1),
                solid(OUTLINE));
    canvas.fill(
        roundedBox({ribbon.x + 24, ribbon.y + PANEL_OUTLINE + 4, ribbon.width - 48, ribbonHeight * 0.3f}, 8),
        solid({255, 255, 255, 70}));
    TextRenderer& text = TextRenderer::shared();
    // A panel 360 high has a ribbon of 60 and an estimate of 37, so outline 4; one 440 high has a
    // ribbon of 73 and an estimate of 45, so outline 5.
    TextStyle style = titleTextStyle(static_cast<int>(ribbonHeight * 0.62f));
    style.size = text.fittingSize(title, style, width - 60, static_cast<int>(ribbonHeight) - 6);
    canvas.drawCentered(text.render(title, style), width / 2.0f, ribbon.y + ribbonHeight / 2 + 2);
    return canvas.take();
}

art::Picture drawBadge(Hue hue, int diameter) {
    const HueColors colors = hueColors(hue);
    Canvas canvas(diameter, diameter);
    const float r = diameter / 2.0f;
    canvas.fillOutlined(circle(r, r, r - 1), 3, OUTLINE,
                        verticalGradient(colors.light, colors.dark, 0, diameter));
    // The highlight spans 0.32 to 0.92 of the radius from the top, so it ends just above the
    // disc's centre.
    canvas.fill(ellipse(r, r * 0.62f, r * 0.55f, r * 0.3f), solid({255, 255, 255, 80}));
    return canvas.take();
}

art::Picture drawWords(const std::string& words, const TextStyle& style, int maxWidth) {
    // Unlike the other widgets, nothing shrinks the size here; the style is passed on as given.
    return TextRenderer::shared().renderWrapped(words, style, maxWidth);
}

art::Picture drawTag(const std::string& words, Hue hue, int width, int height) {
    const HueColors colors = hueColors(hue);
    Canvas canvas(width, height);
    const Box box{1, 1, width - 2.0f, height - 2.0f};
    canvas.fillOutlined(roundedBox(box, height * 0.4f), 3, OUTLINE,
                        verticalGradient(colors.light, colors.dark, 0, height));
    canvas.fill(roundedBox({box.x + 10, box.y + 5, box.width - 20, box.height * 0.32f}, height * 0.15f),
                solid({255, 255, 255, 70}));
    TextRenderer& text = TextRenderer::shared();
    TextStyle style = buttonTextStyle(static_cast<int>(height * 0.52f));
    // The limits leave 12 units free at each side and 4 above and below.
    style.size = text.fittingSize(words, style, width - 24, height - 8);
    canvas.drawCentered(text.render(words, style), width / 2.0f, height / 2.0f + 1);
    return canvas.take();
}

} // namespace baker::ui
