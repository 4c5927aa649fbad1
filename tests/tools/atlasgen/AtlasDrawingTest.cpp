/*
 * Tests how atlas descriptions are parsed, drawn and packed, using small JSON texts written in the
 * tests themselves. Parse wraps frame text into a whole description, RenderFrame turns one parsed
 * frame into an Image of float RGBA, and the tests then read single pixels or the summed alpha.
 * Image rows count downward from the top, as y does in the descriptions. The font resources are
 * shared between tests, except where a test needs a picture folder of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "engine/render/Texture2D.h"
#include "tools/atlasgen/Atlas.h"
#include "tools/atlasgen/Description.h"
#include "tools/atlasgen/Raster.h"
#include "tools/common/StrictJson.h"

namespace atlasgen {
namespace {

// Built on the first call and reused by later ones. The empty last argument gives no picture
// folders, so drawing an "image" shape with these resources fails, which the last test relies on.
Resources& Fonts() {
  static Resources r("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", {});
  return r;
}

// The extra text goes in front of "frames", so when it is not empty it must end with a comma.
AtlasDescription Parse(const std::string& frames, const std::string& extra = "") {
  return ParseDescription("{" + extra + "\"frames\": [" + frames + "]}", "Test.atlas.json", "Test");
}

// Sums alpha alone, the fourth float of each pixel. A fully covered pixel counts 1 and a half
// covered one 0.5, so the result is the drawn area in pixels: the area in units times the scale
// squared.
double Ink(const Image& img) {
  double sum = 0.0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) sum += img.rgba[i];
  return sum;
}

TEST(AtlasDrawing, ShapesCoverTheirAreaAtBothScales) {
  const AtlasDescription a = Parse(R"(
    {"name": "Box", "size": [16, 16], "shapes": [{"rect": [2, 3, 10, 6], "fill": "#FF0000"}]},
    {"name": "Disc", "size": [32, 32], "shapes": [{"circle": [16, 16, 10], "fill": "#00FF00"}]},
    {"name": "Ring", "size": [32, 32], "shapes": [{"circle": [16, 16, 10], "hole": 6, "fill": "#00FF00"}]},
    {"name": "Band", "size": [32, 8], "shapes": [{"line": [[4, 4], [28, 4]], "stroke": "#FFFFFF", "width": 2}]})");
  // Lengths in pixels grow with the scale and areas with its square, so each expected value below
  // is derived from units.
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const Image box = RenderFrame(a.frames[0], scale, 0.0, Fonts(), "t");
    ASSERT_EQ(box.width, static_cast<int>(16 * scale));
    // Whole-unit edges: full inside, empty outside, nothing in between.
    EXPECT_FLOAT_EQ(box.At(static_cast<int>(2 * scale), static_cast<int>(3 * scale))[3], 1.0f);
    // The box spans x 2 to 12 and y 3 to 9 with the far edges excluded, so at scale 2 its last
    // pixel is (23, 17).
    EXPECT_FLOAT_EQ(box.At(static_cast<int>(12 * scale) - 1, static_cast<int>(9 * scale) - 1)[0], 1.0f);
    EXPECT_FLOAT_EQ(box.At(static_cast<int>(12 * scale), static_cast<int>(5 * scale))[3], 0.0f);
    EXPECT_FLOAT_EQ(box.At(static_cast<int>(5 * scale), static_cast<int>(3 * scale) - 1)[3], 0.0f);
    // 10 x 6 units give 60 pixels at scale 1 and 240 at scale 2.
    EXPECT_NEAR(Ink(box), 60 * scale * scale, 1e-3);
    const double s2 = scale * scale;
    // Radius 10 gives 100 pi, about 314 square units. The tolerance leaves room for a curved edge,
    // which cannot fall on whole pixels.
    EXPECT_NEAR(Ink(RenderFrame(a.frames[1], scale, 0.0, Fonts(), "t")), std::numbers::pi * 100 * s2, 2.0 * s2);
    // The hole is an inner radius: 100 pi less 36 pi leaves 64 pi.
    EXPECT_NEAR(Ink(RenderFrame(a.frames[2], scale, 0.0, Fonts(), "t")), std::numbers::pi * 64 * s2, 2.0 * s2);
    // A 2-unit stroke with round ends: 24 x 2 plus a disc of radius 1.
    EXPECT_NEAR(Ink(RenderFrame(a.frames[3], scale, 0.0, Fonts(), "t")), (48 + std::numbers::pi) * s2, 1.5 * s2);
  }
}

// Takes the centroid of the drawn pixels, weighted by alpha, so the check concerns the visible
// glyph and not its advance or line box.
TEST(AtlasDrawing, TextIsCentredOnItsPointByItsInk) {
  const AtlasDescription a = Parse(R"({"name": "Digit", "size": [20, 20], "shapes": [
      {"text": "8", "at": [10, 10], "size": 16, "fill": "#FFFFFF"}]})");
  // At scale 2 the point (10, 10) lands at pixel position (20, 20).
  const Image img = RenderFrame(a.frames[0], 2.0, 0.0, Fonts(), "t");
  double sx = 0, sy = 0, sum = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const double k = img.At(x, y)[3];
      // The half moves from a pixel's corner to its centre; without it the centroid would read
      // half a pixel low on both axes.
      sx += k * (x + 0.5), sy += k * (y + 0.5), sum += k;
    }
  // Stops before the divisions below if nothing was drawn.
  ASSERT_GT(sum, 50.0);
  EXPECT_NEAR(sx / sum, 20.0, 1.5);
  EXPECT_NEAR(sy / sum, 20.0, 1.5);
}

// The shape is 9 units high in a 10 unit frame, which leaves one free row at the bottom for the
// pressed look to move into: rows 0 to 8 become rows 1 to 9.
TEST(AtlasDrawing, ButtonLooksArePressedLowerAndDarkerAndDisabledGreyAtHalfStrength) {
  const AtlasDescription a = Parse(R"({"name": "Go", "size": [20, 10], "looks": true,
      "shapes": [{"rect": [0, 0, 20, 9], "fill": "#FF8040"}]})");
  Resources& r = Fonts();
  // The results are read back through files(), so this folder need not exist.
  content::Outputs out("/nowhere");
  BuildAtlas(a, r, "Test.atlas.json", out);
  const auto prefab = nlohmann::json::parse(out.files().at("UI/Atlas/Test.prefab.json"));
  std::vector<std::string> names;
  // The comparison below is ordered: the plain frame first, then its pressed and disabled looks.
  for (const auto& f : prefab["components"][0]["fields"]["textureInfo"][0]["frames"]) names.push_back(f["frameName"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Go", "Go_Pressed", "Go_Disabled"}));

  const Image normal = RenderFrame(a.frames[0], 1.0, 0.0, r, "t");
  Image pressed = RenderFrame(a.frames[0], 1.0, 1.0, r, "t");
  // Darken works in place and scales the colour: red 1.0 becomes 0.85.
  Darken(pressed, 0.85f);
  EXPECT_FLOAT_EQ(normal.At(5, 0)[3], 1.0f);
  EXPECT_FLOAT_EQ(pressed.At(5, 0)[3], 0.0f);  // moved down a unit
  EXPECT_FLOAT_EQ(pressed.At(5, 9)[3], 1.0f);
  EXPECT_NEAR(pressed.At(5, 5)[0], 0.85f, 1e-6);
  // A copy, because GreyOut changes the image it is given.
  Image disabled = normal;
  GreyOut(disabled);
  EXPECT_FLOAT_EQ(disabled.At(5, 5)[3], 0.5f);
  // Red and blue start far apart in #FF8040, so equal values show the hue is gone.
  EXPECT_FLOAT_EQ(disabled.At(5, 5)[0], disabled.At(5, 5)[2]);  // grey
}

TEST(AtlasDrawing, SymbolsTakeTheColoursAndPlaceTheirUserGives) {
  const AtlasDescription a = Parse(
      R"({"name": "Two", "size": [20, 10], "shapes": [
          {"use": "dot", "colors": {"ink": "#FF0000"}},
          {"use": "dot", "offset": [10, 0], "colors": {"ink": "blue"}}]})",
      R"("colors": {"blue": "#0000FF"}, "symbols": {"dot": {"shapes": [{"rect": [2, 2, 6, 6], "fill": "$ink"}]}},)");
  // The symbol covers x 2 to 8, and the second use, moved by 10, covers 12 to 18. Its "blue" goes
  // through the description's own colour table, while the first use gives a literal. Column 10
  // lies in the gap between them.
  const Image img = RenderFrame(a.frames[0], 1.0, 0.0, Fonts(), "t");
  EXPECT_FLOAT_EQ(img.At(5, 5)[0], 1.0f);
  EXPECT_FLOAT_EQ(img.At(15, 5)[2], 1.0f);
  EXPECT_FLOAT_EQ(img.At(15, 5)[0], 0.0f);
  EXPECT_FLOAT_EQ(img.At(10, 5)[3], 0.0f);
}

TEST(AtlasDrawing, APictureIsFittedIntoItsBoxKeepingItsShape) {
  // A 4 x 2 picture, red on the left half and green on the right, into a 20 x 20 box: it
  // fills the width and half the height, centred.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vs-atlas-pic-" + std::to_string(::getpid()));
  // The shape's "Icons/Flag" is a path below the picture root without its .png ending. The process
  // id in the folder name keeps parallel runs apart.
  std::filesystem::create_directories(dir / "Icons");
  engine::Texture2D pic(4, 2);
  // Both rows are alike, so the test does not depend on which way up a texture stores them.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) pic.SetPixel(x, y, x < 2 ? engine::Color::Red() : engine::Color::Green());
  const std::vector<uint8_t> png = pic.EncodeToPNG();
  ASSERT_TRUE(content::WriteFile(dir / "Icons" / "Flag.png", std::string(png.begin(), png.end())));
  Resources r("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
              {dir});
  const AtlasDescription a =
      Parse(R"({"name": "Flag", "size": [20, 20], "shapes": [{"image": "Icons/Flag", "box": [0, 0, 20, 20]}]})");
  // The frame is 40 x 40 pixels here and the picture 40 x 20, so it fills rows 10 to 29; row 11 is
  // just inside.
  const Image img = RenderFrame(a.frames[0], 2.0, 0.0, r, "t");
  EXPECT_FLOAT_EQ(img.At(5, 20)[0], 1.0f);   // left: red
  EXPECT_FLOAT_EQ(img.At(35, 20)[1], 1.0f);  // right: green
  EXPECT_FLOAT_EQ(img.At(20, 5)[3], 0.0f);   // above the picture: empty
  EXPECT_FLOAT_EQ(img.At(20, 35)[3], 0.0f);  // below it
  EXPECT_FLOAT_EQ(img.At(20, 11)[3], 1.0f);
  EXPECT_EQ(r.pictureFiles().size(), 1u);
  std::filesystem::remove_all(dir);
}

TEST(AtlasPacking, FramesNeverOverlapAndKeepTheirPaddingInsideTheTexture) {
  std::vector<Placement> rects;
  // Fixed arithmetic gives mixed sizes that are the same on every run: i = 1 is 45 x 59 and i = 2
  // is 82 x 42.
  for (int i = 0; i < 60; ++i) rects.push_back({"f" + std::to_string(i), 0, 0, 8 + (i * 37) % 90, 6 + (i * 53) % 70});
  const Packing p = Pack(rects, 2, "t");
  ASSERT_EQ(p.places.size(), rects.size());
  // A power of two has a single bit set, so clearing the lowest one leaves zero: 512 & 511 is 0.
  EXPECT_EQ(p.width & (p.width - 1), 0);
  EXPECT_EQ(p.height & (p.height - 1), 0);
  for (size_t i = 0; i < p.places.size(); ++i) {
    const Placement& a = p.places[i];
    EXPECT_GE(a.x, 2);
    EXPECT_GE(a.y, 2);
    EXPECT_LE(a.x + a.width + 2, p.width);
    EXPECT_LE(a.y + a.height + 2, p.height);
    for (size_t j = i + 1; j < p.places.size(); ++j) {
      const Placement& b = p.places[j];
      // Two frames are apart when the full padding of 2 fits between them on at least one axis.
      const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x || a.y + a.height + 2 <= b.y ||
                         b.y + b.height + 2 <= a.y;
      EXPECT_TRUE(apart) << a.name << " and " << b.name;
    }
  }
  EXPECT_THROW(Pack({{"huge", 0, 0, 3000, 10}}, 2, "t"), content::SourceError);
}

TEST(AtlasDescriptions, ABadDescriptionNamesTheFileTheFrameAndTheValue) {
  // The message is only a part of the expected error text, so a case can leave out the file name
  // in front.
  struct Case {
    const char* frames;
    const char* message;
  } cases[] = {
      {R"({"name": "A", "size": [10, 10], "shapes": [{"rect": [0, 0, 5, 5], "fill": "#GG0000"}]})",
       "Test.atlas.json: frame 'A'.shapes[0].fill: '#GG0000' is no colour"},
      {R"({"name": "A", "size": [10.5, 10], "shapes": [{"rect": [0, 0, 5, 5], "fill": "#FF0000"}]})",
       "frame 'A'.size: a frame's size is in whole units"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"rect": [0, 0, 5, 5], "fil": "#FF0000"}]})",
       "frame 'A'.shapes[0]: unknown key 'fil'"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"square": [0, 0, 5]}]})",
       "frame 'A'.shapes[0]: unknown key 'square'"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"fill": "#FFFFFF"}]})", "frame 'A'.shapes[0]: a shape is one of"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"rect": [0, 0, 5, 5]}]})",
       "frame 'A'.shapes[0]: a shape needs a \"fill\" or a \"stroke\""},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"path": "M 0 0 L 5", "fill": "#FFFFFF"}]})",
       "frame 'A'.shapes[0].path: command 'L' lacks its numbers"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"use": "nothing"}]})",
       "frame 'A'.shapes[0].use: no symbol 'nothing'"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"use": "loop"}]})", "symbols nest too deep"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"use": "tinted"}]})",
       "frame 'A': symbol 'tinted'.shapes[0].fill: '$ink': the symbol's user gives no colour 'ink'"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"rect": [0, 0, 5, 5], "fill": "#FFFFFF"}]},
          {"name": "A", "size": [10, 10], "shapes": [{"rect": [0, 0, 5, 5], "fill": "#FFFFFF"}]})",
       "the frame name 'A' is used twice"},
      {R"({"name": "B", "size": [10, 10], "looks": true, "shapes": [{"rect": [0, 0, 5, 5], "fill": "#FFFFFF"}]},
          {"name": "B_Pressed", "size": [10, 10], "shapes": [{"rect": [0, 0, 5, 5], "fill": "#FFFFFF"}]})",
       "the frame name 'B_Pressed' is used twice"},
      {R"({"name": "A", "size": [10, 10], "shapes": [{"text": "é", "at": [5, 5], "size": 8}]})",
       "frame texts hold printable ASCII only"},
  };
  // Every case gets both symbols, so defining them must be accepted; only a frame that uses "loop"
  // or "tinted" fails.
  const std::string symbols = R"("symbols": {"loop": {"shapes": [{"use": "loop"}]},
      "tinted": {"shapes": [{"rect": [0, 0, 4, 4], "fill": "$ink"}]}},)";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    try {
      Parse(c.frames, symbols);
      // Reached only when Parse did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const content::SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // A picture that is not there fails when it is drawn, naming the frame.
  const AtlasDescription pic =
      Parse(R"({"name": "Gun", "size": [10, 10], "shapes": [{"image": "Icons/None", "box": [0, 0, 10, 10]}]})");
  // Parsing above succeeds without the picture. The inner catch checks the message, then throws
  // again so that EXPECT_THROW still sees the error's type.
  EXPECT_THROW(
      {
        try {
          RenderFrame(pic.frames[0], 1.0, 0.0, Fonts(), "Test.atlas.json");
        } catch (const content::SourceError& e) {
          EXPECT_NE(std::string(e.what()).find("Test.atlas.json: frame 'Gun': shapes[0]: no picture 'Icons/None'"),
                    std::string::npos)
              << e.what();
          throw;
        }
      },
      content::SourceError);
}

}  // namespace
}  // namespace atlasgen
