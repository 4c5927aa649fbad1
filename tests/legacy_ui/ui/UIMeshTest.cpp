// The legacy UI's drawing side: sprites clipped to screen rectangles with their texture windows
// cut to match, and the batch that groups the queued sprites into material runs.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "legacy_ui/ui/UIMesh.h"
#include "legacy_ui/ui/UISprite.h"
#include "tests/legacy_ui/SpriteTestKit.h"

namespace {

using Corners = Sprite::Corners;

using legacy_test::Box;
using legacy_test::ExpectCorners;

// A 100 x 50 image (texels 0..100 by 0..50 of a 200 x 100 texture) centred at (50, 25).
std::shared_ptr<UISprite> Image(std::shared_ptr<engine::Material> material = legacy_test::TexturedMaterial(200, 100)) {
  // The default material is made anew for each call, so sprites from separate calls share no
  // state. Texture rectangles count from the top: rows 0..50 of 100 become v 0.5..1, and columns
  // 0..100 of 200 become u 0..0.5.
  auto sprite = std::make_shared<UISprite>();
  sprite->SetMaterial(std::move(material));
  sprite->SetTextureRect({0, 0, 100, 50});
  sprite->SetSize({100, 50});
  sprite->SetPosition({50, 25});
  return sprite;
}

TEST(UISpriteClipTest, TheClipCutsTheQuadAndItsTextureWindowAlike) {
  struct Case {
    const char* name;
    engine::Rect clip;
    Corners vertices;
    Corners uv;  // as a box: u from the left, v from the bottom
  };
  // A clip is x, y, width, height, while Box takes two corners. With the right side cut, 60 of 100
  // pixels remain, so u ends at 0.6 * 0.5 = 0.3. With top and bottom cut, y 10..40 remains, so v
  // runs from 0.5 + 10 / 100 = 0.6 to 0.9. A clip that merely touches gives a quad of no width,
  // not the empty quad at -1.
  const Case cases[] = {
      {"right side cut", {0, 0, 60, 50}, Box(0, 0, 60, 50), Box(0, 0.5f, 0.3f, 1)},
      {"left side cut", {30, 0, 100, 50}, Box(30, 0, 100, 50), Box(0.15f, 0.5f, 0.5f, 1)},
      {"top and bottom cut", {0, 10, 100, 30}, Box(0, 10, 100, 40), Box(0, 0.6f, 0.5f, 0.9f)},
      {"clip larger than the image", {-50, -50, 300, 300}, Box(0, 0, 100, 50), Box(0, 0.5f, 0.5f, 1)},
      {"touching edges still overlap", {100, 0, 40, 50}, Box(100, 0, 100, 50), Box(0.5f, 0.5f, 0.5f, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = Image();
    sprite->SetClip(c.clip);
    ExpectCorners(sprite->Vertices(), c.vertices);
    ExpectCorners(sprite->UV(), c.uv);
  }
}

TEST(UISpriteClipTest, AnImageOutsideItsClipIsAnEmptyQuadAtMinusOne) {
  auto sprite = Image();
  // The image ends at (100, 50), well short of the clip. The quad collapses to one point but keeps
  // its four corners, so a batch can still copy it like any other.
  sprite->SetClip({200, 200, 10, 10});
  for (const glm::vec3& v : sprite->Vertices()) EXPECT_EQ(v, glm::vec3(-1, -1, 0));
  for (const glm::vec3& t : sprite->UV()) EXPECT_EQ(t, glm::vec3(0, 0, 0));
}

TEST(UISpriteClipTest, ClippingUsesTheSnappedRectangleAndTurnsTheClippedQuad) {
  // A minimum corner of (-10.5, 3.7) is placed at (-10, 3), the size unchanged.
  auto snapped = std::make_shared<UISprite>();
  snapped->SetSize({20, 10});
  snapped->SetPosition({-0.5f, 8.7f});
  // The clip is far larger than the sprite, so the snapping shows by itself. The fraction is
  // dropped towards zero: -10.5 becomes -10, where rounding down would give -11, and 3.7 becomes
  // 3, where rounding to nearest would give 4.
  snapped->SetClip({-100, -100, 200, 200});
  ExpectCorners(snapped->Vertices(), Box(-10, 3, 10, 13));

  // The clip acts on the unturned 20 x 10 box, keeping x 0..10; the kept half is then turned a
  // quarter about the centre.
  auto turned = std::make_shared<UISprite>();
  turned->SetSize({20, 10});
  turned->SetRotation(std::numbers::pi_v<float> / 2.0f);
  // The kept box is x 0..10, y -5..5. A quarter turn sends (x, y) to (-y, x), so its top-left (0,
  // 5) lands on (-5, 0) and its top-right (10, 5) on (-5, 10). Turning before clipping would keep
  // a different shape.
  turned->SetClip({0, -100, 100, 200});
  ExpectCorners(turned->Vertices(),
                {glm::vec3(-5, 0, 0), glm::vec3(-5, 10, 0), glm::vec3(5, 10, 0), glm::vec3(5, 0, 0)});
}

TEST(UISpriteClipTest, MovingOrResizingAClippedImageRecutsItsWindowAndClearingRestoresIt) {
  auto sprite = Image();
  sprite->SetClip({0, 0, 60, 50});
  // Asked for and thrown away, so that the window is already worked out before the move. The
  // checks below then fail if moving the sprite does not cause a new cut.
  sprite->UV();
  // The clip removes 10 pixels on the left and 30 on the right, so u runs from 10 / 200 = 0.05 to
  // 70 / 200 = 0.35.
  sprite->SetPosition({40, 25});  // now x -10..90: cut on both sides
  ExpectCorners(sprite->Vertices(), Box(0, 0, 60, 50));
  ExpectCorners(sprite->UV(), Box(0.05f, 0.5f, 0.35f, 1));
  // The smaller image lies wholly within the clip's x 0..60. Nothing is cut, so the full window
  // from 0 to 0.5 comes back.
  sprite->SetSize({40, 50});  // x 20..60: the window is not rescaled, only cut
  ExpectCorners(sprite->UV(), Box(0, 0.5f, 0.5f, 1));

  sprite->ClearClip();
  EXPECT_FALSE(sprite->Clipped());
  ExpectCorners(sprite->Vertices(), Box(20, 0, 60, 50));
  ExpectCorners(sprite->UV(), Box(0, 0.5f, 0.5f, 1));
}

// Counts vertex rebuilds, to see that unchanged sprites cost only their copy into the batch.
class CountingSprite : public UISprite {
 public:
  int vertexBuilds = 0;

 protected:
  // Counts, then lets the base do the real work, so the sprite still yields proper vertices for
  // the batch.
  void UpdateVertices() override {
    ++vertexBuilds;
    UISprite::UpdateVertices();
  }
};

class UIMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = w.Create("UIMesh");
    // Starts away from the origin so that Initialize has something to undo. Sprite vertices are
    // given in pixels, and any offset left on this object would shift the whole batch.
    go->transform().SetPosition({3, 4, 5});
    mesh = go->AddComponent<UIMesh>();
    mesh->Initialize(9);
  }
  // The sprite is 8 x 8 about (x, 4), so it covers x - 4 to x + 4 and y 0 to 8. A null material
  // makes an untextured sprite.
  std::shared_ptr<UISprite> At(std::shared_ptr<engine::Material> material, float x) {
    auto sprite = std::make_shared<UISprite>();
    sprite->SetMaterial(std::move(material));
    sprite->SetTextureRect({0, 0, 8, 8});
    sprite->SetSize({8, 8});
    sprite->SetPosition({x, 4});
    return sprite;
  }

  engine::testing::TestWorld w;
  engine::GameObject* go = nullptr;
  UIMesh* mesh = nullptr;
};

TEST_F(UIMeshTest, InitializePutsTheBatchOnItsLayerAtTheOrigin) {
  EXPECT_EQ(go->layer(), 9);
  EXPECT_EQ(go->transform().position(), glm::vec3(0));
  ASSERT_TRUE(mesh->Renderer());
  EXPECT_FALSE(mesh->Renderer()->castShadows);
  EXPECT_FALSE(mesh->Renderer()->receiveShadows);
  ASSERT_TRUE(mesh->Mesh());
}

TEST_F(UIMeshTest, ConsecutiveSpritesOfOneMaterialShareASubMeshInDrawingOrder) {
  auto a = legacy_test::TexturedMaterial(8, 8);
  auto b = legacy_test::TexturedMaterial(8, 8);
  auto outside = At(a, 36);
  outside->SetClip({1000, 1000, 5, 5});
  // A, A, B, untextured (skipped), A clipped away (an empty quad that keeps its place).
  mesh->Add(At(a, 4));
  mesh->Add(At(a, 12));
  mesh->Add(At(b, 20));
  mesh->Add(At(nullptr, 28));
  mesh->Add(outside);
  mesh->DoLateUpdate();

  const engine::Mesh& m = *mesh->Mesh();
  ASSERT_EQ(m.subMeshCount(), 3);
  // Corners go round from the top-left: 0, 1 top-right, 2 bottom-right, 3 bottom-left. The
  // triangles 0, 3, 1 and 3, 2, 1 wind the same way, and each further quad adds 4 to every index.
  EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 3, 1, 3, 2, 1, 4, 7, 5, 7, 6, 5}));
  EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{8, 11, 9, 11, 10, 9}));
  // Material a gets a second run because b came between. Joining it to the first run would draw
  // this sprite before b and change what covers what. Its indices start at 12, right after b,
  // since the untextured sprite took none.
  EXPECT_EQ(m.GetTriangles(2), (std::vector<int>{12, 15, 13, 15, 14, 13}));
  ASSERT_EQ(m.vertices().size(), 16u) << "the untextured sprite takes no vertices";
  EXPECT_EQ(m.vertices()[4], glm::vec3(8, 8, 0)) << "second sprite's top-left";
  EXPECT_EQ(m.vertices()[12], glm::vec3(-1, -1, 0));
  EXPECT_EQ(m.uv().size(), 16u);
  EXPECT_EQ(m.colors().size(), 16u);
  EXPECT_EQ(mesh->Renderer()->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{a, b, a}));
}

TEST_F(UIMeshTest, TheRendererIsReplacedOnlyWhenTheNumberOfRunsChanges) {
  auto a = legacy_test::TexturedMaterial(8, 8);
  auto b = legacy_test::TexturedMaterial(8, 8);
  auto first = At(a, 4);
  auto second = At(b, 12);
  auto build = [&](std::vector<std::shared_ptr<UISprite>> sprites) {
    // The queue outlives a build, so it has to be emptied first or the earlier sprites would be
    // drawn again and change the number of runs.
    mesh->RemoveAll();
    for (auto& s : sprites) mesh->Add(s);
    mesh->DoLateUpdate();
    return mesh->Renderer();
  };
  engine::Ref<engine::MeshRenderer> r1 = build({first, second});
  engine::Ref<engine::MeshRenderer> r2 = build({second, first});
  EXPECT_EQ(r1, r2) << "two runs again";
  EXPECT_EQ(r2->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{b, a}));
  // One sprite means one run where there were two, which forces a new renderer. r2 turns false
  // because its component is gone, and the count below shows that no second renderer was left on
  // the object.
  engine::Ref<engine::MeshRenderer> r3 = build({first});
  EXPECT_FALSE(r2) << "the old renderer is destroyed at once";
  EXPECT_NE(r3.get(), nullptr);
  EXPECT_EQ(go->GetComponents<engine::MeshRenderer>().size(), 1u);
}

TEST_F(UIMeshTest, NothingQueuedLeavesAnEmptyMeshAndTheRendererAsItWas) {
  auto a = legacy_test::TexturedMaterial(8, 8);
  mesh->Add(At(a, 4));
  mesh->DoLateUpdate();
  engine::Ref<engine::MeshRenderer> renderer = mesh->Renderer();
  mesh->RemoveAll();
  mesh->DoLateUpdate();
  EXPECT_TRUE(mesh->Mesh()->vertices().empty());
  EXPECT_EQ(mesh->Renderer(), renderer);
  // The material list keeps its one entry although the mesh has no vertices, so an empty frame
  // does not cost a renderer.
  EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
}

TEST_F(UIMeshTest, UnchangedSpritesAreCopiedNotRecomputed) {
  auto a = legacy_test::TexturedMaterial(8, 8);
  auto still = std::make_shared<CountingSprite>();
  auto moving = std::make_shared<CountingSprite>();
  for (auto& s : {still, moving}) {
    s->SetMaterial(a);
    s->SetSize({8, 8});
  }
  for (int frame = 0; frame < 3; ++frame) {
    moving->SetPosition({10.0f * static_cast<float>(frame), 0});
    // Alpha goes 0, 0.5, 1 over the frames. The colour has to reach the batch each time without a
    // vertex rebuild, which is why this sprite counts one build while the moving one counts three.
    still->SetColor(engine::Color(1, 1, 1, 0.5f * static_cast<float>(frame)));
    mesh->RemoveAll();
    // Queued first, so this sprite owns vertices 0..3 and the moving one 4..7, which the last two
    // checks rely on.
    mesh->Add(still);
    mesh->Add(moving);
    mesh->DoLateUpdate();
  }
  EXPECT_EQ(still->vertexBuilds, 1);
  EXPECT_EQ(moving->vertexBuilds, 3);
  EXPECT_EQ(mesh->Mesh()->colors()[0].a, 1.0f) << "the last build shows the new colour";
  EXPECT_EQ(mesh->Mesh()->vertices()[4].x, 16.0f) << "moving sprite's top-left at x 20 - 4";
}

}  // namespace
