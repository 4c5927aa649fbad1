// The effect spawner: pools, the blood cap, template choice, placement and lifetimes.
#include <glm/gtc/quaternion.hpp>

#include "data/GameMain.h"
#include "effects/spawner/BloodEffectLive.h"
#include "effects/spawner/EffectLive.h"
#include "engine/core/Log.h"
#include "tests/effects/EffectsFixture.h"

using effects_test::AddSpawner;
using effects_test::EffectsTest;
using effects_test::FixtureContent;
using effects_test::Named;
using engine::testing::TestWorld;

namespace {
// Drives the effect spawner in worlds built from fixture templates and finds the results by their
// clone names. Blood, metal and dust go back to a pool when their life runs out and are taken from
// it again, while one-shot effects are destroyed unless a caller holds a reference. Other tests
// cover where each effect appears, which template is chosen, what follows a parent and which
// sounds are asked for. Lifetimes are checked by stepping the world just short of or just past the
// expected end.
const glm::vec3 kRight{1, 0, 0};
const glm::quat kIdentity(1, 0, 0, 0);

// Positions and directions pass through transforms, so they are compared with a small tolerance
// instead of exactly.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }
}  // namespace

TEST_F(EffectsTest, BloodIsCappedAtFiveAndReusedFromThePool) {
  TestWorld w{FixtureContent()};
  EffectSystem* s = AddSpawner(w);
  for (int i = 0; i < 6; ++i) s->EffectBlood(nullptr, {float(i), 0, 0}, kRight);
  EXPECT_EQ(Named(w, "Blood(Clone)").size(), 5u);
  // MaxBlood is the number of spurts that may still be created. Five calls use it up, and the
  // sixth finds an empty pool and no allowance, so it shows nothing.
  EXPECT_EQ(s->MaxBlood, 0);
  // A spurt's right axis points against the hit direction.
  EXPECT_TRUE(Near(Named(w, "Blood(Clone)")[0]->transform().right(), -kRight));

  w.StepSeconds(1.1f);  // every spurt has run out and gone back
  EXPECT_EQ(s->bloodStack.Count(), 5);
  for (auto* go : Named(w, "Blood(Clone)")) {
    EXPECT_FALSE(go->activeSelf());
    // The child is switched off along with its parent, so reuse has to switch both on again, as
    // checked below.
    EXPECT_FALSE(go->transform().GetChild(0)->gameObject().activeSelf());
  }

  for (int i = 0; i < 6; ++i) s->EffectBlood(nullptr, {0, 3, 0}, kRight);
  EXPECT_EQ(Named(w, "Blood(Clone)").size(), 5u);  // reused, nothing new
  // Five calls empty the pool and the sixth again gets nothing, because returning spurts does not
  // raise the allowance.
  EXPECT_EQ(s->bloodStack.Count(), 0);
  for (auto* go : Named(w, "Blood(Clone)")) {
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(go->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(Near(go->transform().position(), {0, 3, 0}));
  }
}

TEST_F(EffectsTest, MetalAndDustCreateWhenThePoolIsEmptyAndLiveTheirFullTimeAgain) {
  TestWorld w{FixtureContent()};
  EffectSystem* s = AddSpawner(w);
  // Eight is above the blood limit, which shows that metal is not held to it.
  for (int i = 0; i < 8; ++i) s->EffectMetal(nullptr, {0, 0, 0}, kRight);
  s->EffectDust(nullptr, {0, 0, 0}, {0, 1, 0});
  EXPECT_EQ(Named(w, "Metal(Clone)").size(), 8u);
  auto* dust = Named(w, "Dust(Clone)").at(0);
  EXPECT_TRUE(Near(dust->transform().forward(), {0, 1, 0}));

  w.StepSeconds(1.1f);
  // The metal sparks are kept in the pool named mentalStack.
  EXPECT_EQ(s->mentalStack.Count(), 8);
  EXPECT_EQ(s->dustStack.Count(), 1);

  w.StepSeconds(0.5f);  // idle in the pool for a while: the life restarts on reuse
  s->EffectDust(nullptr, {2, 0, 0}, kRight);
  EXPECT_EQ(Named(w, "Dust(Clone)").size(), 1u);
  EXPECT_TRUE(dust->activeSelf());
  auto* live = dust->GetComponent<EffectLive>();
  // The life is set back to the full 1 s on reuse. Without that, the spent timer would end the
  // effect almost at once.
  EXPECT_FLOAT_EQ(live->m_time, 1.0f);
  // 0.9 s is still inside the new life, and the further 0.2 s takes it to 1.1 s, past the end.
  w.StepSeconds(0.9f);
  EXPECT_TRUE(dust->activeSelf());
  w.StepSeconds(0.2f);
  EXPECT_FALSE(dust->activeSelf());
}

TEST_F(EffectsTest, AuraTemplateFollowsTheSkillLevel) {
  TestWorld w{FixtureContent()};
  EffectSystem* s = AddSpawner(w);
  struct Case {
    int level;
    const char* expected;
  };
  // Only levels 2 and 3 have their own aura. Everything else tried here, including 0, -1 and the
  // too high 4, falls back to the first.
  for (Case c : {Case{1, "Buff1(Clone)"}, Case{0, "Buff1(Clone)"}, Case{4, "Buff1(Clone)"}, Case{-1, "Buff1(Clone)"},
                 Case{2, "Buff2(Clone)"}, Case{3, "Buff3(Clone)"}}) {
    auto* soldier = w.Create("Soldier");
    soldier->transform().SetPosition({5, 1, 0});
    s->BuffEffect(&soldier->transform(), c.level);
    // The aura is the soldier's child, so the index 0 used below is valid only once this has
    // passed.
    ASSERT_EQ(soldier->transform().childCount(), 1) << c.level;
    auto& aura = soldier->transform().GetChild(0)->gameObject();
    EXPECT_EQ(aura.name(), c.expected) << c.level;
    EXPECT_TRUE(Near(aura.transform().position(), {5, 1, 0}));
  }
}

TEST_F(EffectsTest, SpawnOffsets) {
  TestWorld w{FixtureContent()};
  EffectSystem* s = AddSpawner(w);
  // GroundHigh is static and outlives the world, so it is set here for the markers and put back to
  // 0 at the end for the tests that follow.
  GameMain::GroundHigh = GameMain::kLevelGroundHigh;
  const glm::vec3 p{3, 7, -2};
  // Aim markers take x and z from the target but their height from the ground, 0.2 above it, so
  // the 7 in p.y plays no part.
  const float ground = GameMain::kLevelGroundHigh + 0.2f;
  struct Case {
    const char* what;
    engine::GameObject* go;
    glm::vec3 expected;
  };
  // The other effects are placed relative to p: 1 up for the explosion, 0.5 up for money,
  // experience and health, and 2 along x plus 1 up for the arrow. The whole list is spawned before
  // the first check.
  for (const Case& c : {
           Case{"EffectAim", s->EffectAim(p), {3, ground, -2}},
           Case{"EffectAim q", s->EffectAim(p, kIdentity), {3, ground, -2}},
           Case{"EffectAim2", s->EffectAim2(p, kIdentity), {3, ground, -2}},
           Case{"EffectManExplore", s->EffectManExplore(p), {3, 8, -2}},
           Case{"ProduceMoney", s->ProduceMoney(p), {3, 7.5f, -2}},
           Case{"ProduceExp", s->ProduceExp(p), {3, 7.5f, -2}},
           Case{"ProduceHP", s->ProduceHP(p), {3, 7.5f, -2}},
           Case{"ProduceArrow", s->ProduceArrow(p), {5, 8, -2}},
           Case{"EffectBoardExplore", s->EffectBoardExplore(p), p},
       }) {
    ASSERT_NE(c.go, nullptr) << c.what;
    EXPECT_TRUE(Near(c.go->transform().position(), c.expected)) << c.what;
  }
  // The falling-missile marker lies flat on the ground.
  EXPECT_TRUE(Near(s->EffectAim(p)->transform().up(), {0, 0, 1}) ||
              Near(s->EffectAim(p)->transform().up(), {0, 0, -1}));
  GameMain::GroundHigh = 0.0f;
}

TEST_F(EffectsTest, DyingBloodFollowsItsParentWhileHitBloodStaysPut) {
  TestWorld w{FixtureContent()};
  EffectSystem* s = AddSpawner(w);
  auto* soldier = w.Create("Soldier");
  s->EffectBloodDead(&soldier->transform(), {1, 1, 0}, kRight);
  s->EffectBlood(&soldier->transform(), {1, 1, 0}, kRight);
  // The soldier starts at the origin, so moving it by 4 carries the attached effect from x 1 to x
  // 5.
  soldier->transform().SetPosition({4, 0, 0});
  auto* dead = Named(w, "Flash(Clone)").at(0);
  auto* hit = Named(w, "Blood(Clone)").at(0);
  EXPECT_TRUE(Near(dead->transform().position(), {5, 1, 0}));
  EXPECT_TRUE(Near(dead->transform().forward(), kRight));
  EXPECT_TRUE(Near(hit->transform().position(), {1, 1, 0}));
  EXPECT_EQ(hit->transform().parent(), nullptr);
  // The reference reads false once its object is destroyed, so it can be tested after the soldier
  // and its children are gone. A raw pointer could not.
  engine::Ref<engine::GameObject> deadRef(dead);
  w->Destroy(soldier);
  w.Step();
  EXPECT_FALSE(deadRef);
}

TEST_F(EffectsTest, OneShotEffectsAreGoneAfterTheirLifeSoLongRunsDoNotPileUp) {
  TestWorld w{FixtureContent()};
  EffectSystem* s = AddSpawner(w);
  w.Step();  // the two warm-up explosions far off screen
  EXPECT_EQ(Named(w, "Flash(Clone)").size(), 2u);
  for (auto* go : Named(w, "Flash(Clone)")) EXPECT_TRUE(Near(go->transform().position(), {10000, 0, 0}));
  for (int i = 0; i < 50; ++i) s->EffectBigRobotExplore({float(i), 0, 0});
  // Fifty new explosions plus the two from the warm-up.
  EXPECT_EQ(Named(w, "Flash(Clone)").size(), 52u);
  w.StepSeconds(0.6f);
  EXPECT_TRUE(Named(w, "Flash(Clone)").empty());
}

TEST_F(EffectsTest, AOneShotEffectThatACallerKeepsStaysToBeShownAgain) {
  TestWorld w{FixtureContent()};
  EffectSystem* s = AddSpawner(w);
  w.Step();
  // Holding this reference is what makes the effect switch off at its end instead of being
  // destroyed.
  engine::Ref<engine::GameObject> kept(s->EffectBossFootDust({1, 0, 0}, glm::quat(1, 0, 0, 0)));
  s->EffectBossFootDust({2, 0, 0}, glm::quat(1, 0, 0, 0));  // nobody keeps this one
  ASSERT_TRUE(kept);
  for (int showing = 0; showing < 3; ++showing) {
    // 0.6 s runs past the life of 0.5 s, so each round sees one full showing end.
    w.StepSeconds(0.6f);
    ASSERT_TRUE(kept) << showing;
    EXPECT_FALSE(kept->activeSelf()) << showing;
    kept->SetActive(true);  // shown again, with its full life
    EXPECT_FLOAT_EQ(kept->GetComponent<EffectLive>()->m_time, 0.5f);
  }
  for (auto* go : Named(w, "Flash(Clone)")) EXPECT_EQ(go, kept.get()) << "the one nobody kept is gone";
  // Kept only to compare addresses. The object may be destroyed in the next steps, so this pointer
  // must not be dereferenced.
  engine::GameObject* dust = kept.get();
  // The loop left the effect switched on with a full life, so it still has one end to reach, now
  // with no reference holding it.
  kept.reset();  // let go: its next end is its last
  w.StepSeconds(0.6f);
  for (auto* go : Named(w, "Flash(Clone)")) EXPECT_NE(go, dust);
}

TEST_F(EffectsTest, TimedBannerSwitchesOffAndComesBackWithItsFullTime) {
  TestWorld w{FixtureContent()};
  auto* banner = w.Create("Warn");
  auto* live = banner->AddComponent<EffectLive>();
  // time is the full life and m_time what is left of it. Both are set, because switching the
  // object on copies the full life back into the remaining one.
  live->time = live->m_time = 10000;
  w.StepSeconds(1);
  EXPECT_TRUE(banner->activeSelf());
  live->time = live->m_time = 1;
  w.StepSeconds(1.05f);
  EXPECT_FALSE(banner->activeSelf());
  ASSERT_TRUE(banner->alive());  // a banner of the screen is kept, not destroyed
  banner->SetActive(true);
  EXPECT_FLOAT_EQ(live->m_time, 1.0f);
}

TEST_F(EffectsTest, InstanceLogsEachMissAndAddsItselfOnceTheObjectExists) {
  TestWorld w{FixtureContent()};
  engine::LogCapture log;
  EXPECT_EQ(EffectSystem::Instance(), nullptr);
  EXPECT_EQ(EffectSystem::Instance(), nullptr);
  EXPECT_EQ(log.Count("No EffectSystem  Sceneling!"), 2);
  auto* holder = w.Create("EffectSystem");
  // The object was created without the component, so this call has to add it. Later calls return
  // the same one and log nothing more.
  EffectSystem* s = EffectSystem::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(&s->gameObject(), holder);
  EXPECT_EQ(EffectSystem::Instance(), s);
  EXPECT_EQ(log.Count("No EffectSystem  Sceneling!"), 2);
}

TEST_F(EffectsTest, UnsetTemplateIsReportedAndShowsNothing) {
  TestWorld w{FixtureContent()};
  // Made directly and not through AddSpawner, so the templates stay unset.
  auto* s = w.CreateWith<EffectSystem>("EffectSystem");
  engine::LogCapture log;
  EXPECT_EQ(s->EffectEnergy({0, 0, 0}), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Effect_Energy"));
}

TEST_F(EffectsTest, PooledEffectsSoundEachTimeTheyAreSwitchedOnAndPickUpsNameTheirSound) {
  TestWorld w{FixtureContent()};
  // The sound relay sits on this object, and HeardSounds beside it records the names in the order
  // they are asked for.
  auto* relay = w.Create("BulletSystem");
  relay->AddComponent<AudioSystem_KRV>();
  auto* heard = relay->AddComponent<effects_test::HeardSounds>();
  EffectSystem* s = AddSpawner(w);
  s->EffectMetal(nullptr, {0, 0, 0}, kRight);
  // Long enough for the spark to go back to the pool, so the second call reuses it and must sound
  // again.
  w.StepSeconds(1.1f);
  s->EffectMetal(nullptr, {0, 0, 0}, kRight);
  s->EffectBlood(nullptr, {0, 0, 0}, kRight);
  EXPECT_EQ(heard->names, (std::vector<std::string>{"hit_Metal", "hit_Metal", "hit_Blood"}));

  heard->names.clear();
  auto* player = w.Create("Player");
  s->MoneyEffect(&player->transform());
  s->ExpEffect(&player->transform());
  s->WeaponEffect(&player->transform());
  s->HPEffect(&player->transform());
  // Four pick-ups give only three sound names, while the child count below shows that all four
  // effects were attached to the player.
  EXPECT_EQ(heard->names, (std::vector<std::string>{"Hud_collect_coin", "Hud_collect_weapon", "Hud_collect_medical"}));
  EXPECT_EQ(player->transform().childCount(), 4);
}

TEST_F(EffectsTest, EffectWithoutASoundRelayIsStillShown) {
  TestWorld w{FixtureContent()};
  EffectSystem* s = AddSpawner(w);
  // This world has no sound relay, so the sound request has nowhere to go, and the dust must still
  // appear switched on.
  s->EffectDust(nullptr, {0, 0, 0}, kRight);
  ASSERT_EQ(Named(w, "Dust(Clone)").size(), 1u);
  EXPECT_TRUE(Named(w, "Dust(Clone)")[0]->activeSelf());
}
