// What the soldier meets on Level01's stretch, in the composed scene: his own shots, and the
// crates and barrels that stand in his way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/weapons/BulletSystem.h"
#include "tests/levels/mission/MissionLevelFixture.h"

namespace mission_test {
namespace {

class MissionFight : public MissionLevelTest {
 protected:
  MissionFight() : MissionLevelTest(CoarseFrames()) {}

  // A shot of the player's gun from `from`, down and ahead as his gun leans at an enemy below.
  void ShootDownFrom(glm::vec3 from) {
    BulletSystem* shots = BulletSystem::Instance();
    ASSERT_NE(shots, nullptr);
    const glm::vec3 down = glm::normalize(glm::vec3(0.85f, -0.53f, 0.0f));
    shots->CreateBullet(from, down, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), "Bullet", 12, 12, 30.0f);
    w.Step(3);
  }
  static float GroundBelow(glm::vec3 at) {
    engine::RaycastHit hit;
    const int ground = engine::LayerMask::GetMask({"Ground"});
    return engine::Physics::Raycast(at + glm::vec3(0.0f, 20.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), hit, 40.0f, ground)
               ? hit.point.y
               : -100.0f;
  }
};

TEST_F(MissionFight, TheSoldiersOwnShotsPassThroughHimAndHitTheEnemy) {
  Compose(LevelMode::Survive);
  auto* soldier = player->GetComponent<PlayerProperty>();
  const int full = soldier->CurrentHP;
  // Standing, and crouching, where the move stick puts him on the layer the shots also hit.
  for (const char* layer : {"Player", "Robot"}) {
    player->SetLayer(engine::LayerMask::NameToLayer(layer));
    ShootDownFrom(player->transform().position() + glm::vec3(0.2f, 1.6f, 0.0f));
    EXPECT_EQ(soldier->CurrentHP, full) << "his own bullet hurt him on the layer " << layer;
  }
  player->SetLayer(engine::LayerMask::NameToLayer("Player"));

  // The same shot through an enemy's body.
  const glm::vec3 ahead = player->transform().position() + glm::vec3(3.0f, 0.0f, 0.0f);
  engine::GameObject* scout = engine::Instantiate(composer->EnemyList.at(0), ahead, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  ASSERT_NE(scout, nullptr);
  w.Step();
  auto* enemy = scout->GetComponent<PlayerProperty>();
  ASSERT_NE(enemy, nullptr);
  const int enemyHp = enemy->CurrentHP;
  ShootDownFrom(scout->transform().position() + glm::vec3(0.2f, 1.6f, 0.0f));
  EXPECT_LT(enemy->CurrentHP, enemyHp) << "the shot passes the enemy by";
}

// A soldier who jumps too late meets a platform's side in the air, pressed on by his run:
// he slides down to its foot rather than hanging there, and a held jump from the foot takes
// him up onto it.
TEST_F(MissionFight, APlatformMetInTheAirIsNotHungOnAndAJumpFromItsFootClimbsIt) {
  Compose(LevelMode::Survive);
  // The crate alone: the stretch's enemies are taken away.
  for (PlayerProperty* body : All<PlayerProperty>())
    if (&body->gameObject() != player) engine::DestroyImmediate(&body->gameObject());
  const float z = player->transform().position().z;
  std::vector<engine::GameObject*> platforms = PlacedFrom(composer->BarrierList, z);
  ASSERT_FALSE(platforms.empty());
  // The first platform far enough in to stand in front of, and where its left face is.
  std::sort(platforms.begin(), platforms.end(), [](engine::GameObject* a, engine::GameObject* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  auto first = std::find_if(platforms.begin(), platforms.end(),
                            [](engine::GameObject* p) { return p->transform().position().x > 8.0f; });
  ASSERT_NE(first, platforms.end());
  const glm::vec3 at = (*first)->transform().position();
  const float floor = GroundBelow(at - glm::vec3(4.0f, 0.0f, 0.0f));
  engine::RaycastHit face;
  ASSERT_TRUE(engine::Physics::Raycast(glm::vec3(at.x - 4.0f, floor + 0.3f, z), glm::vec3(1.0f, 0.0f, 0.0f), face, 8.0f,
                                       engine::LayerMask::GetMask({"Ground"})));
  const float top = GroundBelow(glm::vec3(face.point.x + 0.2f, floor, z));
  ASSERT_GT(top, floor + 0.5f) << "a platform to climb";

  // In the air against the face, half way up; his run presses him on.
  player->transform().SetPosition(glm::vec3(face.point.x - 0.45f, floor + (top - floor) * 0.5f, z));
  w.StepSeconds(1.0f);
  EXPECT_LT(player->transform().position().y, floor + 0.2f) << "he hangs on the platform's side";

  const glm::vec2 jump = ScreenPointOf("VUIControl/Jump");
  w.input().PointerDown(2, jump);
  w.Step(6);
  w.input().PointerUp(2, jump);
  w.StepSeconds(1.5f);
  EXPECT_GT(player->transform().position().x, face.point.x + 0.2f) << "the jump did not take him over the face";
  EXPECT_GT(player->transform().position().y, top - 0.2f) << "he stands on the platform";
}

}  // namespace
}  // namespace mission_test
