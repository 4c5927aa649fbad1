// The fly-through and the bomb run from the game's templates: each starts on its own,
// and each helicopter is removed once its run is over, wherever the level placed it.
#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/enemies/aircraft/AircraftFixture.h"

namespace aircraft_test {
namespace {

class AirStrikeTest : public AircraftTest {};

// The gunship's destination lies 60 units to the left of where it is placed.
struct PassCase {
  const char* what;
  float placedAtX;
  float removedNearX;  // where the helicopter is when it goes
};

TEST_F(AirStrikeTest, AFlyThroughStartsFromAStandstillAndIsRemovedPastItsExit) {
  const PassCase cases[] = {
      {"crossing x -20 on its way", 10.0f, -20.0f},
      {"stopping at its destination far down the level", 200.0f, 140.0f},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* root = Place("AttackHelicopter", {c.placedAtX, 0.0f, 14.7f});
    HelicopterContral* mover = MoverOf(root);
    w.Step(2);
    EXPECT_EQ(mover->state, Mover::ACC);
    EXPECT_LT(mover->velocity().x, 0.0f);
    EXPECT_GT(mover->velocity().x, -1.0f);

    const Removal removal = StepUntilRemoved(root, 30.0f);
    ASSERT_GT(removal.after, 0.0f);
    EXPECT_NEAR(removal.lastAt.x, c.removedNearX, 0.3f);
  }
}

// The bomber flies from depth 14.7 towards the camera 10 units above the lane; the hero
// stands on the lane at the origin.
TEST_F(AirStrikeTest, ABombRunReleasesItsBombsOneFallTimeBeforeTheLaneAndTheyComeDownOnIt) {
  engine::GameObject* root = Place("BomberHelicopter", {0.0f, 0.0f, 14.7f});
  HelicopterContral* mover = MoverOf(root);
  auto* ai = mover->GetComponent<AIHelicopter>();
  std::vector<engine::Ref<engine::GameObject>> bombs(mover->Missiles.begin(), mover->Missiles.end());
  engine::LogCapture log;
  w.Step();

  const float fall = std::sqrt(2.0f * (10.0f - GameMain::GroundHigh) / std::abs(engine::Physics::gravity().y));
  EXPECT_NEAR(ai->limitZ, 0.0f + fall * 6.0f, 1e-3f);
  EXPECT_EQ(mover->velocity(), glm::vec3(0.0f, 0.0f, -6.0f));
  // The fall time and the distance flown in it go to the log, each with its mark.
  int marked = 0;
  for (const std::string& line : log.Texts(engine::LogLevel::Info))
    if (line.ends_with("   oooooooooooooooo")) ++marked;
  EXPECT_EQ(marked, 2);

  // Hanging: lined up along the flight at z +1, 0, -1 under the helicopter.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(bombs[i]->transform().position().z - mover->transform().position().z, 1.0f - i, 1e-4f);
  const float released = StepUntil([&] { return !mover->Missiles[0]; }, 5.0f);
  ASSERT_GT(released, 0.0f);
  EXPECT_LT(mover->transform().position().z, ai->limitZ);
  EXPECT_GT(mover->transform().position().z, ai->limitZ - 6.0f * 0.05f);
  EXPECT_EQ(Played("Weap_aerobomb_launch"), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bombs[i]->transform().parent(), nullptr);
    EXPECT_NEAR(bombs[i]->GetComponent<engine::Rigidbody>()->velocity().x, (i - 1) * 3.0f, 0.2f);
  }
  // Nothing is left to throw: a second release is silent.
  mover->ThrowMissile();
  EXPECT_EQ(Played("Weap_aerobomb_launch"), 3);

  // They fall for one fall time, carried towards the camera, and burst on the lane.
  const int hp = HeroHp();
  std::vector<glm::vec3> lastSeen(3);
  StepUntil(
      [&] {
        bool any = false;
        for (int i = 0; i < 3; ++i)
          if (bombs[i]) {
            lastSeen[i] = bombs[i]->transform().position();
            any = true;
          }
        return !any;
      },
      4.0f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(bombs[i]);
    EXPECT_NEAR(lastSeen[i].z, 1.0f - i, 0.8f);  // on the ground, or on the hero standing there
  }
  EXPECT_LT(HeroHp(), hp);

  const Removal removal = StepUntilRemoved(root, 10.0f);
  ASSERT_GT(removal.after, 0.0f);
  EXPECT_NEAR(removal.lastAt.z, AIHelicopter::kBombRunExitZ, 0.15f);
}

}  // namespace
}  // namespace aircraft_test
