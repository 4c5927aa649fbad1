// Setting out: a troop helicopter whose template data is short of something, and a flying
// enemy whose AI waits for the end of its entry flight.
#include <functional>

#include "enemies/aircraft/AirCraftAction.h"
#include "tests/enemies/aircraft/AircraftFixture.h"

namespace aircraft_test {
namespace {

class AircraftSetUpTest : public AircraftTest {};

struct FaultCase {
  const char* what;
  std::function<void(HelicopterContral&)> spoil;
  const char* error;  // a fragment of the one error logged
  int seated;
  bool sets_out;
};

TEST_F(AircraftSetUpTest, ATroopHelicopterShortOfItsDataSaysWhatAndSeatsWhomItCan) {
  const FaultCase cases[] = {
      {"no troop template", [](HelicopterContral& h) { h.enemyPrefab = nullptr; }, "no troop template", 0, true},
      {"more soldiers than seats", [](HelicopterContral& h) { h.EnemyNumber = 6; }, "6 soldiers for 4 seats", 4, true},
      {"a seat missing", [](HelicopterContral& h) { h.Sats[2] = nullptr; }, "seat 2 is missing", 3, true},
      {"no destination", [](HelicopterContral& h) { h.DestinationT = nullptr; }, "no destination marker", 0, false},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    HelicopterContral* mover = MoverOf(Place("TroopHelicopter", {10.0f, 0.0f, 14.7f}));
    c.spoil(*mover);
    w.Step();
    const auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    int seated = 0;
    for (const auto& e : mover->enemys) seated += e ? 1 : 0;
    EXPECT_EQ(seated, c.seated);
    EXPECT_EQ(mover->state == Mover::MOVE, c.sets_out);
    engine::Destroy(&mover->transform().root().gameObject());
    w.Step();
  }
}

// A flyer at (0, 10, 0) that appears at (4, 2, 0) after a 2 s flight; its AI set-up is
// switched off in its template, as a flying enemy's must be.
TEST_F(AircraftSetUpTest, AFlyingEnemyFliesToWhereItAppearsBeforeItsAIStarts) {
  engine::GameObject* flyer = w.Create("Flyer");
  flyer->transform().SetPosition({0.0f, 10.0f, 0.0f});
  auto* body = flyer->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  auto* ai = flyer->AddComponent<AIScript>();
  auto* setUp = flyer->AddComponent<AIInitial>();
  setUp->AIName = "Scout_Rush";
  setUp->SetEnabled(false);
  auto* entry = flyer->AddComponent<AirCraftAction>();
  entry->AppearPosition = {4.0f, 2.0f, 0.0f};

  const float flying = StepUntil([&] { return body->velocity() != glm::vec3(0.0f); }, 1.0f);
  EXPECT_NEAR(flying, 0.1f, 0.02f);
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().y, -4.0f, 1e-4f);

  const float stopped = StepUntil([&] { return body->velocity() == glm::vec3(0.0f); }, 3.0f);
  // The step list fires a step a frame or two after its delay has run out.
  EXPECT_NEAR(stopped, 2.0f, 0.04f);
  EXPECT_NEAR(glm::distance(flyer->transform().position(), entry->AppearPosition), 0.0f, 0.2f);
  EXPECT_FALSE(setUp->enabled());
  EXPECT_TRUE(ai->Queue(AIScript::QueueIdex::AIAction).Empty());

  w.Step();
  EXPECT_TRUE(setUp->enabled());
  w.Step();
  EXPECT_EQ(ai->AIName, "Scout_Rush");
  w.StepSeconds(1.0f);
  EXPECT_TRUE(setUp->enabled());
}

}  // namespace
}  // namespace aircraft_test
