// Atlas descriptions registering and removing their frames.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/Register.h"
#include "ui_toolkit/sprites/VUITexture.h"
#include "ui_toolkit/sprites/VUITextureManager.h"

namespace {

// An SD screen unless a test asks otherwise, so descriptions use their SD lists.
engine::testing::TestWorldOptions FixtureWorld(int w = 480, int h = 320) {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "ui_toolkit";
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

// Places a texture under the path that an Entry will name. Tests use the returned pointer to tell
// which atlas a frame came from.
std::shared_ptr<engine::Texture2D> AddTexture(engine::testing::TestWorld& w, const std::string& path) {
  auto tex = std::make_shared<engine::Texture2D>(4, 4);
  w->resources().Add(typeid(engine::Texture2D), path, tex);
  return tex;
}

// Gives each name an 8 x 8 frame over the whole atlas. Descriptions list coordinates as left, top,
// right, bottom, unlike the manager's frames, which put bottom before top.
VUITexture::TextureInfo Entry(const std::string& file, std::initializer_list<std::string> names) {
  VUITexture::TextureInfo info;
  info.textureFile = file;
  for (const std::string& n : names) info.frames.push_back({n, {8, 8}, {0, 1, 1, 0}});
  return info;
}

// A description built in code; it wakes (and registers) when activated.
VUITexture* Describe(engine::testing::TestWorld& w, const std::string& name, std::vector<VUITexture::TextureInfo> sd,
                     std::vector<VUITexture::TextureInfo> hd = {}, bool autoLoad = true) {
  auto* go = w.Create(name);
  // Registration happens on waking, so the lists and the auto_ flag must be in place before the
  // object is activated.
  go->SetActive(false);
  auto* t = go->AddComponent<VUITexture>();
  t->textureInfo = std::move(sd);
  t->textureInfoHD = std::move(hd);
  t->auto_ = autoLoad;
  go->SetActive(true);
  return t;
}

class VUITextureTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterUiToolkitTypes(engine::Registry::Instance()); }
  // The registry outlives each test's world. Removing an absent name does nothing, so one list can
  // serve all the tests here, including the names from the template file.
  void TearDown() override {
    for (const char* n : {"ui.a", "ui.b", "ui.shared", "ui.sd", "ui.hd", "ui.c", "Play", "Back", "Coin"})
      VUITextureManager::Instance().RemoveFrame(n);
  }
};

}  // namespace

// A wakes first and gets ui.shared, so B's attempt to register the same name is refused and B owns
// just ui.b. Destroying B must therefore leave A's frame in place.
TEST_F(VUITextureTest, FirstDescriptionKeepsASharedNameAndDestroyingOneRemovesOnlyItsOwn) {
  engine::testing::TestWorld w(FixtureWorld());
  auto texA = AddTexture(w, "Atlas/A");
  auto texB = AddTexture(w, "Atlas/B");
  VUITexture* a = Describe(w, "A", {Entry("Atlas/A", {"ui.a", "ui.shared"})});
  VUITexture* b = Describe(w, "B", {Entry("Atlas/B", {"ui.b", "ui.shared"})});
  VUITextureManager& m = VUITextureManager::Instance();
  EXPECT_EQ(m.GetFrame("ui.shared").texture, texA);
  EXPECT_EQ(m.GetFrame("ui.b").texture, texB);

  // No step follows before the checks, so the frames have to be removed during this call.
  engine::DestroyImmediate(&b->gameObject());
  EXPECT_FALSE(m.CheckFrame("ui.b"));
  EXPECT_TRUE(m.CheckFrame("ui.shared")) << "A registered it and still lives";
  EXPECT_EQ(m.GetFrame("ui.shared").texture, texA);

  engine::DestroyImmediate(&a->gameObject());
  EXPECT_FALSE(m.CheckFrame("ui.shared"));
  EXPECT_FALSE(m.CheckFrame("ui.a"));
}

TEST_F(VUITextureTest, HdListOnlyWhenAllowedAndTheLargerSideExceedsNineHundred) {
  // The limit is strict: 901 selects the HD list and 900 does not. With hd switched off, even 1024
  // x 768 stays on the SD list.
  struct Case {
    int w, h;
    bool allowHd;
    const char* registered;
  } cases[] = {
      {1024, 768, true, "ui.hd"}, {901, 600, true, "ui.hd"}, {900, 600, true, "ui.sd"}, {1024, 768, false, "ui.sd"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::testing::TestWorld w(FixtureWorld(c.w, c.h));
    AddTexture(w, "Atlas/A");
    // Built by hand because Describe offers no way to set hd before the object wakes.
    auto* go = w.Create("Atlas");
    go->SetActive(false);
    auto* t = go->AddComponent<VUITexture>();
    t->hd = c.allowHd;
    t->textureInfo = {Entry("Atlas/A", {"ui.sd"})};
    t->textureInfoHD = {Entry("Atlas/A", {"ui.hd"})};
    go->SetActive(true);
    EXPECT_TRUE(VUITextureManager::Instance().CheckFrame(c.registered));
    // The two bools add up to 1 when exactly one of the lists was registered.
    EXPECT_EQ(VUITextureManager::Instance().CheckFrame("ui.sd") + VUITextureManager::Instance().CheckFrame("ui.hd"), 1);
    // Clears this case's names before the next one; otherwise the old ui.hd or ui.sd would still
    // be found and spoil the count.
    engine::DestroyImmediate(go);
  }
}

TEST_F(VUITextureTest, LoadFrameRegistersEveryEntryListingTheNameOnce) {
  engine::testing::TestWorld w(FixtureWorld());
  AddTexture(w, "Atlas/A");
  AddTexture(w, "Atlas/B");
  AddTexture(w, "Atlas/C");
  VUITexture* t = Describe(
      w, "Lazy",
      {Entry("Atlas/A", {"ui.a", "ui.shared"}), Entry("Atlas/B", {"ui.b"}), Entry("Atlas/C", {"ui.c", "ui.shared"})},
      {}, false);
  // Set after waking, which is early enough here because automatic loading is off and the clones
  // are made when an entry is loaded.
  t->material = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
  VUITextureManager& m = VUITextureManager::Instance();
  EXPECT_FALSE(m.CheckFrame("ui.a"));

  // Atlases A and C both list ui.shared, so both are loaded with their other frames too, which is
  // how ui.a and ui.c appear. Atlas B does not list it and stays unloaded.
  t->LoadFrame("ui.shared");
  EXPECT_TRUE(m.CheckFrame("ui.a"));
  EXPECT_TRUE(m.CheckFrame("ui.c"));
  EXPECT_FALSE(m.CheckFrame("ui.b"));
  // The clones run parallel to textureInfo, so an entry that is not loaded keeps a null slot at
  // its index.
  ASSERT_EQ(t->materialClone.size(), 3u);
  ASSERT_NE(t->materialClone[0], nullptr);
  EXPECT_EQ(t->materialClone[1], nullptr);
  EXPECT_NE(t->materialClone[0], t->materialClone[2]) << "one clone per atlas";
  EXPECT_NE(t->materialClone[0], t->material);
  EXPECT_EQ(t->materialClone[0]->mainTexture(), m.GetFrame("ui.a").texture);
  // A comes first in the list and wins the shared name, so the frame carries A's clone although C
  // was loaded as well.
  EXPECT_EQ(m.GetFrame("ui.shared").material, t->materialClone[0]);

  auto first = t->materialClone[0];
  t->LoadFrame("ui.shared");
  EXPECT_EQ(t->materialClone[0], first) << "already registered: nothing is loaded again";
  // A name that no entry lists loads nothing, so atlas B is still unregistered.
  t->LoadFrame("ui.nobody");
  EXPECT_FALSE(m.CheckFrame("ui.b"));
}

TEST_F(VUITextureTest, DescriptionFromATemplateFileAndAMissingAtlas) {
  engine::testing::TestWorld w(FixtureWorld(480, 320));
  // Must exist before the template is instantiated, since the missing atlas is reported while the
  // description wakes.
  engine::LogCapture log;
  auto prefab = engine::Resources::Load<engine::Prefab>("UI/TestAtlas");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* atlas = engine::Instantiate(prefab);
  ASSERT_NE(atlas, nullptr);
  VUITextureManager& m = VUITextureManager::Instance();
  VUITextureManager::Frame play = m.GetFrame("Play");
  // Size and coordinates come from the description itself, so they are correct even though the
  // texture could not be loaded.
  EXPECT_EQ(play.size, glm::vec2(64, 32));
  // The description lists left, top, right, bottom; the frame holds the rectangle.
  EXPECT_EQ(play.uv, glm::vec4(0, 0.75f, 0.5f, 1));
  EXPECT_EQ(play.texture, nullptr) << "the atlas texture is missing: frames without a texture";
  EXPECT_TRUE(m.CheckFrame("Back"));
  EXPECT_FALSE(m.CheckFrame("Coin")) << "HD list on an SD screen";
  EXPECT_TRUE(log.Contains("Atlas/Missing"));
}
