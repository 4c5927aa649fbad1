// The troop helicopter from the game's template over a level lane: it flies to its
// destination, drops its four soldiers one by one onto the lane, where they fight, then
// climbs away and is removed at its exit point.
#include <algorithm>

#include "enemies/aircraft/ArrivePoint.h"
#include "tests/enemies/aircraft/AircraftFixture.h"

namespace aircraft_test {
namespace {

using enemy_test::Down;
using enemy_test::State;

// The template's root at x 10, at the composer's depth 14.7: the helicopter flies 24 units
// to the left and the drop zone lies on the lane at x -14; the hero waits at x -22.
class TroopDropTest : public AircraftTest {
 protected:
  void SetUp() override {
    AircraftTest::SetUp();
    Teleport("Hero", {-22.0f, 0.0f, 0.0f});
    root = Place("TroopHelicopter", {10.0f, 0.0f, 14.7f});
    mover = MoverOf(root);
    w.Step();
  }
  int Seated() const {
    return static_cast<int>(std::count_if(mover->enemys.begin(), mover->enemys.end(),
                                          [](const engine::Ref<AIEnemy>& e) { return bool(e); }));
  }
  float FlyIn() {
    return StepUntil([&] { return mover->state == Mover::STATIC; }, 15.0f);
  }

  engine::GameObject* root = nullptr;
  HelicopterContral* mover = nullptr;
};

// One flight from start to end: the phases follow each other, and a test of each would fly
// the same twelve seconds again.
TEST_F(TroopDropTest, DropsItsSoldiersOneByOneOntoTheLaneThenClimbsAwayAndIsRemovedAtItsExit) {
  ASSERT_NE(mover, nullptr);
  ASSERT_EQ(Seated(), 4);
  std::vector<AIEnemy*> soldiers;
  for (const auto& e : mover->enemys) soldiers.push_back(e.get());
  for (AIEnemy* s : soldiers) {
    EXPECT_TRUE(s->isFlying);
    EXPECT_EQ(s->AppearGO, nullptr);
    EXPECT_FALSE(s->GetComponent<engine::Rigidbody>()->useGravity());
  }

  ASSERT_GT(FlyIn(), 0.0f);
  EXPECT_LT(mover->getDistance(), 0.2f);
  const glm::vec3 destination = mover->DestinationT->position();
  for (AIEnemy* s : soldiers) {
    EXPECT_EQ(s->GetComponent<PlayerContral>()->StateContral(), State::SAT);
    EXPECT_NEAR(glm::distance(s->transform().position(), s->transform().parent()->position()), 0.0f, 1e-4f);
  }

  // One soldier at a time, the first seat first, a quarter second and a frame apart.
  std::vector<float> leftAt;
  float t = 0.0f;
  while (Seated() > 0 && t < 5.0f) {
    const int before = Seated();
    w.Step();
    t += engine::Time::deltaTime();
    if (Seated() < before) {
      ASSERT_EQ(before - Seated(), 1);
      leftAt.push_back(t);
      AIEnemy* gone = soldiers[leftAt.size() - 1];
      EXPECT_EQ(gone->transform().parent(), nullptr);
      EXPECT_TRUE(gone->GetComponent<engine::Rigidbody>()->useGravity());
      EXPECT_EQ(gone->attackDistance, 10.0f);
    }
  }
  ASSERT_EQ(leftAt.size(), 4u);
  for (size_t i = 1; i < leftAt.size(); ++i) EXPECT_GE(leftAt[i] - leftAt[i - 1], 0.25f);

  // A quarter second after the last drop the drop timer finds nobody left: the climb
  // starts from a standstill.
  const int hp = HeroHp();
  const float climbAfter = StepUntil([&] { return mover->state != Mover::STATIC; }, 1.0f);
  EXPECT_NEAR(climbAfter, 0.25f, 0.04f);
  EXPECT_EQ(mover->state, Mover::ACC);
  EXPECT_LT(glm::length(mover->velocity()), 0.1f);

  // Removed, with its destination and drop zone, ten units above the destination, reached
  // from a standstill at 1 unit/s^2.
  const Removal removal = StepUntilRemoved(root, 10.0f);
  ASSERT_GT(removal.after, 0.0f);
  EXPECT_NEAR(removal.lastAt.y, destination.y + 10.0f, 0.2f);
  EXPECT_NEAR(removal.after, std::sqrt(2.0f * 10.0f), 0.2f);
  EXPECT_EQ(Any("Destination"), nullptr);
  EXPECT_EQ(Any("DropZone"), nullptr);

  // Meanwhile the soldiers jumped, landed, were pulled onto the lane and fight there.
  EXPECT_EQ(engine::FindObjectsOfType<AIEnemy>().size(), 4u);
  for (AIEnemy* s : soldiers) {
    const glm::vec3 at = s->transform().position();
    EXPECT_NEAR(at.y, 0.0f, 0.2f);
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
    EXPECT_EQ(s->currentQueueIdex, AIScript::QueueIdex::AIAction);
  }
  EXPECT_LT(HeroHp(), hp);
}

}  // namespace
}  // namespace aircraft_test
