#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/ui_toolkit/text/FontFixture.h"
#include "ui_toolkit/util/VUIGeometry.h"

using engine::Color;
using Align = VUIFont::Alignment;

namespace {

class VUIFontTest : public ::testing::Test {
 protected:
  void SetUp() override { font = MakeFont(w); }

  VUIGeometry Print(const std::string& text, Color color = Color::White(), float scale = 1.0f, bool encoding = true,
                    Align alignment = Align::Left, int lineWidth = 0) {
    VUIGeometry g;
    font->Print(text, color, g.vertices, g.triangles, g.uv, g.colors, scale, encoding, alignment, lineWidth);
    return g;
  }
  // The left edge of glyph k (its third and fourth vertices lie on it).
  static float LeftOf(const VUIGeometry& g, size_t k) { return g.vertices[k * 4 + 2].x; }

  engine::testing::TestWorld w;
  VUIFont* font = nullptr;
};

void ExpectColor(const Color& c, const Color& e) {
  EXPECT_NEAR(c.r, e.r, 1e-6f);
  EXPECT_NEAR(c.g, e.g, 1e-6f);
  EXPECT_NEAR(c.b, e.b, 1e-6f);
  EXPECT_NEAR(c.a, e.a, 1e-6f);
}

}  // namespace

TEST_F(VUIFontTest, PrintBuildsOneQuadPerGlyphWithLinesGoingDown) {
  VUIGeometry g = Print("ab\nc", Color::White(), 0.5f);
  ASSERT_EQ(g.vertices.size(), 12u);
  ASSERT_EQ(g.triangles.size(), 18u);
  // First glyph 'a': pen at 0, offset (1, 2), 8 x 12, at half scale.
  EXPECT_EQ(g.vertices[0], glm::vec3(4.5f, -1.0f, 0));  // right, top
  EXPECT_EQ(g.vertices[1], glm::vec3(4.5f, -7.0f, 0));  // right, bottom
  EXPECT_EQ(g.vertices[2], glm::vec3(0.5f, -7.0f, 0));  // left, bottom
  EXPECT_EQ(g.vertices[3], glm::vec3(0.5f, -1.0f, 0));  // left, top
  EXPECT_EQ(std::vector<int>(g.triangles.begin(), g.triangles.begin() + 6), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(g.triangles[6], 4);
  // 'c' starts the second line: one line height (20 pixels) lower.
  EXPECT_FLOAT_EQ(g.vertices[8].y, -0.5f * (2 + 20));
  EXPECT_FLOAT_EQ(LeftOf(g, 2), 0.5f);
  // 'a' (code 97) is glyph 65: atlas (50, 42) in a 200 x 100 texture, v counted from the top.
  EXPECT_FLOAT_EQ(g.uv[0].x, (50.0f + 8) / 200);
  EXPECT_FLOAT_EQ(g.uv[0].y, 1.0f - 42.0f / 100);
  EXPECT_FLOAT_EQ(g.uv[2].x, 50.0f / 200);
  EXPECT_FLOAT_EQ(g.uv[2].y, 1.0f - 54.0f / 100);
}

TEST_F(VUIFontTest, KerningMovesThePenBeforeTheGlyphAndSpacingFollowsEveryGlyph) {
  font->mSpacingX = 2;
  VUIGeometry g = Print("AVA");
  // A at 0; V at 0 + 10 + 2 - 3 = 9; A (no pair V then A) at 9 + 10 + 2 = 21.
  EXPECT_FLOAT_EQ(LeftOf(g, 0), 1.0f);
  EXPECT_FLOAT_EQ(LeftOf(g, 1), 10.0f);
  EXPECT_FLOAT_EQ(LeftOf(g, 2), 22.0f);
  // The measured width includes the trailing spacing of the last glyph.
  EXPECT_EQ(font->CalculatePrintedSize("AVA", 1.0f, true), glm::vec2(33.0f, 20.0f));
  // A line break forgets the previous character: no kerning across lines.
  VUIGeometry broken = Print("A\nV");
  EXPECT_FLOAT_EQ(LeftOf(broken, 1), 1.0f);
}

TEST_F(VUIFontTest, MarkupColoursSpansWithTheBaseAlphaAndPrintsMalformedTagsLiterally) {
  const Color red(1, 0, 0, 1), white = Color::White();
  VUIGeometry g = Print("ab{color:FF0000FF}cd{color}ef");
  ASSERT_EQ(g.colors.size(), 24u);
  const Color expected[] = {white, white, red, red, white, white};
  for (size_t k = 0; k < 6; ++k) ExpectColor(g.colors[k * 4], expected[k]);

  VUIGeometry faded = Print("ab{color:FF0000FF}cd{color}ef", Color(1, 1, 1, 0.5f));
  ExpectColor(faded.colors[8], Color(1, 0, 0, 0.5f));
  ExpectColor(faded.colors[20], Color(1, 1, 1, 0.5f));

  VUIGeometry open = Print("{color:00FF00FF}xy");
  ASSERT_EQ(open.colors.size(), 8u);
  ExpectColor(open.colors[7], Color(0, 1, 0, 1));
  VUIGeometry pops = Print("x{color}{color}y");
  ASSERT_EQ(pops.colors.size(), 8u);
  ExpectColor(pops.colors[7], white);

  struct Literal {
    const char* text;
    bool encoding;
  } literals[] = {{"{color:12}", true}, {"{color:1234567}x", true}, {"a{color:FF0000FF", true}, {"{color}", false}};
  for (const Literal& l : literals) {
    VUIGeometry lit = Print(l.text, white, 1.0f, l.encoding);
    EXPECT_EQ(lit.vertices.size(), std::string(l.text).size() * 4) << l.text;
    for (const Color& c : lit.colors) ExpectColor(c, white);
  }
}

TEST_F(VUIFontTest, CharactersWithoutAGlyphAreSkipped) {
  VUIGeometry g = Print(
      "a\t\xC3\xA9"
      "b");  // a tab, an e-acute the font lacks, b
  ASSERT_EQ(g.vertices.size(), 8u);
  EXPECT_FLOAT_EQ(LeftOf(g, 1), 11.0f);
  // Broken UTF-8 is skipped byte by byte, never read past the end.
  EXPECT_EQ(Print("a\xE2\x82").vertices.size(), 4u);
}

TEST_F(VUIFontTest, CalculatePrintedSizeTakesTheWidestLine) {
  EXPECT_EQ(font->CalculatePrintedSize("ab\nabcd", 0.5f, true), glm::vec2(20.0f, 20.0f));
  EXPECT_EQ(font->CalculatePrintedSize("a{color:FF0000FF}b{color}", 1.0f, true), glm::vec2(20.0f, 20.0f));
  EXPECT_EQ(font->CalculatePrintedSize("a{color}", 1.0f, false), glm::vec2(80.0f, 20.0f));
  font->mSpacingY = 4;
  EXPECT_EQ(font->CalculatePrintedSize("a\n\nb", 1.0f, true), glm::vec2(10.0f, 72.0f));
  EXPECT_EQ(font->CalculatePrintedSize("", 1.0f, true), glm::vec2(0.0f));
}

TEST_F(VUIFontTest, AlignmentShiftsEachLineWithinTheWidthButNeverLeft) {
  // Centre in 100 units: a 40-unit line moves by 30, a 120-unit line stays.
  VUIGeometry g = Print("aaaa\naaaaaaaaaaaa", Color::White(), 1.0f, true, Align::Center, 100);
  EXPECT_FLOAT_EQ(LeftOf(g, 0), 31.0f);
  EXPECT_FLOAT_EQ(LeftOf(g, 4), 1.0f);
  VUIGeometry right = Print("aa", Color::White(), 1.0f, true, Align::Right, 100);
  EXPECT_FLOAT_EQ(LeftOf(right, 0), 81.0f);
  // Without a line width the widest line sets it: "aaaa" is 40, "a" moves by (40-10)/2.
  VUIGeometry auto_ = Print("aaaa\na", Color::White(), 1.0f, true, Align::Center, 0);
  EXPECT_FLOAT_EQ(LeftOf(auto_, 4), 16.0f);
}

TEST_F(VUIFontTest, WrapTextBreaksAtSpacesAndInsideOverlongWords) {
  struct Case {
    const char* text;
    float width;
    bool multiline;
    const char* expected;
  } cases[] = {
      {"aaa bbb", 50, true, "aaa\nbbb"},  // the space before the break becomes it
      {"aaa bbb ccc", 75, true, "aaa bbb\nccc"},
      // A lone word breaks where it stops fitting; the character that did not fit starts
      // the next line without being charged to it, so that line holds one more.
      {"abcdefgh", 35, true, "abc\ndefg\nh"},
      {"hello world", 70, false, "hello w"},
      {"ab\ncd", 100, false, "ab"},
      {"ab\ncd", 100, true, "ab\ncd"},
      {"ab\n\ncd", 100, true, "ab\n\ncd"},
      // Tags take no width: the lines are those of the text without them.
      {"aa{color:FF0000FF}a bbb", 50, true, "aa{color:FF0000FF}a\nbbb"},
      {"a{color}a bbb", 30, true, "a{color}a\nbbb"},
      {"a b\nc", 0, true, "a b\nc"},
      {"a b\nc", -3, true, "a b\nc"},
      {"a b\nc", 0.5f, true, "a b\nc"},  // rounds to 0, half to even
  };
  for (const Case& c : cases)
    EXPECT_EQ(font->WrapText(c.text, c.width, c.multiline, true), c.expected) << c.text << " at " << c.width;
  // Without encoding a tag is measured like any text.
  EXPECT_EQ(font->WrapText("{color}", 50, true, false), "{colo\nr}");
}

TEST(VUIGeometry, TranslationMovesVerticesAndRecalculatesTheBoundsButTheIdentityDoesNothing) {
  VUIGeometry g;
  g.vertices = {{0, 0, 0}, {4, -2, 0}};
  g.TRS(glm::mat4(1.0f));
  EXPECT_EQ(g.bounds.size(), glm::vec3(0.0f)) << "stale bounds stay";
  g.TRS(glm::translate(glm::mat4(1.0f), glm::vec3(1, 1, 0)));
  EXPECT_EQ(g.vertices[1], glm::vec3(5, -1, 0));
  EXPECT_EQ(g.bounds.min(), glm::vec3(1, -1, 0));
  EXPECT_EQ(g.bounds.max(), glm::vec3(5, 1, 0));
  g.Clear();
  EXPECT_EQ(g.bounds.max(), glm::vec3(5, 1, 0)) << "Clear keeps the bounds";
  g.RecalculateBounds();
  EXPECT_EQ(g.bounds.size(), glm::vec3(0.0f));
}
