/*
 * Runs the clipped, holed, sector and circle sprites as scene components and inspects the meshes
 * and materials they leave on their objects. The fixture registers one bar frame, and MakeShape
 * builds an object that refers to it by name. A world step then produces the first mesh; after
 * that a static shape changes when UpdateMesh is called, while a live one follows its fields on
 * the next step.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/sprites/VUIMeshCircle.h"
#include "ui_toolkit/sprites/VUIMeshSector.h"
#include "ui_toolkit/sprites/VUIMeshSpriteClip.h"
#include "ui_toolkit/sprites/VUIMeshSpriteCull.h"
#include "ui_toolkit/sprites/VUIRect.h"
#include "ui_toolkit/sprites/VUITextureManager.h"

namespace {

// A 100 x 20 bar frame registered for one test and removed after it.
class VUIMeshShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    atlas = std::make_shared<engine::Texture2D>(4, 4);
    // The manager outlives the test and refuses a name it already holds, so a leftover frame would
    // fail here. The coordinates are left, bottom, right, top.
    ASSERT_TRUE(VUITextureManager::Instance().AddFrame(kFrame, atlas, nullptr, {100, 20}, {0.1f, 0.7f, 0.5f, 0.9f}));
  }
  void TearDown() override { VUITextureManager::Instance().RemoveFrame(kFrame); }

  template <class T>
  T* MakeShape(const std::string& name) {
    // The mesh components come first because a shape without a renderer builds nothing. The object
    // is already active when frameName is set, so callers must step the world afterwards to get
    // the mesh.
    engine::GameObject* go = w.Create(name);
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    T* shape = go->AddComponent<T>();
    shape->frameName = kFrame;
    return shape;
  }
  static const engine::Mesh& MeshOf(engine::Component* c) {
    return *c->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh();
  }

  static constexpr const char* kFrame = "VUIMeshShapesTest/Bar";
  engine::testing::TestWorld w;
  std::shared_ptr<engine::Texture2D> atlas;
};

}  // namespace

TEST_F(VUIMeshShapes, AClippedBarFillsAsItsClipRectangleWidens) {
  VUIRect* clip = w.CreateWith<VUIRect>("Clip");
  // The bar spans x -50..50, so this clip shows its first quarter: the right edge lies at -25 and
  // its u is 0.1 + 0.25 * 0.4 = 0.2.
  clip->rect = engine::Rect(-50, -10, 25, 20);
  clip->UpdateRect();
  VUIMeshSpriteClip* bar = MakeShape<VUIMeshSpriteClip>("Bar");
  bar->clip = clip;
  w.Step();
  ASSERT_EQ(MeshOf(bar).vertices().size(), 4u);
  EXPECT_EQ(MeshOf(bar).vertices()[1], glm::vec3(-25, 10, 0));
  EXPECT_NEAR(MeshOf(bar).uv()[1].x, 0.2f, 1e-6f);

  // What the screens do: widen the rectangle, update it, then the sprite.
  clip->rect.width = 100;
  // VUIRect hands out the rectangle stored by its last update, so it must be updated before the
  // sprite; in the other order the bar would be cut with the old width.
  clip->UpdateRect();
  bar->UpdateMesh();
  EXPECT_EQ(MeshOf(bar).vertices()[1], glm::vec3(50, 10, 0));

  clip->rect.width = 0;
  clip->UpdateRect();
  bar->UpdateMesh();
  EXPECT_TRUE(MeshOf(bar).vertices().empty()) << "an empty clip draws nothing";

  bar->clip = nullptr;
  bar->UpdateMesh();
  EXPECT_EQ(MeshOf(bar).vertices().size(), 4u) << "no clip region: the whole sprite";
}

TEST_F(VUIMeshShapes, AHoledSpriteDrawsTheStripsAroundItsHole) {
  VUIRect* hole = w.CreateWith<VUIRect>("Hole");
  hole->rect = engine::Rect(-10, -5, 20, 10);
  hole->UpdateRect();
  VUIMeshSpriteCull* sprite = MakeShape<VUIMeshSpriteCull>("Holed");
  sprite->cull = hole;
  w.Step();
  // The hole lies strictly inside the bar, so four strips remain, with four vertices and six
  // indices apiece.
  EXPECT_EQ(MeshOf(sprite).vertices().size(), 16u);
  EXPECT_EQ(MeshOf(sprite).triangles().size(), 24u);
}

TEST_F(VUIMeshShapes, ShapesDrawWithTheirOwnMaterialCopyAndALiveSectorFollowsItsAngles) {
  auto sprite = std::make_shared<engine::Material>("Velmora/Sprite");
  // Scene objects wake with their fields set: build this one inactive.
  engine::GameObject* go = w.Create("Sector");
  go->SetActive(false);
  go->AddComponent<engine::MeshFilter>();
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  VUIMeshSector* sector = go->AddComponent<VUIMeshSector>();
  sector->frameName = kFrame;
  sector->material = sprite;
  sector->Static = false;
  sector->angleBegin = -90;
  sector->angleEnd = 0;
  go->SetActive(true);
  w.Step();
  EXPECT_NE(renderer->sharedMaterial(), sprite) << "an own copy";
  EXPECT_EQ(renderer->sharedMaterial(), sector->materialClone);
  EXPECT_EQ(sector->materialClone->mainTexture(), atlas);
  // The begin of -90 is written back as 270. The end of 0 lies below it, so the slice runs to 360
  // and the 315 degree diagonal splits it into two triangles.
  EXPECT_EQ(sector->angleBegin, 270);
  EXPECT_EQ(MeshOf(sector).triangles().size(), 6u);
  // From 270 to 315 no diagonal lies strictly inside the slice, so one triangle is left.
  sector->angleEnd = 315;
  w.Step();
  EXPECT_EQ(MeshOf(sector).triangles().size(), 3u) << "a live shape follows its fields";

  // Without a renderer nothing is built.
  engine::GameObject* bare = w.Create("Circle");
  bare->AddComponent<engine::MeshFilter>();
  VUIMeshCircle* circle = bare->AddComponent<VUIMeshCircle>();
  circle->frameName = kFrame;
  w.Step();
  EXPECT_TRUE(MeshOf(circle).vertices().empty());
}
