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

TEST_F(TroopDropTest, SoldiersSitUntilItStandsAtItsDestinationThenLeaveOneByOneAndFightOnTheLane) {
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

  // They jump, land near the drop zone, are pulled onto the lane and run their scripts.
  const int hp = HeroHp();
  w.StepSeconds(4.0f);
  for (AIEnemy* s : soldiers) {
    const glm::vec3 at = s->transform().position();
    EXPECT_NEAR(at.y, 0.0f, 0.2f);
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
    EXPECT_EQ(s->currentQueueIdex, AIScript::QueueIdex::AIAction);
  }
  EXPECT_LT(HeroHp(), hp);
}

TEST_F(TroopDropTest, AfterTheLastSoldierItClimbsFromAStandstillAndIsRemovedAtItsExitPoint) {
  ASSERT_GT(FlyIn(), 0.0f);
  const glm::vec3 destination = mover->DestinationT->position();
  ASSERT_GT(StepUntil([&] { return Seated() == 0; }, 5.0f), 0.0f);
  auto* ai = mover->GetComponent<AIHelicopter>();
  // A quarter second after the last drop the drop timer finds nobody left.
  const float climbAfter = StepUntil([&] { return mover->state != Mover::STATIC; }, 1.0f);
  EXPECT_NEAR(climbAfter, 0.25f, 0.04f);
  EXPECT_EQ(mover->state, Mover::ACC);
  EXPECT_LT(glm::length(mover->velocity()), 0.1f);
  EXPECT_EQ(ai->type, AIHelicopter::HelicopterType::LOAD);

  engine::Ref<engine::GameObject> rootRef(root);
  engine::Ref<engine::GameObject> body(&mover->gameObject());
  float highest = 0.0f;
  const float gone = StepUntil(
      [&] {
        if (body) highest = body->transform().position().y;
        return !rootRef;
      },
      10.0f);
  ASSERT_GT(gone, 0.0f);
  // Ten units above the destination, reached from a standstill at 1 unit/s^2.
  EXPECT_NEAR(highest, destination.y + 10.0f, 0.2f);
  EXPECT_NEAR(gone, std::sqrt(2.0f * 10.0f), 0.2f);
  EXPECT_EQ(Any("Destination"), nullptr);
  EXPECT_EQ(Any("DropZone"), nullptr);
  // The soldiers it dropped stay and fight.
  EXPECT_EQ(engine::FindObjectsOfType<AIEnemy>().size(), 4u);
}

}  // namespace
}  // namespace aircraft_test
