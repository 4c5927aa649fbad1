// The screen adaptation of a scene: letterbox vector, UI positions and camera section by the
// screen's size class, followed through window resizes; and the letterbox mask frames.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "platform/Register.h"
#include "platform/device/IpadIphone5Adapter.h"
#include "platform/device/UtilUIIpadMask.h"
#include "soldier/Register.h"
#include "soldier/camera/CameraContral.h"
#include "ui_toolkit/sprites/VUITextureManager.h"

namespace {

engine::testing::TestWorldOptions FixtureWorld(int w, int h) {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "platform";
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

std::shared_ptr<engine::Material> AddMaterial(engine::testing::TestWorld& w, const std::string& path) {
  auto m = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
  w->resources().Add(typeid(engine::Material), path, m);
  return m;
}

std::shared_ptr<engine::Texture> AddTexture(engine::testing::TestWorld& w, const std::string& path) {
  std::shared_ptr<engine::Texture> t = std::make_shared<engine::Texture2D>(4, 4);
  w->resources().Add(typeid(engine::Texture), path, t);
  return t;
}

// What the adapted fixture scene looks like after a fit.
struct Fitted {
  glm::vec4 rect;
  glm::vec3 score, pause;
  glm::vec2 section;  // left, right of the camera's third section
};

class AdaptedScene {
 public:
  AdaptedScene(int w, int h) : world(FixtureWorld(w, h)) {
    RegisterPlatformTypes(engine::Registry::Instance());
    RegisterSoldierTypes(engine::Registry::Instance());
    letterbox = AddMaterial(world, "Masks/Letterbox");
    edge = AddMaterial(world, "Masks/Edge");
    EXPECT_TRUE(world.LoadScene("Adapted"));
    world.Step();
  }

  void Expect(const Fitted& f) {
    EXPECT_EQ(letterbox->GetVector("_Rect"), f.rect);
    EXPECT_EQ(edge->GetVector("_Rect"), f.rect);
    EXPECT_EQ(world.world().Find("VUI/Score")->transform().localPosition(), f.score);
    EXPECT_EQ(world.world().Find("VUI/Pause")->transform().localPosition(), f.pause);
    const auto& sections = engine::FindObjectOfType<CameraContral>()->sectionDatas;
    EXPECT_EQ(glm::vec2(sections[2].left, sections[2].right), f.section);
    EXPECT_EQ(glm::vec2(sections[1].left, sections[1].right), glm::vec2(-2, 3)) << "only the third section moves";
  }

  engine::testing::TestWorld world;
  std::shared_ptr<engine::Material> letterbox, edge;
};

const Fitted kTallPhone{{-0.76f, -1, 0.52f, 1}, {30, 40, 0}, {-30, 0, 1}, {-5, 6}};
const Fitted kTablet{{-0.85f, -1, 0.59f, 1}, {10, 20, 0}, {-10, 0, 1}, {-3, 4}};
const Fitted kDefault{{-0.9f, -1, 0.6f, 1}, {1, 2, 0}, {7, 8, 0}, {-1, 2}};

}  // namespace

TEST(IpadIphone5Adapter, FitsTheSceneToTheSizeClassOfTheLargerSide) {
  const struct {
    int w, h;
    const Fitted& fitted;
  } cases[] = {
      {1136, 640, kTallPhone}, {640, 1136, kTallPhone}, {2048, 1536, kTablet}, {1001, 700, kTablet},
      {1280, 720, kTablet},    {960, 640, kDefault},    {1000, 800, kDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    AdaptedScene scene(c.w, c.h);
    scene.Expect(c.fitted);
  }
}

TEST(IpadIphone5Adapter, FollowsTheWindowThroughResizesAndPutsTheSceneBackOnTheDefaultClass) {
  AdaptedScene scene(960, 640);
  scene.Expect(kDefault);
  const struct {
    int w, h;
    const Fitted& fitted;
  } resizes[] = {{1136, 640, kTallPhone}, {1920, 1080, kTablet}, {1136, 640, kTallPhone}, {960, 640, kDefault}};
  for (const auto& r : resizes) {
    SCOPED_TRACE(std::to_string(r.w) + " x " + std::to_string(r.h));
    engine::Screen::SetResolution(r.w, r.h);
    scene.world.Step();
    scene.Expect(r.fitted);
  }

  // A move made while the class holds is left alone: the adapter acts on class changes only.
  engine::GameObject* score = scene.world->Find("VUI/Score");
  score->transform().SetLocalPosition({99, 99, 0});
  engine::Screen::SetResolution(900, 600);
  scene.world.Step();
  EXPECT_EQ(score->transform().localPosition(), glm::vec3(99, 99, 0));
}

TEST(IpadIphone5Adapter, SceneDataThatCannotServeTheClassIsReportedAndLeftAlone) {
  RegisterPlatformTypes(engine::Registry::Instance());
  RegisterSoldierTypes(engine::Registry::Instance());
  engine::testing::TestWorld w(FixtureWorld(1136, 640));
  engine::LogCapture log;

  // An adapter woken by activating its object once its fields are set.
  auto adapt = [&](const std::string& name, auto configure) {
    engine::GameObject* go = w.Create(name);
    go->SetActive(false);
    auto* adapter = go->AddComponent<IpadIphone5Adapter>();
    configure(*adapter);
    go->SetActive(true);
    return adapter;
  };

  // No camera controller in the scene: the camera step is skipped, the rest still happens.
  auto material = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
  adapt("Alone", [&](IpadIphone5Adapter& a) { a.materials = {material, nullptr}; });
  EXPECT_EQ(material->GetVector("_Rect"), kTallPhone.rect);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

  // A camera with too few sections.
  auto* camera = w.Create("Camera")->AddComponent<CameraContral>();
  camera->IsFroze = true;
  camera->sectionDatas.resize(2);
  adapt("Short", [](IpadIphone5Adapter& a) { a.CameraLR = {{-3, 4, 0}, {-5, 6, 0}}; });
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "at least three sections"));

  // An adapter with no tall-phone pair.
  camera->sectionDatas.resize(3);
  camera->sectionDatas[2].left = -1;
  adapt("Unpaired", [](IpadIphone5Adapter& a) { a.CameraLR = {{-3, 4, 0}}; });
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no CameraLR entry 1"));
  EXPECT_EQ(camera->sectionDatas[2].left, -1.0f);
}

class UtilUIIpadMaskTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterPlatformTypes(engine::Registry::Instance()); }
  void TearDown() override {
    for (const char* n : kFrames) VUITextureManager::Instance().RemoveFrame(n);
  }
  static constexpr const char* kFrames[] = {"CommonMaskUp", "CommonMaskDown", "CommonMaskRight", "CommonMaskLeft"};
};

TEST_F(UtilUIIpadMaskTest, RegistersFourFramesWithOwnMaterialCopiesAndRemovesOnlyItsOwn) {
  engine::testing::TestWorld w(FixtureWorld(960, 640));
  std::shared_ptr<engine::Texture> textures[] = {AddTexture(w, "Masks/Up"), AddTexture(w, "Masks/Down"),
                                                 AddTexture(w, "Masks/Right"), AddTexture(w, "Masks/Left")};
  auto letterbox = AddMaterial(w, "Masks/Letterbox");
  auto edge = AddMaterial(w, "Masks/Edge");
  VUITextureManager& registry = VUITextureManager::Instance();
  // Registered first by someone else: that registration stays, through the mask's life and after.
  auto earlier = AddTexture(w, "Masks/Earlier");
  registry.AddFrame("CommonMaskDown", earlier, nullptr, {8, 8}, {0, 0, 1, 1}, 1);

  ASSERT_TRUE(w.LoadScene("Masked"));
  auto* mask = engine::FindObjectOfType<UtilUIIpadMask>();
  ASSERT_NE(mask, nullptr);

  VUITextureManager::Frame up = registry.GetFrame("CommonMaskUp");
  EXPECT_EQ(up.texture, textures[0]);
  EXPECT_EQ(up.size, glm::vec2(1024, 64));
  EXPECT_EQ(up.uv, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(up.material, mask->m_materialCloneUp);
  EXPECT_NE(mask->m_materialCloneUp, letterbox) << "a copy, not the scene's material";
  EXPECT_EQ(mask->m_materialCloneUp->mainTexture(), textures[0]);
  EXPECT_EQ(mask->m_materialCloneDown->mainTexture(), textures[1]) << "each direction its own copy";
  EXPECT_EQ(letterbox->mainTexture(), nullptr) << "the shared material keeps its own texture";

  VUITextureManager::Frame right = registry.GetFrame("CommonMaskRight");
  EXPECT_EQ(right.size, glm::vec2(64, 512));
  EXPECT_EQ(right.material->mainTexture(), textures[2]);
  EXPECT_EQ(edge->mainTexture(), nullptr);

  VUITextureManager::Frame left = registry.GetFrame("CommonMaskLeft");
  EXPECT_EQ(left.texture, textures[3]) << "no material: the frame still registers, without one";
  EXPECT_EQ(left.material, nullptr);
  EXPECT_EQ(mask->m_materialCloneLeft, nullptr);
  EXPECT_EQ(registry.GetFrame("CommonMaskDown").texture, earlier);

  engine::DestroyImmediate(&mask->gameObject());
  for (const char* n : {"CommonMaskUp", "CommonMaskRight", "CommonMaskLeft"}) EXPECT_FALSE(registry.CheckFrame(n)) << n;
  EXPECT_EQ(registry.GetFrame("CommonMaskDown").texture, earlier);
}
