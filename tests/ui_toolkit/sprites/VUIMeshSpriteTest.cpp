// Mesh sprites: the quad built from a frame, its snapping, texture corners and materials.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUITextureManager.h"

namespace {

// Registers two frames that differ in parity and content: sprite.wide is 64 x 33 with a texture
// and a material, sprite.small is 5 x 4 with neither. An odd width or height needs an extra half
// unit of snapping, so between them both axes are covered. The materials have no shader because
// the tests look at their identity and main texture, not at drawing.
class VUIMeshSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frameTexture = std::make_shared<engine::Texture2D>(2, 2);
    frameMaterial = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
    VUITextureManager::Instance().AddFrame("sprite.wide", frameTexture, frameMaterial, {64, 33}, uv);
    VUITextureManager::Instance().AddFrame("sprite.small", nullptr, nullptr, {5, 4}, {0, 0, 1, 1});
  }
  // The manager is shared by the whole process and keeps the first frame given for a name, so a
  // leftover would hide the one registered by the next test.
  void TearDown() override {
    VUITextureManager::Instance().RemoveFrame("sprite.wide");
    VUITextureManager::Instance().RemoveFrame("sprite.small");
  }

  VUIMeshSprite* MakeSprite(glm::vec3 position, const std::string& frame,
                            std::shared_ptr<engine::Material> material = nullptr) {
    auto* go = w.Create("Sprite");
    go->transform().SetPosition(position);
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    // The sprite is added while its object is inactive, so that frameName and material are already
    // set when it wakes.
    go->SetActive(false);
    auto* s = go->AddComponent<VUIMeshSprite>();
    s->frameName = frame;
    s->material = std::move(material);
    go->SetActive(true);
    return s;
  }
  // Goes through the sprite's own reference, which stays empty on an object without a mesh filter,
  // so it suits sprites from MakeSprite after a step.
  static const engine::Mesh& MeshOf(VUIMeshSprite* s) { return *s->meshFilter->sharedMesh(); }
  static engine::MeshRenderer& RendererOf(VUIMeshSprite* s) { return *s->meshRender; }

  engine::testing::TestWorld w;
  glm::vec4 uv{0.1f, 0.4f, 0.6f, 0.9f};  // left, bottom, right, top
  std::shared_ptr<engine::Texture2D> frameTexture;
  std::shared_ptr<engine::Material> frameMaterial;
};

}  // namespace

TEST_F(VUIMeshSpriteTest, QuadCornersUvsColoursAndTrianglesInOrder) {
  VUIMeshSprite* s = MakeSprite({10.25f, -3.5f, 0}, "sprite.wide");
  s->color = engine::Color(1, 0.5f, 0.25f, 0.75f);
  w.Step();
  s->UpdateMesh();
  const engine::Mesh& mesh = MeshOf(s);
  // o = (0.25, 0): the fraction of x; the fraction of y (-0.5) and the odd height's 0.5 cancel.
  ASSERT_EQ(mesh.vertices().size(), 4u);
  // The offset is subtracted from each corner: -32 - 0.25 = -32.25 and 32 - 0.25 = 31.75. Adding
  // the position of 10.25 gives the whole units -22 and 42.
  EXPECT_EQ(mesh.vertices()[0], glm::vec3(-32.25f, 16.5f, 0));
  EXPECT_EQ(mesh.vertices()[1], glm::vec3(31.75f, 16.5f, 0));
  EXPECT_EQ(mesh.vertices()[2], glm::vec3(31.75f, -16.5f, 0));
  EXPECT_EQ(mesh.vertices()[3], glm::vec3(-32.25f, -16.5f, 0));
  EXPECT_EQ(s->transform().TransformPoint(mesh.vertices()[0]), glm::vec3(-22, 13, 0));
  EXPECT_EQ(s->transform().TransformPoint(mesh.vertices()[2]), glm::vec3(42, -20, 0));
  // Vertices run clockwise from the top left, so v takes its top value 0.9 twice and then its
  // bottom value 0.4 twice.
  EXPECT_EQ(mesh.uv(), (std::vector<glm::vec2>{{0.1f, 0.9f}, {0.6f, 0.9f}, {0.6f, 0.4f}, {0.1f, 0.4f}}));
  EXPECT_EQ(mesh.colors(), std::vector<engine::Color>(4, s->color));
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

TEST_F(VUIMeshSpriteTest, EdgesLandOnWholeUnitsWhereverTheSpriteStands) {
  // The cases mix signs, fractions and odd sizes. For sprite.small at x = -1.3 the fraction -0.3
  // and the odd width's 0.5 make an offset of 0.2; the left edge is then -1.3 - 2.5 - 0.2 = -4.
  struct Case {
    glm::vec3 position;
    const char* frame;
  } cases[] = {{{-1.3f, 2.7f, 0}, "sprite.wide"},
               {{-1.3f, 0, 0}, "sprite.small"},
               {{7, -8, 0}, "sprite.small"},
               {{0.5f, -0.5f, 0}, "sprite.wide"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.frame) + " at " + std::to_string(c.position.x) + ", " + std::to_string(c.position.y));
    VUIMeshSprite* s = MakeSprite(c.position, c.frame);
    w.Step();
    for (const glm::vec3& v : MeshOf(s).vertices()) {
      glm::vec3 world = s->transform().TransformPoint(v);
      EXPECT_NEAR(world.x, std::round(world.x), 1e-4);
      EXPECT_NEAR(world.y, std::round(world.y), 1e-4);
    }
  }
  // At x = -1.3 truncation gives -1, so every vertex moves right by 0.3.
  VUIMeshSprite* s = MakeSprite({-1.3f, 0, 0}, "sprite.wide");
  w.Step();
  EXPECT_NEAR(MeshOf(s).vertices()[0].x, -32.0f + 0.3f, 1e-5);
}

TEST_F(VUIMeshSpriteTest, FlipsSwapTheTextureCorners) {
  // uv0 belongs to the top-left vertex and uv2 to the bottom-right one. As opposite corners they
  // contain both u values and both v values, so a wrong swap on either axis shows up.
  struct Case {
    bool flipX, flipY;
    glm::vec2 uv0, uv2;
  } cases[] = {{false, false, {0.1f, 0.9f}, {0.6f, 0.4f}},
               {true, false, {0.6f, 0.9f}, {0.1f, 0.4f}},
               {false, true, {0.1f, 0.4f}, {0.6f, 0.9f}},
               {true, true, {0.6f, 0.4f}, {0.1f, 0.9f}}};
  VUIMeshSprite* s = MakeSprite({0, 0, 0}, "sprite.wide");
  w.Step();
  for (const Case& c : cases) {
    s->flipX = c.flipX;
    s->flipY = c.flipY;
    // The sprite is static, so the new flags reach the mesh through this call.
    s->UpdateMesh();
    EXPECT_EQ(MeshOf(s).uv()[0], c.uv0) << c.flipX << c.flipY;
    EXPECT_EQ(MeshOf(s).uv()[2], c.uv2) << c.flipX << c.flipY;
  }
}

TEST_F(VUIMeshSpriteTest, StaticSpritesWaitForUpdateMeshLiveOnesFollowEachFrame) {
  VUIMeshSprite* s = MakeSprite({0, 0, 0}, "sprite.wide");
  w.Step();
  s->frameName = "sprite.small";
  w.Step();
  EXPECT_EQ(MeshOf(s).vertices()[1].x, 32.0f) << "static: still the old frame";
  s->Static = false;
  w.Step();
  // The small frame's half width is 2.5, and at x = 0 its odd width alone shifts the quad by 0.5,
  // so the right edge lands on 2.
  EXPECT_EQ(MeshOf(s).vertices()[1].x, 2.5f - 0.5f);
}

// A sprite given its own material draws with a private clone that receives the frame's texture; a
// sprite without one uses the frame's shared material directly. The test then takes both through
// an unknown frame, and the cloned one through frames passed in by hand.
TEST_F(VUIMeshSpriteTest, MaterialsFromTheCloneTheFrameOrNeither) {
  auto templ = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
  VUIMeshSprite* cloned = MakeSprite({0, 0, 0}, "sprite.wide", templ);
  VUIMeshSprite* plain = MakeSprite({0, 0, 0}, "sprite.wide");
  w.Step();
  ASSERT_NE(cloned->materialClone, nullptr);
  EXPECT_NE(cloned->materialClone, templ);
  EXPECT_EQ(RendererOf(cloned).sharedMaterial(), cloned->materialClone);
  EXPECT_EQ(cloned->materialClone->mainTexture(), frameTexture);
  EXPECT_EQ(templ->mainTexture(), nullptr) << "the template is not touched";
  EXPECT_EQ(RendererOf(plain).sharedMaterial(), frameMaterial);

  // An unknown frame: a degenerate quad, the clone loses its texture, the plain sprite keeps
  // its last material.
  cloned->frameName = plain->frameName = "sprite.nobody";
  // An unknown name yields an empty frame of size 0, so the corners collapse onto the origin. The
  // clone's texture is cleared because the clone belongs to this sprite; the shared frame material
  // is left alone.
  cloned->UpdateMesh();
  plain->UpdateMesh();
  EXPECT_EQ(cloned->materialClone->mainTexture(), nullptr);
  EXPECT_EQ(RendererOf(plain).sharedMaterial(), frameMaterial);
  for (const glm::vec3& v : MeshOf(plain).vertices()) EXPECT_EQ(v, glm::vec3(0));

  // A given frame without material leaves the renderer's material as it is.
  VUITextureManager::Frame picture;
  picture.size = {16, 16};
  picture.uv = {0, 0, 1, 1};
  // This overload takes the frame as an argument and does not look at frameName, which still holds
  // the unknown name.
  cloned->UpdateMesh(picture);
  EXPECT_EQ(RendererOf(cloned).sharedMaterial(), cloned->materialClone);
  EXPECT_EQ(MeshOf(cloned).vertices()[1], glm::vec3(8, 8, 0));
  auto pictureMaterial = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
  picture.material = pictureMaterial;
  // A material in the given frame takes precedence over the sprite's own clone.
  cloned->UpdateMesh(picture);
  EXPECT_EQ(RendererOf(cloned).sharedMaterial(), pictureMaterial);
}

TEST_F(VUIMeshSpriteTest, WithoutMeshComponentsNothingIsBuilt) {
  auto* go = w.Create("Bare");
  auto* s = go->AddComponent<VUIMeshSprite>();
  s->frameName = "sprite.wide";
  // The frame name is valid here, so the missing mesh filter and renderer are what stop the build.
  // Both the step and the direct call must cope with the empty references.
  w.Step();
  s->UpdateMesh();
  EXPECT_FALSE(s->meshFilter);
  EXPECT_FALSE(s->meshRender);
}
