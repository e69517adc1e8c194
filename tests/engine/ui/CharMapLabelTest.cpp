/*
 * Draws single nodes into a recording renderer and compares the quads that come out: which part of
 * the texture they take, where they land and in what colour. Labels built from fixed-size glyph
 * cells come first, including characters without a glyph and a picture that cannot be loaded. A
 * partly filled loading bar and a colour layer go through the same helper.
 */
#include "engine/ui/CharMapLabel.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/widgets/LoadingBar.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace eng::test {
namespace {

class CharMapLabelTest : public RenderTest {
protected:
    // Calls draw() directly with the identity transform, so places are relative to the node: the
    // first glyph sits at 0 although the label's anchor is its centre. A fresh renderer per call
    // keeps quads of an earlier draw out.
    std::vector<TexturedQuad> drawn(Node& node) {
        RecordingRenderer renderer;
        node.draw(renderer, AffineTransform::identity());
        return renderer.quads;
    }
};

TEST_F(CharMapLabelTest, EachCharacterDrawsItsGlyphOfTheStripInItsPlace) {
    writePng("digits.png", solidImage(140, 22, {255, 255, 255, 255})); // "0".."9", 14 x 22 each
    CharMapLabel* label = CharMapLabel::create("0", "digits.png", 14, 22, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));

    label->setString("90:5");
    EXPECT_EQ(label->getContentSize(), Size(56, 22));
    const std::vector<TexturedQuad> quads = drawn(*label);
    // ':' comes after '9' and has no glyph: its place stays blank.
    ASSERT_EQ(quads.size(), 3u);
    struct Expected {
        float textureX;
        float placeX;
    };
    // Texture x is the distance from '0' times 14, place x the index in the string times 14: '5'
    // is cut at 5 * 14 = 70 and stands at 3 * 14 = 42.
    const Expected expected[] = {{126, 0}, {0, 14}, {70, 42}};
    for (std::size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quads[i].textureRect, Rect(expected[i].textureX, 0, 14, 22));
        EXPECT_EQ(quads[i].quadToWorld.apply({0, 0}), Vec2(expected[i].placeX, 0));
        EXPECT_EQ(quads[i].size, Size(14, 22));
    }
}

TEST_F(CharMapLabelTest, GlyphsWrapOntoFurtherRowsAndCharactersBeforeTheFirstHaveNone) {
    writePng("grid.png", solidImage(38, 38, {255, 255, 255, 255})); // 2 x 2 glyphs of 19 x 19 from '%'
    CharMapLabel* label = CharMapLabel::create("%", "grid.png", 19, 19, '%');
    ASSERT_NE(label, nullptr);
    // '(' comes three after '%', and index 3 in two columns is column 1, row 1. ')' would be index
    // 4, past the last cell, and '$' index -1.
    EXPECT_EQ(label->glyphRect('('), Rect(19, 19, 19, 19));
    EXPECT_FALSE(label->glyphRect(')').has_value());
    EXPECT_FALSE(label->glyphRect('$').has_value());
}

TEST_F(CharMapLabelTest, AMissingStripLeavesTheLabelBlankButSized) {
    CharMapLabel* label = CharMapLabel::create("12", "nowhere.png", 14, 22, '0');
    ASSERT_NE(label, nullptr);
    // Two characters of 14 make 28, so the size needs no texture.
    EXPECT_EQ(label->getContentSize(), Size(28, 22));
    EXPECT_TRUE(drawn(*label).empty());
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(CharMapLabelTest, ALoadingBarDrawsOnlyItsFilledPart) {
    writePng("bar.png", solidImage(100, 10, {255, 255, 255, 255}));
    ui::LoadingBar* bar = ui::LoadingBar::create("bar.png", 46);
    ASSERT_EQ(drawn(*bar).size(), 1u);
    EXPECT_EQ(drawn(*bar)[0].textureRect, Rect(0, 0, 46, 10));
    bar->setDirection(ui::LoadingBar::Direction::RightToLeft);
    // Filled from the right, the bar keeps its right end: both the cut and the place start at 100
    // - 46 = 54.
    EXPECT_EQ(drawn(*bar)[0].textureRect, Rect(54, 0, 46, 10));
    EXPECT_EQ(drawn(*bar)[0].quadToWorld.apply({0, 0}), Vec2(54, 0));
    bar->setPercent(0);
    EXPECT_TRUE(drawn(*bar).empty());
}

TEST_F(CharMapLabelTest, AColourLayerFillsTheVisibleAreaWithItsColour) {
    ColorLayer* layer = ColorLayer::create({0, 0, 0, 150});
    const std::vector<TexturedQuad> quads = drawn(*layer);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].color, Color3B::black());
    EXPECT_EQ(quads[0].opacity, 150);
    const Size visible = director().getVisibleSize();
    // The quad's (1, 1) has to land on the far corner of the visible area, whatever size the
    // director reports.
    EXPECT_EQ(quads[0].quadToWorld.apply({1, 1}), Vec2(visible.width, visible.height));
}

} // namespace
} // namespace eng::test
