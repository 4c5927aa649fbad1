// The sprite layer's batch and manager: many sprites in one mesh grouped by layer and then
// material, the manager's children and viewport, and one real picture of the batch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "legacy_ui/sprites/Sprite2DManager.h"
#include "legacy_ui/sprites/Sprite2DStatic.h"
#include "legacy_ui/sprites/SpriteMesh.h"
#include "tests/legacy_ui/SpriteTestKit.h"

namespace {

std::shared_ptr<Sprite2DStatic> Square(std::shared_ptr<engine::Material> material, glm::vec2 at, int layer,
                                       float size = 10.0f) {
  auto s = std::make_shared<Sprite2DStatic>();
  s->SetImageFrame({std::move(material), engine::Rect(0, 0, 1, 1)});
  s->SetSize({size, size});
  s->SetPosition(at);
  s->SetLayer(layer);
  return s;
}

class SpriteBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllTypes();
    batch = w.CreateWith<SpriteMesh>("Batch");
    batch->Initialize(5, 4);
  }
  // The first corner of each quad of the last build, in mesh order.
  std::vector<glm::vec2> QuadCorners() const {
    std::vector<glm::vec2> out;
    const auto& v = batch->Mesh()->vertices();
    for (size_t i = 0; i < v.size(); i += 4) out.emplace_back(v[i]);
    return out;
  }

  engine::testing::TestWorld w;
  SpriteMesh* batch = nullptr;
  std::shared_ptr<engine::Material> red = legacy_test::TexturedMaterial(1, 1);
  std::shared_ptr<engine::Material> blue = legacy_test::TexturedMaterial(1, 1);
};

TEST_F(SpriteBatch, DrawsEverySpriteInOneMeshLowerLayersFirstThenByMaterial) {
  EXPECT_EQ(batch->gameObject().layer(), 5);
  engine::MeshRenderer* renderer = batch->Renderer().get();
  // Added out of order: layer 1 before layer 0, materials interleaved, one sprite without a
  // material and one on a layer past the batch's four.
  batch->Add(Square(red, {100, 0}, 1));
  batch->Add(Square(blue, {200, 0}, 0));
  batch->Add(Square(red, {300, 0}, 0));
  batch->Add(Square(blue, {400, 0}, 0));
  batch->Add(Square(nullptr, {500, 0}, 0));
  batch->Add(Square(red, {600, 0}, 7));
  w.Step();
  const auto& mesh = *batch->Mesh();
  EXPECT_EQ(mesh.vertices().size(), 16u);
  EXPECT_EQ(mesh.colors().size(), 16u);
  ASSERT_EQ(mesh.subMeshCount(), 3);
  // Layer 0: blue's two (first seen), then red's; then layer 1's red.
  const std::vector<glm::vec2> want{{195, 5}, {395, 5}, {295, 5}, {95, 5}};
  EXPECT_EQ(QuadCorners(), want);
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 3, 1, 3, 2, 1, 4, 7, 5, 7, 6, 5}));
  EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{8, 11, 9, 11, 10, 9}));
  EXPECT_EQ(mesh.GetTriangles(2), (std::vector<int>{12, 15, 13, 15, 14, 13}));
  EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{blue, red, red}));

  // Fewer groups later: the same renderer, never replaced.
  batch->RemoveAll();
  batch->Add(Square(red, {0, 0}, 2));
  w.Step();
  EXPECT_EQ(batch->Renderer().get(), renderer);
  EXPECT_EQ(batch->Mesh()->subMeshCount(), 1);
  batch->RemoveAll();
  w.Step();
  EXPECT_TRUE(batch->Mesh()->vertices().empty());
}

TEST_F(SpriteBatch, RemoveTakesTheFirstOccurrenceOnly) {
  auto s = Square(red, {0, 0}, 0);
  batch->Add(s);
  batch->Add(Square(blue, {50, 0}, 0));
  batch->Add(s);
  batch->Remove(s);
  ASSERT_EQ(batch->Sprites().size(), 2u);
  EXPECT_EQ(batch->Sprites()[1], s);
}

TEST(Sprite2DManager, WakesWithItsBatchAndACameraThatDrawsOnlyItsLayer) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  engine::GameObject* host = w.Create("Sprites");
  host->transform().SetPosition({3, 4, 5});
  host->SetActive(false);  // fields are set before the object wakes, as a scene file does
  auto* manager = host->AddComponent<Sprite2DManager>();
  manager->LAYER = 9;
  manager->MAX_SPRITE_LAYER = 2;
  host->SetActive(true);

  EXPECT_EQ(host->transform().position(), glm::vec3(0));
  SpriteMesh* batch = manager->GetSpriteMesh();
  SpriteCamera* camera = manager->GetSpriteCamera();
  ASSERT_TRUE(batch && camera);
  EXPECT_EQ(batch->gameObject().name(), "SpriteMesh");
  EXPECT_EQ(camera->gameObject().name(), "SpriteCamera");
  EXPECT_EQ(batch->gameObject().layer(), 9);
  EXPECT_EQ(batch->m_MaxSpriteLayer, 2);
  EXPECT_EQ(camera->m_Camera->cullingMask, 1 << 9);
  EXPECT_EQ(camera->m_Camera->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->m_Camera->depth, 0.0f);

  manager->SetViewport(glm::vec2(100, 50), glm::vec2(40, 20));
  EXPECT_EQ(camera->m_Range, engine::Rect(80, 40, 40, 20));
  // The bottom left and the middle of the 960 x 640 screen.
  EXPECT_EQ(manager->ScreenToWorld({0, 0}), glm::vec2(80, 40));
  EXPECT_EQ(manager->ScreenToWorld({480, 320}), glm::vec2(100, 50));

  auto sprite = Square(legacy_test::TexturedMaterial(1, 1), {0, 0}, 1);
  manager->Add(sprite);
  manager->Add(Square(legacy_test::TexturedMaterial(1, 1), {0, 0}, 0));
  manager->Remove(sprite);
  EXPECT_EQ(batch->Sprites().size(), 1u);
}

// Many sprites of two colours in one mesh, on the real renderer: the upper layer covers the
// lower one wherever they overlap, whatever order they were added in.
TEST(SpriteBatchPicture, ManySpritesInOneMeshWithTheUpperLayerOnTop) {
  RegisterAllTypes();
  engine::testing::TestWorldOptions o;
  o.graphics = engine::GraphicsMode::Offscreen;
  o.screenWidth = 160;
  o.screenHeight = 120;
  engine::testing::TestWorld w(o);
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  auto plain = [](const engine::Color& c) {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetPixel(0, 0, c);
    texture->Apply();
    auto m = std::make_shared<engine::Material>("Velmora/Sprite");
    m->SetMainTexture(texture);
    return m;
  };
  auto red = plain(engine::Color::Red()), blue = plain(engine::Color::Blue());
  auto* manager = w.CreateWith<Sprite2DManager>("Sprites");
  manager->GetSpriteCamera()->m_Camera->backgroundColor = engine::Color::Black();
  manager->SetViewport(engine::Rect(0, 0, 160, 120));
  // An 8 x 6 grid of 20-pixel cells: a red 10 x 10 square on layer 3 in the middle of each,
  // added first, and a blue square filling every other cell on layer 0.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) manager->Add(Square(red, {x * 20.0f + 10, y * 20.0f + 10}, 3));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; x += 2) manager->Add(Square(blue, {x * 20.0f + 10, y * 20.0f + 10}, 0, 20.0f));
  w.Step();
  EXPECT_EQ(manager->GetSpriteMesh()->Mesh()->vertices().size(), 4u * (48 + 24));
  EXPECT_EQ(manager->GetSpriteMesh()->Mesh()->subMeshCount(), 2);
  const auto pixels = w->GetSystem<engine::RenderSystem>()->ReadScreen();
  // The camera shows mesh point (x, y) in screen column x - 1.
  auto at = [&](int x, int y) { return pixels.at(static_cast<size_t>(y * 160 + x - 1)); };
  struct Probe {
    int x, y;
    engine::Color32 want;
  };
  const engine::Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
  for (Probe p : {Probe{10, 10, kRed}, Probe{30, 30, kRed}, Probe{150, 110, kRed}, Probe{3, 10, kBlue},
                  Probe{97, 57, kBlue}, Probe{23, 10, kBlack}, Probe{157, 117, kBlack}}) {
    const engine::Color32 c = at(p.x, p.y);
    EXPECT_TRUE(c.r == p.want.r && c.g == p.want.g && c.b == p.want.b)
        << p.x << "," << p.y << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b);
  }
}

}  // namespace
