// Hit points of a soldier: damage by rate, the hurt reaction, the once-per-life death
// check, the stamina refill and the reload request of an empty magazine.
#include <gtest/gtest.h>

#include "tests/soldier/TrooperFixture.h"

namespace trooper_test {
namespace {

using PlayerPropertyTest = TrooperTest;

TEST_F(PlayerPropertyTest, DamageIsTheHitTimesTheRateTruncated) {
  w.Step(1);
  struct Case {
    int blood;
    float rate;
    int taken;
  };
  for (const Case c : {Case{10, 1.0f, 10}, Case{10, 1.0f - 0.9f, 1}, Case{5, 1.0f - 0.9f, 0}, Case{7, 0.5f, 3}}) {
    hero.property->CurrentHP = 100;
    hero.property->hitRate = c.rate;
    EXPECT_TRUE(hero.property->LostHp(c.blood));
    EXPECT_EQ(hero.property->CurrentHP, 100 - c.taken) << c.blood << " x " << c.rate;
  }
}

TEST_F(PlayerPropertyTest, TheKillingHitHurtsAndAHitAfterItFinishesAtOnce) {
  Trooper foe = Spawn("Foe", {6.0f, 0.0f, 0.0f});
  w.Step(2);
  foe.property->CurrentHP = 3;
  EXPECT_TRUE(foe.property->LostHp(10, {6.0f, 1.0f, 0.0f}));
  EXPECT_EQ(foe.property->CurrentHP, -7);
  EXPECT_EQ(foe.property->hitPoint, glm::vec3(6.0f, 1.0f, 0.0f));
  EXPECT_EQ(foe.contral->CurrentState, State::HURT_IDLE);
  // A second hit before the late pass runs the death check inside the hit.
  EXPECT_FALSE(foe.property->LostHp(10));
  EXPECT_EQ(foe.contral->CurrentState, State::DEAD4);
  EXPECT_FALSE(foe.property->DeadOnce);
  w.Step(1);
  EXPECT_EQ(foe.contral->CurrentState, State::DEAD4);
}

TEST_F(PlayerPropertyTest, ARevivedSoldierIsFinishedInTheHitAgain) {
  w.Step(2);
  hero.property->LostHp(200);
  EXPECT_FALSE(hero.property->LostHp(1));
  ASSERT_EQ(hero.contral->CurrentState, State::DEAD2);
  hero.property->Relive();
  EXPECT_TRUE(hero.property->DeadOnce);
  hero.property->LostHp(200);
  EXPECT_FALSE(hero.property->LostHp(1));
  EXPECT_EQ(hero.contral->CurrentState, State::DEAD2) << "the in-hit death check was not armed again";
}

TEST_F(PlayerPropertyTest, StaminaRefillsAt25PerSecondOneSecondAfterSpending) {
  w.Step(2);
  ASSERT_FLOAT_EQ(hero.contral->Vigour, 100.0f);
  hero.contral->Vigour = 50.0f;
  w.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(hero.contral->Vigour, 50.0f);
  w.StepSeconds(0.5);  // 1.4 s after spending: about 0.4 s of refill
  EXPECT_NEAR(hero.contral->Vigour, 60.0f, 1.0f);
  w.StepSeconds(3.0);
  EXPECT_FLOAT_EQ(hero.contral->Vigour, 100.0f);
}

TEST_F(PlayerPropertyTest, AnEmptyMagazineAsksForAReloadOnlyWhenTheSlotHasAnEmitter) {
  w.Step(2);
  hero.gun->currentAmmo = 0;
  hero.gun->lateFrame = 10.0f;  // hold the muzzle's own refill off
  hero.contral->SetFireOrient(Orient::FIRE_RIGHT);
  hero.property->LateUpdate();
  EXPECT_EQ(hero.contral->FireOrient(), Orient::RELOAD);
  EXPECT_FALSE(hero.property->Once);

  hero.contral->_fireOrient = Orient::FIRE_RIGHT;
  hero.property->emitters.clear();
  hero.property->LateUpdate();
  EXPECT_EQ(hero.contral->FireOrient(), Orient::FIRE_RIGHT);
  hero.property->emitters = {engine::Ref<BulletEmitter>()};
  hero.property->LateUpdate();
  EXPECT_EQ(hero.contral->FireOrient(), Orient::FIRE_RIGHT);
}

}  // namespace
}  // namespace trooper_test
