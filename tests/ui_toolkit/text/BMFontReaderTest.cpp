/*
 * Checks what LoadBMFont makes of a sound, a damaged and an empty font description. Each test sets
 * up its world and log capture before it loads the font, so messages from loading are caught too.
 * The parsed data is read through bmFont(), and the two tests with faulty input also print, to
 * show what reaches the geometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "tests/ui_toolkit/text/FontFixture.h"
#include "ui_toolkit/text/BMFontReader.h"
#include "ui_toolkit/util/VUIGeometry.h"

TEST(BMFontReader, ReadsMetricsGlyphsAndKerning) {
  engine::testing::TestWorld w;
  engine::LogCapture log;
  VUIFont* font = MakeFont(w);
  const BMFont& f = font->bmFont();
  EXPECT_EQ(f.charSize(), 20);
  EXPECT_EQ(f.baseOffset(), 16);
  EXPECT_EQ(font->texWidth(), 200);
  EXPECT_EQ(font->texHeight(), 100);
  EXPECT_EQ(f.glyphCount(), 95u);
  // Codes start at 32, so 'V' (86) is glyph 54. A 200 pixel row holds 20 cells of 10, and 54 = 2 *
  // 20 + 14 gives column 14; rows are 14 high, hence y = 28.
  const BMGlyph* v = f.GetGlyph('V');
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->x, 140);  // 'V' is glyph 54: row 2, column 14
  EXPECT_EQ(v->y, 28);
  EXPECT_EQ(v->GetKerning('A'), -3);
  EXPECT_EQ(v->GetKerning('B'), 0);
  EXPECT_EQ(f.GetGlyph(200), nullptr);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST(BMFontReader, MalformedLinesAreLoggedAndTheSoundGlyphsKept) {
  engine::testing::TestWorld w;
  engine::LogCapture log;
  VUIFont* font = MakeFont(w, "Broken.fnt");
  const BMFont& f = font->bmFont();
  EXPECT_NE(f.GetGlyph('a'), nullptr);
  EXPECT_EQ(f.GetGlyph('b'), nullptr) << "unreadable y";
  EXPECT_EQ(f.GetGlyph('c'), nullptr) << "negative width";
  EXPECT_EQ(f.GetGlyph('d'), nullptr) << "second texture page";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "char without a readable y"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unreadable line"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kerning without a readable amount"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no texture size"));

  // The glyph still prints where it belongs; with no texture size it gets no texture.
  VUIGeometry g;
  font->Print("aa", engine::Color::White(), g.vertices, g.triangles, g.uv, g.colors, 1.0f, false,
              VUIFont::Alignment::Left, 0);
  ASSERT_EQ(g.vertices.size(), 8u);
  // Index 7 is the last of the second quad's four vertices and lies on its left edge.
  EXPECT_FLOAT_EQ(g.vertices[7].x, 11.0f);
  // A zero texture size used as a divisor would give infinities or NaN here.
  for (const glm::vec2& uv : g.uv) {
    EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
  }
}

TEST(BMFontReader, AnEmptyDescriptionGivesAnInvalidFontThatPrintsNothing) {
  engine::testing::TestWorld w;
  engine::LogCapture log;
  VUIFont* font = w.CreateWith<VUIFont>("Empty");
  font->fontTxt = std::make_shared<engine::TextAsset>("Empty", std::vector<uint8_t>{});
  font->LoadBMFont();
  EXPECT_FALSE(font->bmFont().isValid());
  VUIGeometry g;
  font->Print("abc", engine::Color::White(), g.vertices, g.triangles, g.uv, g.colors, 1.0f, true,
              VUIFont::Alignment::Center, 0);
  EXPECT_TRUE(g.vertices.empty());
  // Counted before the size call below, so this one message comes from Print.
  EXPECT_EQ(log.Count("Attempting to print using an invalid font!"), 1);
  EXPECT_EQ(font->CalculatePrintedSize("abc", 1.0f, true), glm::vec2(0.0f));
}
