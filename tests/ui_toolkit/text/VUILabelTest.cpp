/*
 * Drives VUILabel through its setters and public fields, steps the world and looks at what the
 * label laid out. HasChanged() reports a changed watched value, and the next Step() wraps the
 * text, prints it into geometry and, where there is a draw sprite, uploads it to the mesh. Results
 * are therefore read after Step(), except for calls that act at once, such as ChangeColor and
 * MakePositionPerfect. Expected sizes follow from the fixture font: 10 pixels per character, with
 * 8 x 12 glyphs.
 */
#include <gtest/gtest.h>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "tests/ui_toolkit/text/FontFixture.h"
#include "ui_toolkit/text/VUILabel.h"

using engine::Color;
using Pivot = VUILabel::VUIPivot;

namespace {

class VUILabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = MakeFont(w);
    label = w.CreateWith<VUILabel>("Label");
    label->font = font;
  }

  engine::testing::TestWorld w;  // 960 x 640: a retina screen
  VUIFont* font = nullptr;
  VUILabel* label = nullptr;
};

}  // namespace

TEST_F(VUILabelTest, RedrawsOnlyWhenAWatchedValueChanged) {
  label->SetText("ab");
  w.Step();
  ASSERT_EQ(label->geometry.vertices.size(), 8u);
  EXPECT_FALSE(label->HasChanged());

  // ChangeColor lasts until the next redraw, which shows whether one happened.
  label->ChangeColor(Color::Red());
  label->SetText("ab");
  EXPECT_FALSE(label->HasChanged()) << "the same text again";
  // Nothing changed, so this step must leave the red in place; a redraw would put the label's own
  // white back.
  w.Step();
  EXPECT_EQ(label->geometry.colors[0], Color::Red());

  label->SetPivot(Pivot::TopLeft);
  EXPECT_TRUE(label->HasChanged()) << "setting the pivot always asks for processing";
  w.Step();
  EXPECT_EQ(label->geometry.colors[0], Color::White());

  // Every watched field counts, also when written directly; colours by a tiny tolerance.
  label->color = Color(1, 1, 1, 1 - 1e-6f);
  EXPECT_FALSE(label->HasChanged());
  label->color = Color(1, 0, 0, 1);
  EXPECT_TRUE(label->HasChanged());
  w.Step();
  EXPECT_EQ(label->geometry.colors[0], Color::Red());
  label->maxLineWidth = 5;
  EXPECT_TRUE(label->HasChanged());
  w.Step();
  EXPECT_FALSE(label->HasChanged());
}

TEST_F(VUILabelTest, PropertySettersClearEachOtherAsTheLabelRules) {
  label->SetPassword(true);
  EXPECT_FALSE(label->encoding);
  EXPECT_FALSE(label->multiline);
  label->SetMultiLine(true);
  EXPECT_FALSE(label->password) << "multiline clears the password flag";
  label->SetPassword(true);
  label->SetSupportEncoding(true);
  EXPECT_FALSE(label->password);
  EXPECT_TRUE(label->encoding);
  // Password changes clear both flags whichever way they go.
  label->SetPassword(true);
  // Written directly, past the setters, to get a state they would not allow: password, encoding
  // and multiline all on.
  label->encoding = label->multiline = true;
  label->SetPassword(false);
  EXPECT_FALSE(label->multiline);
  EXPECT_FALSE(label->encoding);
  label->SetLineWidth(40);
  EXPECT_EQ(label->maxLineWidth, 40);
  EXPECT_EQ(label->lineWidth, 0) << "LineWidth is the wrap width";
}

TEST_F(VUILabelTest, EachPivotPutsItsPointOfThePrintedBoxOnTheOrigin) {
  label->SetText("ab\nab");
  struct Case {
    Pivot pivot;
    float fx, fy;  // 0 = min, 0.5 = centre, 1 = max
  } cases[] = {{Pivot::TopLeft, 0, 1},    {Pivot::Top, 0.5f, 1},       {Pivot::TopRight, 1, 1},
               {Pivot::Left, 0, 0.5f},    {Pivot::Center, 0.5f, 0.5f}, {Pivot::Right, 1, 0.5f},
               {Pivot::BottomLeft, 0, 0}, {Pivot::Bottom, 0.5f, 0},    {Pivot::BottomRight, 1, 0}};
  for (const Case& c : cases) {
    label->SetPivot(c.pivot);
    w.Step();
    const engine::Bounds& b = label->Bounds();
    // fx and fy pick a point as a fraction of the box. Y grows upwards, so fy = 1 is the top edge
    // and Top (0.5, 1) is the middle of it.
    const glm::vec3 point = b.min() + (b.max() - b.min()) * glm::vec3(c.fx, c.fy, 0);
    EXPECT_NEAR(point.x, 0.0f, 1e-5f) << static_cast<int>(c.pivot);
    EXPECT_NEAR(point.y, 0.0f, 1e-5f) << static_cast<int>(c.pivot);
    // The glyph box, not the line box: 18 x 32 for two lines of "ab".
    EXPECT_FLOAT_EQ(b.size().x, 18.0f);
    // Line one starts 2 below the pen and line two ends at 20 + 2 + 12 = 34, which leaves 32. The
    // width runs from 1 to 10 + 1 + 8 = 19.
    EXPECT_FLOAT_EQ(b.size().y, 32.0f);
  }
}

TEST_F(VUILabelTest, MakePositionPerfectRoundsAndCentresOddSizesOnHalfUnits) {
  struct Case {
    Pivot pivot;
    glm::vec2 size, position, expected;
  } cases[] = {
      {Pivot::Center, {41, 20}, {100.4f, 50}, {100.5f, 50}},
      {Pivot::Center, {41, 21}, {100.4f, 50}, {100.5f, 49.5f}},
      {Pivot::TopLeft, {41, 21}, {100.4f, 50.6f}, {100, 51}},
      {Pivot::Left, {41, 21}, {2.5f, 3.5f}, {2, 3.5f}},  // halves to even: 2 and 4, then 4 - 0.5
      {Pivot::Bottom, {40.6f, 20}, {0, 0}, {0.5f, 0}},   // the size is rounded first: 41
  };
  // An odd width adds 0.5 to x where the pivot is centred horizontally (Center, Bottom), and an
  // odd height takes 0.5 from y where it is centred vertically (Center, Left). A corner pivot is
  // just rounded, as the edges of the box then already lie on whole units.
  for (const Case& c : cases) {
    label->pivot = c.pivot;
    // Two opposite corners are enough for bounds of the wanted size. No Step() runs, since a
    // redraw would replace them.
    label->geometry.vertices = {{0, 0, 0}, {c.size.x, -c.size.y, 0}};
    label->geometry.RecalculateBounds();
    label->transform().SetPosition({c.position, 7});
    label->MakePositionPerfect();
    EXPECT_EQ(label->transform().position(), glm::vec3(c.expected, 7)) << c.size.x << " x " << c.size.y;
  }
}

TEST_F(VUILabelTest, RetinaScreensUseTheHDFontAtHalfScaleAndDoubleWrapWidth) {
  label->SetText("aaa bbb");
  label->maxLineWidth = 15;
  w.Step();
  // Only the SD font: scale 1, wrapped at 15 pixels (a character that breaks a word is
  // not charged to its new line, so "aa" fits there).
  EXPECT_EQ(label->ProcessedText(), "a\naa\nb\nbb");
  EXPECT_FLOAT_EQ(label->Bounds().size().x, 18.0f);

  // The same fixture font again: its place in fontHD, not its contents, brings the half scale and
  // the wrap width of 15 / 0.5 = 30.
  VUIFont* hd = MakeFont(w);
  label->fontHD = hd;
  label->SetHasChanged(true);
  w.Step();
  EXPECT_EQ(label->ProcessedText(), "aaa\nbbb") << "wrapped at 30 HD pixels";
  EXPECT_FLOAT_EQ(label->Bounds().size().x, 14.0f) << "28 HD pixels at half scale";

  engine::Screen::SetResolution(480, 320);
  label->SetHasChanged(true);
  w.Step();
  EXPECT_FLOAT_EQ(label->Bounds().size().x, 18.0f) << "the SD font again";
}

TEST_F(VUILabelTest, TheScreenAndTheFieldAFontCameFromDecideItsScale) {
  struct Case {
    int width, height;
    bool sd, hd;  // which fields hold the one font
    float printedWidth;
    const char* wrapped;
  };
  label->SetText("aaa bbb");
  label->maxLineWidth = 15;
  // One font serves both fields, so only the choice between them differs. Where both are set, the
  // screen decides; where one is set, it is used even on the other kind of screen. fontHD means
  // scale 0.5: wrapped at 30, three glyphs span 28 and print 14 wide. font means scale 1: wrapped
  // at 15, the widest line has two glyphs and prints 18 wide.
  for (const Case& c : std::vector<Case>{{480, 320, true, true, 18, "a\naa\nb\nbb"},
                                         {960, 640, true, true, 14, "aaa\nbbb"},
                                         {480, 320, false, true, 14, "aaa\nbbb"},
                                         {960, 640, true, false, 18, "a\naa\nb\nbb"}}) {
    engine::Screen::SetResolution(c.width, c.height);
    label->font = c.sd ? font : nullptr;
    label->fontHD = c.hd ? font : nullptr;
    // Forces a new layout even if no watched value differs from the last round.
    label->SetHasChanged(true);
    w.Step();
    EXPECT_EQ(label->ProcessedText(), c.wrapped) << c.width << " " << c.sd << c.hd;
    EXPECT_FLOAT_EQ(label->Bounds().size().x, c.printedWidth) << c.width << " " << c.sd << c.hd;
  }
}

TEST_F(VUILabelTest, WithoutAUsableFontNothingIsPrinted) {
  engine::LogCapture log;
  label->font = nullptr;
  label->SetText("ab");
  w.Step();
  EXPECT_TRUE(label->geometry.vertices.empty());
  EXPECT_FALSE(label->HasChanged()) << "the drawn copies are updated all the same";

  VUIFont* empty = w.CreateWith<VUIFont>("Empty");
  // This font is not null but never got a description, so it reaches Print, which logs the
  // message. The count of one at the end also shows that the null font above did not log it.
  label->font = empty;
  label->SetText("cd");
  w.Step();
  EXPECT_TRUE(label->geometry.vertices.empty());
  EXPECT_EQ(log.Count("Attempting to print using an invalid font!"), 1);
}

TEST_F(VUILabelTest, ATextIdTakesTheTextFromTheStringTables) {
  label->SetText("ab");
  label->textID = "Unknown";
  w.Step();
  // The looked-up string replaces the one given to SetText, even when it is empty.
  EXPECT_EQ(label->Text(), "") << "no table is loaded: an unknown key gives the empty string";
  EXPECT_TRUE(label->geometry.vertices.empty());
}

TEST_F(VUILabelTest, DrawUploadsTheGlyphsIntoTheObjectsOwnMeshWithTheFontsMaterial) {
  auto fontMaterial = std::make_shared<engine::Material>("Velmora/Sprite");
  font->material = fontMaterial;
  engine::GameObject* go = w.Create("Caption");
  auto* filter = go->AddComponent<engine::MeshFilter>();
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  auto* sprite = go->AddComponent<VUIDrawSprite>();
  auto* caption = go->AddComponent<VUILabel>();
  caption->font = font;
  caption->SetText("ab{color:FF0000FF}c");
  w.Step();
  // Nothing here assigns drawSprite: the label found the component on its own object.
  ASSERT_EQ(caption->drawSprite.get(), sprite);
  ASSERT_NE(filter->sharedMesh(), nullptr);
  const engine::Mesh& mesh = *filter->sharedMesh();
  EXPECT_EQ(mesh.vertices(), caption->geometry.vertices);
  EXPECT_EQ(mesh.triangles(), caption->geometry.triangles);
  EXPECT_EQ(mesh.uv(), caption->geometry.uv);
  EXPECT_EQ(mesh.colors().back(), Color::Red());
  EXPECT_EQ(renderer->sharedMaterial(), fontMaterial);
  EXPECT_EQ(sprite->Bounds().size(), caption->Bounds().size());

  // A fade recolours the uploaded glyphs without a new layout; the next redraw restores them.
  caption->ChangeColor(Color(1, 1, 1, 0.25f));
  // There is no Step() in between: ChangeColor reached the mesh by itself, and it also painted
  // over the red that the tag gave to the last glyph.
  EXPECT_EQ(filter->sharedMesh()->colors().back(), Color(1, 1, 1, 0.25f));
  caption->SetText("abc");
  w.Step();
  EXPECT_EQ(filter->sharedMesh()->colors().back(), Color::White());
  EXPECT_EQ(filter->sharedMesh()->vertices().size(), 12u);

  engine::DestroyImmediate(sprite);
  EXPECT_EQ(filter->sharedMesh(), nullptr) << "the draw sprite's mesh goes with it";
}

TEST(VUILabelScene, ALabelInASceneFilePrintsWithTheGeneratedFontTemplates) {
  RegisterAllTypes();
  engine::testing::TestWorld w;  // retina: the HD font at half scale
  engine::LogCapture log;
  ASSERT_TRUE(w.LoadSceneFile(engine::testing::TestWorld::FixturesDir() / "ui_toolkit/LabelScene.scene.json"));
  w.Step();
  VUILabel* label = engine::GameObject::Find("Score")->GetComponent<VUILabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->geometry.vertices.size(), 4u * 9) << "nine glyphs, the tags print nothing";
  VUIFont* hd = engine::GameObject::Find("UIFontHD")->GetComponent<VUIFont>();
  EXPECT_EQ(label->drawSprite->material, hd->material);
  // The measured size counts whole advances and the bounds only the glyph boxes, so the two agree
  // only within a tolerance.
  EXPECT_NEAR(label->Bounds().size().x, hd->CalculatePrintedSize(label->text, 0.5f, true).x, 8.0f);
  // front() runs only when the check fails, so it is not called on an empty list.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
}
