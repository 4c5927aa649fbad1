// The boss encounter as the composer places it: asleep with its boss until the player reaches
// it, then the walls, the one-second warning, the boss walking in while the controls are
// masked for four seconds, and the level's end five seconds after the boss dies.
#include <gtest/gtest.h>

#include "enemies/boss/EnemyBossUnitHandle.h"
#include "enemies/boss/RobotBossProperty.h"
#include "enemies/encounters/MissionBossScript.h"
#include "tests/enemies/encounters/EncounterFixture.h"

namespace encounter_test {
namespace {

TEST_F(ArenaTest, TheBossWalksInBehindClosedWallsAndItsDeathEndsTheLevelAfterFiveSeconds) {
  Stage();
  composer->CreateBossPause(30.0f);
  w.Step();
  auto* encounter = On<MissionBossScript>("BossPause(Clone)");
  auto* boss = On<EnemyBossUnitHandle>("BOSS");
  ASSERT_TRUE(encounter && boss);
  EXPECT_FALSE(encounter->gameObject().activeSelf());
  EXPECT_FALSE(boss->gameObject().activeInHierarchy());
  EXPECT_FALSE(WallsOn(*encounter));
  EXPECT_FALSE(BannerUp("Warn2"));

  Reach(30.0f);
  EXPECT_TRUE(boss->gameObject().activeInHierarchy());
  EXPECT_TRUE(WallsOn(*encounter));
  EXPECT_TRUE(BannerUp("Warn2"));
  w.StepSeconds(1.1f);
  EXPECT_FALSE(BannerUp("Warn2")) << "the warning switches itself off after a second";
  w.StepSeconds(2.0f);
  EXPECT_TRUE(Any("Mask")->activeSelf()) << "the controls stay masked while the boss walks in";
  w.StepSeconds(1.2f);
  EXPECT_FALSE(Any("Mask")->activeSelf());
  EXPECT_EQ(boss->CurrentOrient(), EnemyBossUnitHandle::Orient::Left);
  EXPECT_NEAR(boss->transform().position().x, 38.0f, 1.0f) << "at its right-hand stand";
  EXPECT_TRUE(WallsOn(*encounter)) << "the walls stay closed for the fight";

  auto* body = boss->GetComponent<RobotBossProperty>();
  body->LostHp(body->CurrentHP + 1);
  w.Step(3);
  EXPECT_TRUE(DataCenter::State().GetLevelInfo()->pass);
  EXPECT_TRUE(levelEnd->isActive);
  EXPECT_FLOAT_EQ(levelEnd->LastTime, 5.0f);
}

// A wave fight that ends by waking the boss encounter behind it (a defence level's second
// fight) leaves the level to the boss.
TEST_F(ArenaTest, AWaveFightCanWakeTheBossEncounter) {
  Stage();
  composer->CreateBossPause(30.0f);
  w.Step();
  engine::GameObject* bossPause = Any("BossPause(Clone)");
  ASSERT_TRUE(bossPause);
  Any("PlayerEvent(Clone)")->transform().SetPosition(glm::vec3(500.0f, 0.0f, 0.0f));  // only the fight wakes it
  MissileMiddleScript* fight = Place(20.0f, {}, false, bossPause);
  ASSERT_TRUE(fight);
  w.Step();
  Reach(20.0f);
  w.Step();
  EXPECT_TRUE(bossPause->activeSelf());
  EXPECT_TRUE(WallsOn(*bossPause->GetComponent<MissionBossScript>()));
  EXPECT_FALSE(DataCenter::State().GetLevelInfo()->pass) << "not the level's end: the boss is";
  EXPECT_FALSE(levelEnd->isActive);
}

}  // namespace
}  // namespace encounter_test
