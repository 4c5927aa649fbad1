// The composer's placement walks on the arena stage with small templates of their own
// (tests/fixtures/levels/mission: a block showing "Stone", one showing "StoneW"): colliders,
// tints and the texture variants of platforms and scenery, and the bounds of the walk.
#include <gtest/gtest.h>

#include "effects/feeders/SetMatrix.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/enemies/encounters/EncounterFixture.h"

namespace mission_test {
namespace {

// Runs the composer's two placement walks, CreateBarrier for platforms and CreateNearView for
// scenery, and inspects the clones they leave in the world. SetUp has to stage the arena first,
// because the composer comes from there; it then swaps in two textures and calls
// InitialNearFarTexture on them. Each test sets ranges and template lists before it calls a walk,
// since the walk reads them from the composer. Results are found again by clone name and depth.
class PlacementTest : public encounter_test::ArenaTest {
 protected:
  void SetUp() override {
    Stage();
    composer->textures = {engine::Resources::Load<engine::Texture>("levels/mission/Stone"),
                          engine::Resources::Load<engine::Texture>("levels/mission/StoneW")};
    ASSERT_TRUE(composer->textures[0] && composer->textures[1]);
    composer->InitialNearFarTexture();
    block = engine::Resources::Load<engine::Prefab>("levels/mission/Block");
    blockW = engine::Resources::Load<engine::Prefab>("levels/mission/BlockW");
    ASSERT_TRUE(block && blockW);
  }
  // Matches the whole name, so "Block" does not pick up clones of "BlockW". The z is needed as
  // well: platforms at 0 and scenery at NearBarrierOffset can come from the same template.
  std::vector<engine::GameObject*> Placed(const std::string& name, float z) {
    std::vector<engine::GameObject*> found;
    for (auto& go : w->objects())
      if (go->alive() && go->name() == name + "(Clone)" && std::abs(go->transform().position().z - z) < 1e-3f)
        found.push_back(go.get());
    return found;
  }
  static std::string TextureOf(engine::GameObject& placed) {
    auto* renderer = placed.GetComponentInChildren<engine::MeshRenderer>(true);
    return renderer->materials()[0]->mainTexture()->name();
  }

  std::shared_ptr<engine::Prefab> block, blockW;
};

TEST_F(PlacementTest, PlatformsWearTheWVariantAndStandOnGroundWhileSceneryWearsThePlainOne) {
  composer->LevelRange = glm::vec2(0.0f, 30.0f);
  // Equal ends turn the random step into a fixed 10, so a walk over 0 to 30 places exactly three
  // pieces.
  composer->RandomRange = glm::vec2(10.0f, 10.0f);
  composer->RandomRangeNear = glm::vec2(10.0f, 10.0f);
  composer->MidColor = engine::Color(0.5f, 0.6f, 0.7f, 1.0f);
  composer->BarrierList = {block};
  composer->NearBarrierList = {block, blockW};
  composer->CreateBarrier();
  composer->CreateNearView();

  const std::vector<engine::GameObject*> platforms = Placed("Block", 0.0f);
  ASSERT_EQ(platforms.size(), 3u) << "x 10, 20 and 30: the last stands at the end";
  for (engine::GameObject* p : platforms) {
    EXPECT_EQ(TextureOf(*p), "StoneW");
    EXPECT_TRUE(p->GetComponentInChildren<SetMatrix>(true)) << "a platform casts the projected shadow";
    EXPECT_EQ(p->layer(), engine::LayerMask::NameToLayer("Ground"));
    EXPECT_NEAR(p->transform().position().y, 0.08f, 1e-4f);
    auto* renderer = p->GetComponentInChildren<engine::MeshRenderer>(true);
    EXPECT_EQ(renderer->materials()[0]->color(), composer->MidColor);
  }
  // Either template may be drawn for each piece of scenery, so only the sum of both is certain to
  // be three.
  std::vector<engine::GameObject*> scenery = Placed("Block", composer->NearBarrierOffset);
  const std::vector<engine::GameObject*> sceneryW = Placed("BlockW", composer->NearBarrierOffset);
  scenery.insert(scenery.end(), sceneryW.begin(), sceneryW.end());
  ASSERT_EQ(scenery.size(), 3u);
  for (engine::GameObject* s : scenery) {
    EXPECT_EQ(TextureOf(*s), "Stone") << "scenery shows the plain variant, whichever it came with";
    EXPECT_FALSE(s->GetComponentInChildren<SetMatrix>(true));
    // A frame passes before the colliders are looked for, so that a removal put off to the end of
    // the frame has taken effect.
    w.Step();
    EXPECT_TRUE(s->GetComponentsInChildren<engine::BoxCollider>(true).empty());
  }
}

TEST_F(PlacementTest, AWalkPlacesNothingOnAnEmptyStretchAndAtMostAHundredOnAnEndlessOne) {
  composer->BarrierList = {block};
  composer->RandomRange = glm::vec2(5.0f, 10.0f);
  // The first step is at least 5 and already passes the end at 0. As this walk leaves nothing
  // behind, the count below belongs to the second walk alone.
  composer->LevelRange = glm::vec2(0.0f, 0.0f);
  composer->CreateBarrier();
  EXPECT_TRUE(Placed("Block", 0.0f).empty());
  // Steps of at most 10 would need 1000 pieces or more to cover 10000, so the cap ends this walk.
  // A hundred such steps reach x 1000 at the furthest.
  composer->LevelRange = glm::vec2(0.0f, 10000.0f);
  composer->CreateBarrier();
  const std::vector<engine::GameObject*> placed = Placed("Block", 0.0f);
  EXPECT_EQ(placed.size(), 100u);
  for (engine::GameObject* p : placed) EXPECT_LE(p->transform().position().x, 1000.0f + 1e-3f);
}

}  // namespace
}  // namespace mission_test
