// Worn shields give back part of the player's losses while armed; a carried shield takes
// hits until the first one after it fell below 0.
#include <gtest/gtest.h>

#include "soldier/shields/ProtectBall.h"
#include "soldier/shields/ProtectCloth.h"
#include "soldier/shields/ProtectProperty.h"
#include "soldier/skills/ProtectBallBuf.h"
#include "soldier/skills/ProtectClothBuf.h"
#include "tests/soldier/TrooperFixture.h"

namespace trooper_test {
namespace {

class ShieldsTest : public TrooperTest {
 protected:
  // A cloth skill with a whole give-back, its shield added and still unarmed.
  ProtectClothBuf* Cloth(int hp) {
    // A range of 1 to 1 fixes the returned share at the whole loss, so the results are exact.
    // Duration and cool-down are 0.1 s so that a test can arm the shield again after a short wait.
    // The single frame lets the skill start and add its shield.
    ProtectClothBuf* skill = hero.body->AddComponent<ProtectClothBuf>();
    skill->ProtectRange = {1.0f, 1.0f};
    skill->HP = hp;
    skill->nums = 5;
    skill->LastTime = 0.1f;
    skill->CordDownTime = 0.1f;
    w.Step(1);
    return skill;
  }
};

TEST_F(ShieldsTest, AnArmedShieldGivesEachLossBackAndPaysForIt) {
  ProtectClothBuf* skill = Cloth(100);
  ASSERT_TRUE(skill->protectCloth);
  // Before it is armed the shield holds -1, and a value below 0 gives nothing back.
  EXPECT_EQ(skill->protectCloth->CurrentHP, -1);
  ASSERT_TRUE(skill->Active());
  hero.property->LostHp(20);
  // The loss is returned in the frame's late pass, not inside the hit, so a frame has to run
  // first. The shield pays the same amount: 100 - 20 = 80.
  w.Step(1);
  EXPECT_EQ(hero.property->CurrentHP, 100);
  EXPECT_EQ(skill->protectCloth->CurrentHP, 80);

  // Healing is only noted.
  skill->protectCloth->ProHP = 60;
  hero.property->CurrentHP = 90;
  w.Step(1);
  EXPECT_EQ(hero.property->CurrentHP, 90);
  EXPECT_EQ(skill->protectCloth->ProHP, 90);
  EXPECT_EQ(skill->protectCloth->CurrentHP, 80);

  // The duration does not disarm it.
  w.StepSeconds(0.5f);
  hero.property->LostHp(10);
  w.Step(1);
  EXPECT_EQ(hero.property->CurrentHP, 90);
}

// An unarmed shield does not update the hit points it saw last. It still remembers 100 when it is
// armed at 70, so it returns 30 and pays 30.
TEST_F(ShieldsTest, ArmingLateGivesBackAShareOfWhatWasLostSinceTheShieldLastLooked) {
  ProtectClothBuf* skill = Cloth(100);
  hero.property->LostHp(30);
  w.Step(1);
  ASSERT_EQ(hero.property->CurrentHP, 70) << "an unarmed shield gave something back";
  ASSERT_TRUE(skill->Active());
  w.Step(1);
  EXPECT_EQ(hero.property->CurrentHP, 100) << "the loss before arming, given back on the first late pass";
  EXPECT_EQ(skill->protectCloth->CurrentHP, 70);

  // Used up below 0, then the player is hurt while it is unarmed; re-arming gives that back.
  hero.property->LostHp(60);
  w.Step(1);
  EXPECT_EQ(hero.property->CurrentHP, 100);
  EXPECT_EQ(skill->protectCloth->CurrentHP, 10);
  hero.property->LostHp(50);
  w.Step(1);
  // The last payment is made in full even when it exceeds what is left: 10 - 50 = -40, with the
  // player back at 100. The next loss of 20 then stays.
  EXPECT_EQ(skill->protectCloth->CurrentHP, -40);
  hero.property->LostHp(20);
  w.Step(1);
  EXPECT_EQ(hero.property->CurrentHP, 80) << "an unarmed shield gave something back";
  // The wait outlasts the cool-down of 0.1 s. Arming again refills the shield to 100, and the 20
  // lost meanwhile are returned, leaving 80.
  w.StepSeconds(0.2f);
  ASSERT_TRUE(skill->Active());
  w.Step(1);
  EXPECT_EQ(hero.property->CurrentHP, 100);
  EXPECT_EQ(skill->protectCloth->CurrentHP, 80);
}

// Unlike the cloth, whose strength comes from the skill's HP field, the ball is filled from the
// player's MaxHP, so 100 - 25 leaves 75.
TEST_F(ShieldsTest, TheBallIsArmedWithThePlayersFullHitPoints) {
  ProtectBallBuf* skill = hero.body->AddComponent<ProtectBallBuf>();
  skill->nums = 1;
  w.Step(1);
  ASSERT_TRUE(skill->protectBall);
  ASSERT_TRUE(skill->Active());
  EXPECT_EQ(skill->protectBall->CurrentHP, hero.property->MaxHP);
  hero.property->LostHp(25);
  w.Step(1);
  EXPECT_EQ(hero.property->CurrentHP, 100);
  EXPECT_EQ(skill->protectBall->CurrentHP, 75);
}

TEST_F(ShieldsTest, TheBallSitsOverThePlayerAndTurnsToTheSideOfEachHit) {
  EffectSystem* effects = Effects();
  // The energy effect is set before the skill starts, because the ball is made from it then.
  effects->Effect_Energy = engine::Resources::Load<engine::Prefab>("effects/Effects/Blood");
  ProtectBallBuf* skill = hero.body->AddComponent<ProtectBallBuf>();
  skill->nums = 1;
  w.Step(1);
  ASSERT_TRUE(skill->protectBall);
  ASSERT_TRUE(skill->protectBall->Ball);
  engine::Transform& ball = skill->protectBall->Ball->transform();
  EXPECT_EQ(ball.parent(), &hero.body->transform());
  ASSERT_TRUE(skill->Active());

  struct Case {
    float hitX;
    float yaw;
  };
  // A hit from +x turns the ball to 180 degrees and one from -x to 0. Testing both in a row also
  // shows that it turns back.
  for (const Case c : {Case{5.0f, 180.0f}, Case{-5.0f, 0.0f}}) {
    const glm::vec3 at = hero.body->transform().position();
    hero.property->LostHp(10, at + glm::vec3(c.hitX, 1.0f, 0.0f));
    w.Step(1);
    EXPECT_EQ(hero.property->CurrentHP, 100);
    // The ball is a child of the player and sits 1 unit above, so it is measured against the
    // player's position after the frame.
    EXPECT_NEAR(glm::distance(ball.position(), hero.body->transform().position() + glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    EXPECT_TRUE(skill->protectBall->Ball->activeSelf());
    EXPECT_NEAR(ball.eulerAngles().y, c.yaw, 1e-3f) << "hit at " << c.hitX;
  }
}

TEST_F(ShieldsTest, TheBallShowsOnEveryAbsorbedHitLongAfterItsFirstShowing) {
  Effects()->Effect_Energy = engine::Resources::Load<engine::Prefab>("effects/Effects/Flash");  // lives 0.5 s
  // The ball has to survive its own end: it is switched off instead of destroyed, so a later hit
  // can show the same object again. Three hits of 10 stay well within its strength.
  ProtectBallBuf* skill = hero.body->AddComponent<ProtectBallBuf>();
  skill->nums = 1;
  w.Step(1);
  ASSERT_TRUE(skill->Active());
  for (int hit = 0; hit < 3; ++hit) {
    w.StepSeconds(1.0f);  // longer than the ball's life: it has switched itself off
    ASSERT_TRUE(skill->protectBall->Ball) << "hit " << hit;
    EXPECT_FALSE(skill->protectBall->Ball->activeSelf()) << "hit " << hit;
    hero.property->LostHp(10, hero.body->transform().position() + glm::vec3(5, 1, 0));
    w.Step(1);
    EXPECT_EQ(hero.property->CurrentHP, 100) << "hit " << hit;
    ASSERT_TRUE(skill->protectBall->Ball) << "hit " << hit;
    EXPECT_TRUE(skill->protectBall->Ball->activeSelf()) << "hit " << hit;
  }
}

TEST_F(ShieldsTest, ACarriedShieldBreaksOnTheFirstHitAfterFallingBelowZero) {
  engine::GameObject* shield = w.Create("Shield");
  shield->transform().SetPosition({1.0f, 1.0f, 0.0f});
  engine::GameObject* flash = w.Create("Flash");
  flash->transform().SetParent(&shield->transform());
  // The flash starts switched off, so finding it active later can only come from the hit.
  flash->SetActive(false);
  auto* property = shield->AddComponent<ProtectProperty>();
  property->effect = engine::Ref<engine::GameObject>(flash);
  property->CurrentHP = 5;
  // The hit that takes the shield from 5 to -5 still counts as taken. The next one returns false,
  // subtracts nothing and switches the shield off.
  EXPECT_TRUE(property->LostHp(10, {3.0f, 1.0f, 0.0f}));
  EXPECT_EQ(property->CurrentHP, -5);
  EXPECT_TRUE(flash->activeSelf());
  EXPECT_FALSE(property->LostHp(10, {3.0f, 1.0f, 0.0f}));
  EXPECT_EQ(property->CurrentHP, -5);
  EXPECT_FALSE(shield->activeSelf());
  // activeSelf is the flash's own flag, which switching off the parent does not change, so the
  // break has to switch the flash off as well.
  EXPECT_FALSE(flash->activeSelf());
}

}  // namespace
}  // namespace trooper_test
