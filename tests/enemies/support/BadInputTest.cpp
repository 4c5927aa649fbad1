// Robots and stationary enemies set up wrong: a script the tables lack, a robot without a
// weapon, a turret and a rocket soldier without anyone to aim at. Each says what is wrong
// once and goes on without that part.
#include <cmath>

#include "enemies/support/AIRPG.h"
#include "enemies/support/PaotaContral.h"
#include "tests/enemies/robots/RobotFixture.h"

namespace enemy_test {
namespace {

class BadInputTest : public RobotTest {};

TEST_F(BadInputTest, ARobotWithAScriptTheTablesLackStandsIdle) {
  Load("RobotYard.scene.json");
  engine::Destroy(Any("Walker"));
  engine::LogCapture log;
  engine::GameObject* robot = Place("Enemy/Robot/Gunner", "Gunner", {8.0f, 0.0f, 0.0f});
  robot->GetComponent<AIInitial>()->AIName = "Robot_Nowhere";
  w.StepSeconds(2.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gunner: no AI script \"Robot_Nowhere\""));
  EXPECT_TRUE(robot->activeSelf());
  EXPECT_NEAR(X(robot), 8.0f, 0.01f);
  EXPECT_EQ(robot->GetComponent<RobotContral>()->CurrentState, State::IDLE);
}

// The walker's script has it walk in and fire: without a weapon it still walks and stands.
TEST_F(BadInputTest, ARobotWithoutAWeaponStillRunsItsScript) {
  Load("RobotYard.scene.json");
  engine::GameObject* walker = Any("Walker");
  walker->GetComponent<RobotContral>()->bulletEmitter = nullptr;
  Teleport("Hero", {19.0f, 0.0f, 0.0f});
  auto* ai = walker->GetComponent<AIRobot>();
  bool fired = false;
  for (int i = 0; i < 60 * 6; ++i) {
    w.Step();
    fired |= ai->currentObjectEvent && ai->currentObjectEvent->actionUp == Up::Fire;
  }
  EXPECT_TRUE(fired) << "a firing row ran";
  EXPECT_LT(X(walker), 29.0f);
  EXPECT_EQ(Count("Rocket(Clone)"), 0);
}

// No player at all when the scene starts: nothing to aim at, said once, nothing fired.
TEST_F(BadInputTest, ATurretAndARocketSoldierWithoutAPlayerHoldFire) {
  Load("SupportPost.scene.json");
  engine::Destroy(Any("Player"));
  GameMain::CurrentPlayer = nullptr;
  engine::GameObject* turret = Any("Turret");
  engine::GameObject* rocketeer = Any("Rocketeer");
  engine::LogCapture log;
  w.StepSeconds(4.0f);
  int turretLines = 0;
  int rocketLines = 0;
  for (const std::string& line : log.Texts(engine::LogLevel::Error)) {
    turretLines += line.find("the turret has no player") != std::string::npos;
    rocketLines += line.find("the rocket soldier has no player") != std::string::npos;
  }
  EXPECT_EQ(turretLines, 1);
  EXPECT_EQ(rocketLines, 1);
  auto* gun = turret->GetComponentInChildren<PaotaContral>()->bulletEmitter.get();
  EXPECT_EQ(gun->currentAmmo, gun->maxAmmo);
  EXPECT_EQ(Count("Rocket(Clone)"), 0);
  EXPECT_TRUE(std::isfinite(turret->transform().Find("Swivel")->localEulerAngles().z));
  EXPECT_TRUE(std::isfinite(rocketeer->transform().localEulerAngles().y));
}

}  // namespace
}  // namespace enemy_test
