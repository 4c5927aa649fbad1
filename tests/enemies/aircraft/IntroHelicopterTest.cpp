// The intro helicopter of the endless run from the game's template: it carries the player
// in its seat, throws him out with its own speed, flies on out of the run, and takes him
// on again when the run's menu puts it back.
#include "enemies/aircraft/NewHelicopterContral.h"
#include "tests/enemies/aircraft/AircraftFixture.h"

namespace aircraft_test {
namespace {

using enemy_test::Orient;
using enemy_test::State;
using Intro = NewHelicopterContral::STATE_CONTRAL;

class IntroHelicopterTest : public AircraftTest {
 protected:
  void SetUp() override {
    AircraftTest::SetUp();
    helicopter = Place("IntroHelicopter", kStart)->GetComponent<NewHelicopterContral>();
    player = hero->GetComponent<PlayerContral>();
    w.Step(3);
  }
  glm::vec3 Seat() const { return helicopter->PlayerPoint->position(); }
  bool ModelShown() const { return helicopter->transform().Find("Model")->gameObject().activeSelf(); }

  static constexpr glm::vec3 kStart{-10.0f, 7.0f, 0.0f};
  NewHelicopterContral* helicopter = nullptr;
  PlayerContral* player = nullptr;
};

TEST_F(IntroHelicopterTest, ItCarriesThePlayerSittingInItsSeatFacingRight) {
  ASSERT_EQ(helicopter->playerContral.get(), player);
  EXPECT_EQ(helicopter->state, Intro::LOAD);
  const float x = helicopter->transform().position().x;
  w.StepSeconds(1.0f);
  EXPECT_NEAR(helicopter->transform().position().x - x, 6.0f, 0.15f);
  EXPECT_NEAR(glm::distance(hero->transform().position(), Seat()), 0.0f, 1e-4f);
  EXPECT_EQ(player->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(player->StateContral(), State::SAT);
  EXPECT_EQ(player->CurrentState, State::SAT);
  EXPECT_EQ(player->PlayerOrient(), Orient::RIGHT);
}

TEST_F(IntroHelicopterTest, ThrowPlayerLetsHimFallWithItsSpeedAndItFliesOnOutOfTheRunUntilTheMenuPutsItBack) {
  EXPECT_FALSE(helicopter->ThrowPlayer());
  EXPECT_EQ(player->velocity(), glm::vec3(6.0f, 2.0f, 0.0f));
  EXPECT_EQ(helicopter->playerFallVelocity, glm::vec3(6.0f, 2.0f, 0.0f));
  EXPECT_EQ(player->StateContral(), State::SATJUMP);
  EXPECT_EQ(helicopter->state, Intro::MOVE);

  // He drops out of the seat and lands.
  w.Step();
  EXPECT_EQ(player->CurrentState, State::SATJUMP);
  w.StepSeconds(2.0f);
  EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.1f);
  EXPECT_NEAR(player->velocity().y, 0.0f, 0.1f);

  // Flying on without him, it parks out of sight once it has left the run behind.
  const float parked = StepUntil([&] { return helicopter->state == Intro::STATIC; }, 20.0f);
  ASSERT_GT(parked, 0.0f);
  EXPECT_GT(std::abs(helicopter->transform().position().x - hero->transform().position().x),
            NewHelicopterContral::kParkDistance);
  EXPECT_EQ(helicopter->velocity(), glm::vec3(0.0f));
  EXPECT_FALSE(ModelShown());
  const glm::vec3 parkedAt = helicopter->transform().position();
  w.StepSeconds(1.0f);
  EXPECT_EQ(helicopter->transform().position(), parkedAt);

  // The run's menu puts it back where it started, in LOAD.
  helicopter->transform().SetPosition(kStart);
  helicopter->state = Intro::LOAD;
  w.Step(2);
  EXPECT_TRUE(ModelShown());
  EXPECT_NEAR(glm::distance(hero->transform().position(), Seat()), 0.0f, 1e-4f);
  EXPECT_EQ(player->StateContral(), State::SAT);
}

}  // namespace
}  // namespace aircraft_test
