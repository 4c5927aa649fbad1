// The soldier's contact volumes and the aim assist, driven by the contacts they receive.
#include <gtest/gtest.h>

#include "soldier/camera/CameraContral.h"
#include "soldier/volumes/AutoAim.h"
#include "soldier/volumes/DemageCollider.h"
#include "soldier/volumes/FallTodead.h"
#include "soldier/volumes/KickCollider.h"
#include "soldier/volumes/PlayerEvent.h"
#include "soldier/volumes/PlayerSupply.h"
#include "tests/soldier/TrooperFixture.h"

namespace trooper_test {
namespace {

// Adds a foe on the enemy layer to the hero's scene. The tests mostly call the contact handlers
// themselves with a chosen collider, so the outcome does not hang on two shapes really
// overlapping.
class ContactVolumesTest : public TrooperTest {
 protected:
  void SetUp() override {
    TrooperTest::SetUp();
    foe = Spawn("Foe", {6.0f, 0.0f, 0.0f});
    foe.body->SetLayer(engine::LayerMask::NameToLayer("Enemybody"));
    w.Step(2);
  }
  engine::Collider& Body(const Trooper& t) { return *t.body->GetComponent<engine::Collider>(); }
  // A collider that belongs to no soldier, placed away from the others, for contacts that should
  // find nobody to hurt or kick.
  engine::Collider& Crate(const std::string& name) {
    engine::GameObject* go = w.Create(name);
    go->transform().SetPosition({20.0f, 5.0f, 0.0f});
    return *go->AddComponent<engine::BoxCollider>();
  }
  Trooper foe;
};

TEST_F(ContactVolumesTest, AKickIsLiveForFiveFramesAndKnocksBackEverySoldierItTouches) {
  engine::Transform* kickChild = hero.body->transform().Find("KickCollider");
  ASSERT_TRUE(kickChild);
  auto* kick = kickChild->GetComponent<KickCollider>();
  ASSERT_TRUE(kick);
  hero.contral->Kick();
  EXPECT_EQ(kick->KickFrame, 5);
  int live = 0;
  // The bound of 20 turns a kick that never switches off into a failed count instead of an endless
  // loop.
  while (kickChild->gameObject().activeSelf() && live < 20) {
    w.Step(1);
    ++live;
  }
  EXPECT_EQ(live, 5);

  Trooper other = Spawn("Other", {9.0f, 0.0f, 0.0f});
  w.Step(2);
  engine::LogCapture log;
  kick->Kick(Body(foe));
  kick->Kick(Body(other));
  EXPECT_EQ(foe.contral->CurrentState, State::RECEDE);
  EXPECT_EQ(other.contral->CurrentState, State::RECEDE);
  // Each soldier touched writes two lines, so two soldiers make four.
  EXPECT_EQ(log.Count("Kick"), 4);
  log.Clear();
  kick->Kick(Crate("Crate"));  // no soldier: only the first line
  EXPECT_EQ(log.Count("Kick"), 1);
  // The contact with the crate also clears the soldier remembered from the kick before, so no
  // stale target remains.
  EXPECT_FALSE(kick->playerContral);
}

TEST_F(ContactVolumesTest, APickUpIsArmedAfterItsDelayAndOnlyThePlayerTakesIt) {
  Effects();
  engine::GameObject* pack = w.Create("HealthPack");
  auto* supply = pack->AddComponent<PlayerSupply>();
  supply->num = 10;
  w.Step(30);
  // Thirty frames add up to half a second, which shows that the pick-up counts its own age in
  // seconds.
  EXPECT_NEAR(supply->m_time, 0.5f, 1e-3f);
  auto& record = DataCenter::State().m_missionTempData;
  // Five points below the maximum, so a pack of 10 would lead to 105 without the cap.
  hero.property->CurrentHP = 95;

  supply->m_time = 0.9f;
  supply->OnTriggerEnter(Body(hero));
  EXPECT_EQ(hero.property->CurrentHP, 95);
  EXPECT_TRUE(pack->activeSelf());

  // The delay ends at exactly 1.0. From here on a refusal is due to who touches the pack and no
  // longer to its age.
  supply->m_time = 1.0f;
  foe.property->CurrentHP = 50;
  supply->OnTriggerEnter(Body(foe));  // an enemy walking over it takes nothing
  EXPECT_EQ(foe.property->CurrentHP, 50);
  EXPECT_TRUE(EffectsUnder(hero.body->transform()).empty());
  EXPECT_EQ(record.healthPack, 0);
  EXPECT_TRUE(pack->activeSelf());

  supply->OnTriggerEnter(Body(hero));
  EXPECT_EQ(hero.property->CurrentHP, 100);  // capped at the maximum
  EXPECT_EQ(record.healthPack, 1);
  EXPECT_FALSE(pack->activeSelf());
  EXPECT_EQ(EffectsUnder(hero.body->transform()).size(), 1u);  // the sparkle at the player
}

TEST_F(ContactVolumesTest, MoneyAndExperiencePickUpsCreditTheRunRecord) {
  Effects();
  auto& record = DataCenter::State().m_missionTempData;
  // The totals are compared with what the record held before, so the test does not rely on them
  // starting at zero.
  const int money = record.Money, exp = record.Exp;
  for (auto type : {PlayerSupply::TYPE::MONEY, PlayerSupply::TYPE::EXP}) {
    auto* supply = w.Create("Pack")->AddComponent<PlayerSupply>();
    supply->type = type;
    supply->num = 7;
    // Well past the delay of one second, so the pick-up is armed without any frames being run.
    supply->m_time = 2.0f;
    supply->OnTriggerEnter(Body(hero));
  }
  EXPECT_EQ(record.Money, money + 7);
  EXPECT_EQ(record.moneyPack, 1);
  EXPECT_EQ(record.Exp, exp + 7);
  EXPECT_EQ(EffectsUnder(hero.body->transform()).size(), 2u);
}

TEST_F(ContactVolumesTest, AKillZoneKillsAndFreezesTheCameraOnlyForThePlayer) {
  engine::GameObject* cam = w.Create("Camera");
  GameMain::cameraContral = cam->AddComponent<CameraContral>();
  auto* zone = w.Create("Gap")->AddComponent<FallTodead>();
  zone->OnTriggerEnter(Body(foe));
  EXPECT_TRUE(foe.property->IsDead());
  EXPECT_FALSE(GameMain::cameraContral->IsFroze);
  zone->OnTriggerEnter(Body(hero));
  // The zone takes 10000 points in one hit instead of setting the value to zero, so the result is
  // far below it.
  EXPECT_EQ(hero.property->CurrentHP, 100 - 10000);
  EXPECT_TRUE(GameMain::cameraContral->IsFroze);
  // The contact only lowers the hit points; the death state is checked after the next frame, and
  // it differs between the player and an enemy.
  w.Step(1);
  EXPECT_EQ(hero.contral->CurrentState, State::DEAD2);
  EXPECT_EQ(foe.contral->CurrentState, State::DEAD4);
  // The pointer is static and the camera belongs to this test's world, so it must not be left set
  // for the next test.
  GameMain::cameraContral = nullptr;
}

TEST_F(ContactVolumesTest, ASolidKillZoneReportsEveryHurtableContact) {
  engine::GameObject* pit = w.Create("Pit");
  // The parent is there because the report names it too, next to the zone and the object that was
  // hit.
  pit->transform().SetParent(&w.Create("Stage")->transform());
  auto* zone = pit->AddComponent<FallTodead>();
  engine::LogCapture log;
  engine::Collision hit;
  hit.gameObject = foe.body;
  zone->OnCollisionEnter(hit);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dead! Pit"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sceneling Foe"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Stage"));
  EXPECT_TRUE(foe.property->IsDead());
  log.Clear();
  // The crate has no hit points to take, and such a contact must not write a single error line.
  hit.gameObject = &Crate("Crate").gameObject();
  zone->OnCollisionEnter(hit);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(ContactVolumesTest, ADamageVolumeSwitchesOffUnlessItKilledAndNeverEntersTheShotPool) {
  auto* factory = BulletSystem::Instance();
  ASSERT_TRUE(factory);
  // The count is taken before any contact. A volume handed back to the factory like a spent bullet
  // would raise it.
  const int pooled = factory->PooledCount();
  engine::GameObject* blade = w.Create("Blade");
  // The blade hangs under the foe, which makes the foe its owner: m_Property must refer to his hit
  // points after the first frame.
  blade->transform().SetParent(&foe.body->transform());
  // A child object, to show that switching off reaches below the blade itself.
  w.Create("Edge")->transform().SetParent(&blade->transform());
  auto* damage = blade->AddComponent<DemageCollider>();
  damage->hurtHP = 4;
  Effects();
  auto* bladeBody = blade->AddComponent<engine::Rigidbody>();
  bladeBody->SetIsKinematic(true);
  w.Step(1);
  ASSERT_EQ(damage->m_Property.get(), foe.property);
  engine::GameObject& edge = blade->transform().GetChild(0)->gameObject();

  damage->OnTriggerEnter(Body(hero));  // a survivor
  EXPECT_EQ(hero.property->CurrentHP, 96);
  EXPECT_TRUE(engine::GameObject::Find("Blood(Clone)"));  // a spurt where the blade hit
  EXPECT_FALSE(blade->activeSelf());
  EXPECT_FALSE(edge.activeSelf());

  blade->SetActive(true);
  damage->OnTriggerEnter(Crate("Crate"));  // nothing to hurt
  EXPECT_FALSE(blade->activeSelf());

  blade->SetActive(true);
  // The damage is 4, so 3 points are too few to survive the hit: 3 - 4 = -1.
  hero.property->CurrentHP = 3;
  damage->OnTriggerEnter(Body(hero));  // a kill: the volume stays on
  EXPECT_TRUE(hero.property->IsDead());
  EXPECT_TRUE(blade->activeSelf());
  EXPECT_EQ(factory->PooledCount(), pooled);

  // An owner that is dead hurts nobody and leaves the volume as it is.
  hero.property->CurrentHP = 50;
  // Zero already counts as dead, so the owner needs no negative value here.
  foe.property->CurrentHP = 0;
  damage->OnTriggerEnter(Body(hero));
  EXPECT_EQ(hero.property->CurrentHP, 50);
  EXPECT_TRUE(blade->activeSelf());
  EXPECT_EQ(factory->PooledCount(), pooled);
}

TEST_F(ContactVolumesTest, ASceneTriggerSwitchesItsObjectOnOnce) {
  engine::GameObject* ambush = w.Create("Ambush");
  w.Create("Squad")->transform().SetParent(&ambush->transform());
  // The child is switched off on its own, so activating only the parent would leave it inactive.
  // The check below therefore shows that the trigger switches on the children too.
  ambush->transform().GetChild(0)->gameObject().SetActive(false);
  ambush->SetActive(false);
  engine::GameObject* trigger = w.Create("Trigger");
  auto* event = trigger->AddComponent<PlayerEvent>();
  event->m_object = ambush;
  // A Ref reads as empty once its object is destroyed, whereas the raw pointer could not be asked.
  engine::Ref<engine::GameObject> alive(trigger);
  event->OnTriggerEnter(Body(hero));
  EXPECT_TRUE(ambush->activeSelf());
  EXPECT_TRUE(ambush->transform().GetChild(0)->gameObject().activeSelf());
  w.Step(1);
  EXPECT_FALSE(alive);
}

// Puts the aim zone on the hero and the hero at the origin, so an enemy's coordinates are also its
// direction from him. No frame is stepped afterwards: the tests call LateUpdate themselves, which
// keeps the positions fixed.
class AutoAimTest : public ContactVolumesTest {
 protected:
  void SetUp() override {
    ContactVolumesTest::SetUp();
    engine::GameObject* zone = w.Create("AimZone");
    zone->transform().SetParent(&hero.body->transform());
    zone->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    aim = zone->AddComponent<AutoAim>();
    hero.body->transform().SetPosition({0.0f, 0.0f, 0.0f});
  }
  engine::Collider& EnemyAt(glm::vec3 at) {
    engine::Collider& c = Crate("Enemy");
    c.transform().SetPosition(at);
    return c;
  }
  AutoAim* aim = nullptr;
};

TEST_F(AutoAimTest, LeansTowardTheFirstEnemyAheadOnlyWhileFiringRight) {
  // No frame has passed since the component was added, so it must have found its soldier by then.
  ASSERT_EQ(aim->playerContral.get(), hero.contral);
  engine::Collider& high = EnemyAt({3.0f, 3.0f, 0.0f});
  engine::Collider& level = EnemyAt({5.0f, 0.0f, 0.0f});
  aim->OnTriggerEnter(high);
  aim->OnTriggerEnter(level);
  aim->OnTriggerEnter(high);  // already listed
  ASSERT_EQ(aim->enemyTransformList.size(), 2u);

  hero.contral->_fireOrient = Orient::FIRE_RIGHT;
  aim->LateUpdate();
  // The first enemy listed, at (3, 3), is 45 degrees up and gives a lean of 0.5. The level one
  // would give 0, so the value also shows which of the two was used.
  EXPECT_NEAR(hero.contral->LeanFire(), 0.5f, 1e-5f);
  EXPECT_NEAR(hero.contral->Lean(), 0.5f, 1e-5f);

  hero.contral->_fireOrient = Orient::FIRE_LEFT;
  aim->LateUpdate();
  EXPECT_EQ(hero.contral->LeanFire(), 0.0f);
  EXPECT_EQ(hero.contral->Lean(), 0.0f);

  // With the high enemy gone the level one is first in the list, and aiming at it needs no lean
  // although the hero fires right again.
  aim->OnTriggerExit(high);
  hero.contral->_fireOrient = Orient::FIRE_RIGHT;
  aim->LateUpdate();
  EXPECT_NEAR(hero.contral->Lean(), 0.0f, 1e-6f);
  EXPECT_EQ(aim->enemyTransformList.size(), 1u);
}

TEST_F(AutoAimTest, StaleEntriesLeaveOnePerFrame) {
  engine::Collider& behind1 = EnemyAt({-2.0f, 0.0f, 0.0f});
  engine::Collider& behind2 = EnemyAt({-3.0f, 0.0f, 0.0f});
  engine::Collider& gone = EnemyAt({4.0f, 0.0f, 0.0f});
  aim->OnTriggerEnter(behind1);
  aim->OnTriggerEnter(behind2);
  aim->OnTriggerEnter(gone);
  // An enemy that has been switched off is as stale as one behind the hero, though it stands ahead
  // of him.
  gone.gameObject().SetActive(false);
  // One pass drops a single entry even when several are stale, so three entries need three passes:
  // 3, 2, 1, 0.
  aim->LateUpdate();
  EXPECT_EQ(aim->enemyTransformList.size(), 2u);
  aim->LateUpdate();
  EXPECT_EQ(aim->enemyTransformList.size(), 1u);
  aim->LateUpdate();
  EXPECT_TRUE(aim->enemyTransformList.empty());
}

}  // namespace
}  // namespace trooper_test
