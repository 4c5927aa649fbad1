// Timed skills on the player: charges and cooldown, what each start changes and what its
// end restores, and the self-starting run boost.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "soldier/skills/AttackBuf.h"
#include "soldier/skills/DoubleBulletBuf.h"
#include "soldier/skills/GetHPBuf.h"
#include "soldier/skills/InfiniteBulletBuf.h"
#include "soldier/skills/MoveSpeedBuf.h"
#include "soldier/skills/ProtectBuf.h"
#include "soldier/skills/ShootSpeedBuf.h"
#include "soldier/skills/WeaponAttackBuf.h"
#include "tests/soldier/TrooperFixture.h"

namespace trooper_test {
namespace {

// Gives each test a hero whose gun has a full magazine of 30, the figure the ammunition checks
// below are worked out from.
class SkillsTest : public TrooperTest {
 protected:
  void SetUp() override {
    TrooperTest::SetUp();
    // A fatal failure here keeps the test body from running, so the tests can use the gun and the
    // emitter list without checking them again.
    ASSERT_NE(hero.gun, nullptr);
    ASSERT_FALSE(hero.property->emitters.empty());
    hero.gun->maxAmmo = 30;
    hero.gun->currentAmmo = 30;
  }
  // The fields are written right after the component is added and before any step, because a skill
  // that starts itself reads its charges during its first step.
  template <class T>
  T* AddSkill(int nums, float lastTime, float cooldown) {
    T* skill = hero.body->AddComponent<T>();
    skill->nums = nums;
    skill->LastTime = lastTime;
    skill->CordDownTime = cooldown;
    return skill;
  }
};

TEST_F(SkillsTest, AStartIsRefusedWithoutChargesOrDuringTheCooldownAndChangesNothing) {
  AttackBuf* skill = AddSkill<AttackBuf>(0, 4.0f, 4.0f);
  skill->AttackBounds = 2.0f;
  w.Step(1);
  EXPECT_FALSE(skill->Active());
  EXPECT_FALSE(skill->isActive);
  EXPECT_FLOAT_EQ(hero.gun->AttackBonus, 1.0f);

  skill->nums = 2;
  EffectSystem* effects = Effects();
  effects->BuffLevel1 = engine::Resources::Load<engine::Prefab>("effects/Effects/Blood");
  const size_t auras = EffectsUnder(hero.body->transform()).size();
  ASSERT_TRUE(skill->Active());
  EXPECT_EQ(EffectsUnder(hero.body->transform()).size(), auras + 1) << "one aura per start";
  // The bonus is 1 plus AttackBounds, here 1 + 2 = 3.
  EXPECT_FLOAT_EQ(hero.gun->AttackBonus, 3.0f);
  EXPECT_EQ(skill->nums, 1);
  // Put back by hand so that the refused start below would show if it still applied its bonus;
  // left at 3, the check could not tell the difference.
  hero.gun->AttackBonus = 1.0f;
  w.StepSeconds(1.0f);
  EXPECT_FALSE(skill->Active()) << "started again during the cooldown";
  EXPECT_EQ(skill->nums, 1);
  EXPECT_FLOAT_EQ(hero.gun->AttackBonus, 1.0f);

  // The tutorial's 4 s skill with a 4 s cooldown ends and can start again once both ran out.
  w.StepSeconds(3.1f);
  EXPECT_FALSE(skill->isActive);
  EXPECT_TRUE(skill->Active());
  EXPECT_EQ(skill->nums, 0);
}

TEST_F(SkillsTest, DoubleMagazineWhileRunningKeepsWhatIsLeftUpToTheSizeAtTheEnd) {
  struct Case {
    int left;
    int after;
  };
  // The end keeps the smaller of the rounds left and the normal size: 45 is cut to 30, while 20
  // stays 20 and is not topped up.
  for (const Case c : {Case{45, 30}, Case{20, 20}}) {
    DoubleBulletBuf* skill = AddSkill<DoubleBulletBuf>(1, 0.5f, 0.5f);
    w.Step(1);
    ASSERT_TRUE(skill->Active());
    EXPECT_EQ(hero.gun->currentAmmo, 60);
    EXPECT_EQ(hero.gun->maxAmmo, 60);
    hero.gun->currentAmmo = c.left;
    w.StepSeconds(0.6f);
    EXPECT_FALSE(skill->isActive);
    EXPECT_EQ(hero.gun->currentAmmo, c.after) << c.left << " left";
    EXPECT_EQ(hero.gun->maxAmmo, 30);
    // The next case adds its own skill to the same body, so the finished one is removed first and
    // the gun is refilled.
    engine::DestroyImmediate(skill);
    hero.gun->currentAmmo = 30;
  }
}

TEST_F(SkillsTest, RestartingTheDoubleMagazineWhileItRunsDoesNotDoubleItAgain) {
  // A cooldown of 0.1 s within a run of 2 s allows a second start after 0.5 s, while the first is
  // still running.
  DoubleBulletBuf* skill = AddSkill<DoubleBulletBuf>(2, 2.0f, 0.1f);
  w.Step(1);
  ASSERT_TRUE(skill->Active());
  hero.gun->currentAmmo = 10;
  w.StepSeconds(0.5f);
  ASSERT_TRUE(skill->isActive);
  ASSERT_TRUE(skill->Active());
  // The restart refills to 60, twice the normal 30. Doubling the current size again would give
  // 120, and the end would then have the wrong size to go back to.
  EXPECT_EQ(hero.gun->currentAmmo, 60);
  EXPECT_EQ(hero.gun->maxAmmo, 60);
  w.StepSeconds(2.5f);
  EXPECT_FALSE(skill->isActive);
  EXPECT_EQ(hero.gun->maxAmmo, 30);
  EXPECT_EQ(hero.gun->currentAmmo, 30);
}

TEST_F(SkillsTest, AZeroFactorLeavesTheMagazineAloneAndLogsAnError) {
  engine::LogCapture log;
  DoubleBulletBuf* skill = AddSkill<DoubleBulletBuf>(1, 0.2f, 0.2f);
  skill->Bouns = 0;
  w.Step(1);
  // The start is still accepted and only the change to the magazine is left out, so the end has to
  // leave the 30 rounds alone as well.
  ASSERT_TRUE(skill->Active());
  EXPECT_EQ(hero.gun->currentAmmo, 30);
  EXPECT_EQ(hero.gun->maxAmmo, 30);
  w.StepSeconds(0.3f);
  EXPECT_EQ(hero.gun->maxAmmo, 30);
  EXPECT_EQ(hero.gun->currentAmmo, 30);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bouns"));
}

TEST_F(SkillsTest, TheRunBoostStartsItselfWhenItHasACharge) {
  engine::LogCapture log;
  MoveSpeedBuf* skill = AddSkill<MoveSpeedBuf>(1, 0.5f, 1.0f);
  skill->MoveSpeedRate = 1.5f;
  w.Step(1);
  // No call to Active() comes before this: the first step alone started the skill and used its
  // charge.
  EXPECT_TRUE(skill->isActive);
  EXPECT_EQ(skill->nums, 0);
  EXPECT_FLOAT_EQ(hero.contral->MoveSpeedRate(), 1.5f);
  EXPECT_EQ(log.Count("Active"), 1);
  w.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(hero.contral->MoveSpeedRate(), 1.0f);
  EXPECT_EQ(log.Count("Deactive"), 1);
  engine::DestroyImmediate(skill);

  MoveSpeedBuf* spent = AddSkill<MoveSpeedBuf>(0, 0.5f, 1.0f);
  spent->MoveSpeedRate = 1.5f;
  w.Step(1);
  EXPECT_FALSE(spent->isActive);
  EXPECT_FLOAT_EQ(hero.contral->MoveSpeedRate(), 1.0f);
}

// Each skill's start and end, run through the countdown; the end restores fixed values,
// whatever the run changed in between.
TEST_F(SkillsTest, EachSkillAppliesItsChangeAtTheStartAndRestoresFixedValuesAtTheEnd) {
  // One row per skill: add creates it, atStart checks the change, meanwhile disturbs the value
  // during the run, and atEnd checks what is left after the countdown.
  struct Case {
    const char* name;
    std::function<BufBase*()> add;
    std::function<void()> atStart;
    std::function<void()> meanwhile;
    std::function<void()> atEnd;
  };
  BulletEmitter& gun = *hero.gun;
  PlayerProperty& hp = *hero.property;
  // Setting the bonus to 4 during the run tells the two ways of ending apart: writing the fixed
  // value gives 1, while taking the 0.5 off again would give 3.5. The healing skill is the
  // exception, since its end leaves hit points alone and the 70 set during the run stays.
  const Case cases[] = {
      {"WeaponAttackBuf",
       [&] {
         auto* s = hero.body->AddComponent<WeaponAttackBuf>();
         s->AttackBounds = 0.5f;
         return s;
       },
       [&] { EXPECT_FLOAT_EQ(gun.AttackBonus, 1.5f); }, [&] { gun.AttackBonus = 4.0f; },
       [&] { EXPECT_FLOAT_EQ(gun.AttackBonus, 1.0f); }},
      {"InfiniteBulletBuf", [&] { return hero.body->AddComponent<InfiniteBulletBuf>(); },
       [&] { EXPECT_EQ(gun.currentAmmo, 65535); }, [&] { gun.currentAmmo = 5; },
       [&] { EXPECT_EQ(gun.currentAmmo, 30); }},
      {"GetHPBuf", [&] { return hero.body->AddComponent<GetHPBuf>(); }, [&] { EXPECT_EQ(hp.CurrentHP, hp.MaxHP); },
       [&] { hp.CurrentHP = 70; }, [&] { EXPECT_EQ(hp.CurrentHP, 70); }},
      {"ProtectBuf", [&] { return hero.body->AddComponent<ProtectBuf>(); },
       [&] { EXPECT_NEAR(hp.hitRate, 0.1f, 1e-6f); }, [] {}, [&] { EXPECT_FLOAT_EQ(hp.hitRate, 1.0f); }},
      {"ShootSpeedBuf",
       [&] {
         auto* s = hero.body->AddComponent<ShootSpeedBuf>();
         s->frequencyRate = 2.0f;
         s->bulletSpeedRate = 3.0f;
         return s;
       },
       [&] {
         EXPECT_FLOAT_EQ(gun.frequencyRate, 2.0f);
         EXPECT_FLOAT_EQ(gun.BulletSpeedRate, 3.0f);
       },
       [] {},
       [&] {
         EXPECT_FLOAT_EQ(gun.frequencyRate, 1.0f);
         EXPECT_FLOAT_EQ(gun.BulletSpeedRate, 1.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Below the maximum, so that the healing skill has something to restore.
    hp.CurrentHP = 40;
    BufBase* skill = c.add();
    skill->nums = 1;
    skill->LastTime = 0.2f;
    skill->CordDownTime = 0.2f;
    w.Step(1);
    ASSERT_TRUE(skill->Active());
    c.atStart();
    c.meanwhile();
    w.StepSeconds(0.3f);
    EXPECT_FALSE(skill->isActive);
    c.atEnd();
    engine::DestroyImmediate(skill);
    hp.CurrentHP = hp.MaxHP;
  }
}

// The level may put another gun into a weapon slot after the skills' first frame: every
// muzzle skill changes the gun the player holds then, and leaves the one taken out alone.
TEST_F(SkillsTest, SkillsChangeTheGunsThePlayerHoldsNowNotThoseOfTheirFirstFrame) {
  auto* attack = AddSkill<AttackBuf>(1, 0.5f, 0.5f);
  auto* weaponAttack = AddSkill<WeaponAttackBuf>(1, 0.5f, 0.5f);
  auto* infinite = AddSkill<InfiniteBulletBuf>(1, 0.5f, 0.5f);
  auto* speed = AddSkill<ShootSpeedBuf>(1, 0.5f, 0.5f);
  auto* magazine = AddSkill<DoubleBulletBuf>(1, 0.5f, 0.5f);
  attack->AttackBounds = 2.0f;
  speed->frequencyRate = 2.0f;
  // This step gives the skills their first frame while the old gun is still in the slot; without
  // it, a skill that kept hold of that gun would go unnoticed.
  w.Step(1);

  engine::GameObject* model = w.Create("OtherGun");
  model->transform().SetParent(&hero.body->transform());
  BulletEmitter* other = model->AddComponent<BulletEmitter>();
  other->maxAmmo = 12;
  other->currentAmmo = 12;
  BulletEmitter* old = hero.gun;
  ASSERT_EQ(hero.property->emitters[0].get(), old);
  hero.property->emitters[0] = other;

  // The order matters. The two attack skills write the same bonus, so the later one decides: 2,
  // not the 1 + 2 = 3 of the first. The infinite skill is left for last because the magazine skill
  // also writes currentAmmo and would replace its 65535.
  for (BufBase* skill : std::initializer_list<BufBase*>{magazine, attack, weaponAttack, speed})
    ASSERT_TRUE(skill->Active());
  EXPECT_EQ(other->maxAmmo, 24);
  EXPECT_FLOAT_EQ(other->AttackBonus, 2.0f);  // the weapon boost, started last of the two
  EXPECT_FLOAT_EQ(other->frequencyRate, 2.0f);
  ASSERT_TRUE(infinite->Active());
  EXPECT_EQ(other->currentAmmo, 65535);
  EXPECT_EQ(old->maxAmmo, 30);
  EXPECT_EQ(old->currentAmmo, 30);
  EXPECT_FLOAT_EQ(old->AttackBonus, 1.0f);
  EXPECT_FLOAT_EQ(old->frequencyRate, 1.0f);

  // Past the 0.5 s run, so all five skills have ended. currentAmmo is not compared, as two of them
  // write it at their end.
  w.StepSeconds(0.6f);
  EXPECT_EQ(other->maxAmmo, 12);
  EXPECT_FLOAT_EQ(other->AttackBonus, 1.0f);
  EXPECT_FLOAT_EQ(other->frequencyRate, 1.0f);
}

}  // namespace
}  // namespace trooper_test
