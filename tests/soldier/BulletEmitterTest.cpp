/*
 * Drives a BulletEmitter through fixed frames and checks its rate of fire, refill, damage, flash,
 * sounds and knife, then how guns find their emitter and how a launcher swaps its rockets. The
 * fixture hangs the muzzle under a soldier with the barrel along +x. Fire is called between
 * frames, while the late pass inside each w.Step advances the fire clock and the reload, so the
 * exact number of steps is part of each timing check. Tests that care about something other than
 * timing set emitter->time to 10 to skip the wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/DataCenter.h"
#include "soldier/projectiles/BulletCollider.h"
#include "soldier/streams/Pelwick_PaperFly.h"
#include "soldier/streams/QuadStream.h"
#include "soldier/weapons/BulletEmitter.h"
#include "soldier/weapons/GunBase.h"
#include "soldier/weapons/RPGGun.h"
#include "tests/soldier/WeaponsFixture.h"

namespace {

using State = BulletEmitter::EmitterState;
using engine::LayerMask;

// Frames of 0.15 s: a period of 1/3 s is over after three late passes; the 0.5 s refill
// delay has run down after four, and the fifth refills.
class BulletEmitterTest : public weapons_test::WeaponsTest {
 protected:
  BulletEmitterTest() : WeaponsTest(0.15) {}

  void SetUp() override {
    WeaponsTest::SetUp();
    engine::GameObject* soldier = w.Create("Soldier");
    engine::GameObject* muzzle = w.Create("Muzzle");
    muzzle->transform().SetParent(&soldier->transform());
    muzzle->transform().SetPosition({0, 1, 0});
    muzzle->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // the barrel points to +x
    emitter = muzzle->AddComponent<BulletEmitter>();
    emitter->bulletType = BulletEmitter::BulletType::RAY;
    w.Step();
  }

  // Fires in every frame for `frames` frames; the frames in which a shot left.
  std::vector<int> Hold(int frames) {
    std::vector<int> shots;
    for (int i = 0; i < frames; ++i) {
      // Fire comes before the step, so the index is also the number of late passes run since Hold
      // began.
      if (emitter->Fire()) shots.push_back(i);
      w.Step();
    }
    return shots;
  }

  BulletEmitter* emitter = nullptr;
};

TEST_F(BulletEmitterTest, TheFirstShotLeavesAtOnceThenOneEachTimeMoreThanAPeriodHasPassed) {
  EXPECT_EQ(emitter->bulletLayerName, "Enemybullet");
  // Two passes after a shot make 0.30 s, short of 1/3 s; the third makes 0.45 s. So every third
  // frame shoots, and four shots leave 96 of the 100 cartridges.
  EXPECT_EQ(Hold(10), (std::vector<int>{0, 3, 6, 9}));
  EXPECT_EQ(emitter->currentAmmo, 96);

  // Letting go keeps the muzzle firing: after a short pause the period still runs.
  emitter->UnFire();
  EXPECT_EQ(emitter->State(), State::LOOP);
  // One pass already followed the shot of frame 9. This one makes 0.30 s, still too early, and the
  // two further passes bring 0.60 s.
  w.Step();
  EXPECT_FALSE(emitter->Fire());
  w.Step(2);
  EXPECT_TRUE(emitter->Fire());
}

TEST_F(BulletEmitterTest, AnEmptiedMagazineIsRefilledToFullAfterHalfASecondAndBlocksFireMeanwhile) {
  emitter->maxAmmo = 5;
  // A single cartridge is left, so one shot empties the magazine without waiting out several
  // periods.
  emitter->currentAmmo = 1;
  EXPECT_TRUE(emitter->Fire());
  w.Step();  // this late pass notices the empty magazine
  EXPECT_EQ(emitter->State(), State::RELOAD);
  w.Step(4);
  EXPECT_FALSE(emitter->Fire());
  EXPECT_EQ(emitter->currentAmmo, 0);
  w.Step();
  EXPECT_EQ(emitter->State(), State::LOOP);
  EXPECT_EQ(emitter->currentAmmo, 5);
  // The fire clock restarted at the empty magazine and ran again from the refill pass.
  EXPECT_FALSE(emitter->Fire());
  // The refill pass left the clock at 0.15 s; two more passes bring 0.45 s, past the period of 1/3
  // s.
  w.Step(2);
  EXPECT_TRUE(emitter->Fire());
}

TEST_F(BulletEmitterTest, AManualReloadBlocksFireWithCartridgesLeftAndAFullMagazineIgnoresIt) {
  // The magazine still holds 100 of 100, so the call changes nothing and the state stays where it
  // began.
  emitter->reload();
  EXPECT_EQ(emitter->State(), State::NOTHING);
  emitter->maxAmmo = 10;
  emitter->currentAmmo = 4;
  emitter->reload();
  EXPECT_EQ(emitter->State(), State::RELOAD);
  EXPECT_FALSE(emitter->Fire());
  // A caller cannot cut the reload short by asking for LOOP; the emitter goes there by itself once
  // the refill is done.
  EXPECT_FALSE(emitter->SetState(State::LOOP));
  // Four passes run down the 0.5 s and the fifth fills the magazine, the same count as after an
  // emptied one.
  w.Step(5);
  EXPECT_EQ(emitter->currentAmmo, 10);
  EXPECT_EQ(emitter->State(), State::LOOP);
}

TEST_F(BulletEmitterTest, RayBoundsAreScaledByTheAttackBonusAndTruncatedOtherShotsIgnoreIt) {
  PropertyBase* target = Target("Target", {5, 1, 0}, LayerMask::Player, 1000);
  w.Step();
  struct Case {
    BulletEmitter::BulletType type;
    int bound;
    float bonus;
    int damage;
  };
  const Case cases[] = {
      {BulletEmitter::BulletType::RAY, 10, 1.0f, 9},
      {BulletEmitter::BulletType::RAY, 7, 1.5f, 9},  // 10.5 -> 10, drawn one below
      {BulletEmitter::BulletType::RAY, 3, 0.5f, 0},  // 1.5 -> 1
  };
  for (const Case& c : cases) {
    emitter->bulletType = c.type;
    // Equal bounds make the draw predictable. It comes out one below the scaled bound: 10 x 1.0
    // gives 9, and 3 x 0.5 = 1.5 is cut to 1 and gives 0, which still counts as a shot fired.
    emitter->DamageDown = emitter->DamageUp = c.bound;
    emitter->AttackBonus = c.bonus;
    // Puts the fire clock far past the period, so every case can shoot without a frame in between.
    emitter->time = 10.0f;
    target->CurrentHP = 1000;
    ASSERT_TRUE(emitter->Fire());
    EXPECT_EQ(target->CurrentHP, 1000 - c.damage) << c.bound << " x " << c.bonus;
    // The ray starts at x = -1, so a distance of 5.5 ends at x = 4.5, half a unit short of the
    // target's centre at 5.
    EXPECT_NEAR(emitter->EmitDistance, 5.5f, 1e-3f);  // from one unit behind the muzzle
  }
  // A bullet's damage is drawn from the plain bounds.
  emitter->bulletType = BulletEmitter::BulletType::BULLET;
  emitter->DamageDown = emitter->DamageUp = 7;
  emitter->AttackBonus = 3.0f;
  emitter->time = 10.0f;
  ASSERT_TRUE(emitter->Fire());
  auto bullets = engine::FindObjectsOfType<BulletCollider>();
  ASSERT_EQ(bullets.size(), 1u);
  // The bound 7 gives 6. Had the bonus of 3 been applied, the bound would be 21 and the damage 20.
  EXPECT_EQ(bullets[0]->hurtHP, 6.0f);
  EXPECT_NEAR(glm::length(bullets[0]->GetComponent<engine::Rigidbody>()->velocity() - glm::vec3(7, 0, 0)), 0.0f, 1e-4f);
}

TEST_F(BulletEmitterTest, TheFlashFollowsFiringAndTheStreamEndsWhenTheMuzzleStopsAndRestartsOnLoop) {
  engine::GameObject* flash = w.Create("Flash");
  w.Create("Spark")->transform().SetParent(&flash->transform());
  emitter->Effect = engine::Ref<engine::GameObject>(flash);
  auto* stream = w.CreateWith<Pelwick_PaperFly>("Stream");
  emitter->Danke = engine::Ref<Pelwick_PaperFly>(stream);
  // A _circle other than kEndValue marks the stream as still running, so the first Fire must leave
  // _enabled at false. Once the stop has written kEndValue, the next Fire has to switch it on.
  stream->_circle = 1.0f;
  stream->_enabled = false;

  EXPECT_TRUE(emitter->Fire());
  EXPECT_TRUE(flash->activeSelf());
  EXPECT_TRUE(flash->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(stream->_enabled);  // a running stream is left alone
  emitter->UnFire();
  EXPECT_FALSE(flash->activeSelf());
  EXPECT_FALSE(flash->transform().GetChild(0)->gameObject().activeSelf());

  emitter->State(State::NOTHING);
  EXPECT_EQ(emitter->State(), State::NOTHING);
  EXPECT_EQ(stream->_circle, quad_stream::kEndValue);
  // No frame has passed since the first shot. This one leaves at once because the muzzle was
  // stopped with NOTHING; after UnFire alone the period would still block it.
  EXPECT_TRUE(emitter->Fire());
  EXPECT_TRUE(stream->_enabled);
}

TEST_F(BulletEmitterTest, OnlyThePlayersShotsSoundAndTheSoundFollowsTheSavedSlotOneGun) {
  EXPECT_TRUE(emitter->Fire());
  EXPECT_TRUE(relayed->played.empty());

  // The emitter sits on the Muzzle child, so the player has to be the root of its hierarchy, the
  // soldier, for the shots to count as his.
  GameMain::CurrentPlayer = engine::Ref<engine::GameObject>(&emitter->transform().root().gameObject());
  DataCenter::Reset();
  struct Case {
    int gun;
    const char* sound;
  };
  for (Case c :
       {Case{1002, "Weap_smg_Uzi9_fire"}, Case{1007, "Weap_rifle_AK47_fire"}, Case{1001, "Weap_smg_UMP_fire"}}) {
    DataCenter::Save().SetWeapon01ID(c.gun);
    relayed->played.clear();
    emitter->time = 10.0f;
    ASSERT_TRUE(emitter->Fire());
    EXPECT_EQ(relayed->played, std::vector<std::string>{c.sound}) << c.gun;
  }
  // The saved slot is shared state that outlives this test, so the gun written by the last case
  // must not stay behind.
  DataCenter::Reset();
}

TEST_F(BulletEmitterTest, AZeroFireRateIsReportedOnceAndNeverShoots) {
  emitter->frequencyRate = 0.0f;
  // Capturing starts before the first Fire, so a second report in any of the five frames would
  // raise the count above 1.
  engine::LogCapture log;
  EXPECT_TRUE(Hold(5).empty());
  EXPECT_EQ(emitter->currentAmmo, 100);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(BulletEmitterTest, WithoutAShotFactoryTheCartridgeIsSpentAndNothingLeaves) {
  auto* hp = player->AddComponent<PropertyBase>();
  // DestroyImmediate takes effect at once rather than at the end of the frame, so the very next
  // Fire already runs without the factory.
  engine::DestroyImmediate(engine::GameObject::Find("BulletSystem"));
  EXPECT_FALSE(emitter->Fire());
  EXPECT_EQ(emitter->currentAmmo, 99);
  // The same stroke that hurts with a factory (see below) reaches nobody without one.
  emitter->DamageDown = emitter->DamageUp = 12;
  // The stroke reports true although it hurts nobody, so the return value does not tell whether
  // something was hit.
  EXPECT_TRUE(emitter->Knife({-1, 1, 0}, {1, 0, 0}));
  EXPECT_EQ(hp->CurrentHP, 100);
}

TEST_F(BulletEmitterTest, TheKnifeStrokeReachesTwoUnits) {
  auto* hp = player->AddComponent<PropertyBase>();
  emitter->DamageDown = emitter->DamageUp = 12;
  emitter->Knife({-1.9f, 1, 0}, {1, 0, 0});
  // Bounds of 12 draw 11, and 100 - 11 = 89. This stroke ends at x = 0.1; the next one ends at x =
  // -0.1, falls short and leaves the 89 as it is.
  EXPECT_EQ(hp->CurrentHP, 89);
  emitter->Knife({-2.1f, 1, 0}, {1, 0, 0});
  EXPECT_EQ(hp->CurrentHP, 89);
}

TEST_F(BulletEmitterTest, AGunWithoutAMuzzleTakesTheOneNamedEmitter) {
  engine::GameObject* named = w.Create("Emitter");
  auto* fallback = named->AddComponent<BulletEmitter>();
  auto* gun = w.CreateWith<GunBase>("Gun");
  auto* own = w.CreateWith<GunBase>("OtherGun");
  own->emitter = engine::Ref<BulletEmitter>(emitter);
  // The lookup happens during this frame. It fills only the gun whose emitter is unset and leaves
  // the one assigned by hand alone.
  w.Step();
  EXPECT_EQ(gun->emitter.get(), fallback);
  EXPECT_EQ(own->emitter.get(), emitter);
}

TEST_F(BulletEmitterTest, ALauncherShowsTheLoadingRocketUntilItsClipEndsThenTheLoadedOne) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->SetName("Load");
  clip->SetLength(0.4f);
  engine::GameObject* loading = w.Create("Loading");
  auto* anim = loading->AddComponent<engine::Animation>();
  anim->AddClip(clip, "Load");
  anim->SetClip(clip);
  engine::GameObject* loaded = w.Create("Loaded");
  auto* gun = w.CreateWith<RPGGun>("Launcher");
  gun->Bullet = engine::Ref<engine::GameObject>(loading);
  gun->Bullet2 = engine::Ref<engine::GameObject>(loaded);
  w.Step();
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_TRUE(loaded->activeSelf());
  // The only emitter here sits on an object called Muzzle, which the lookup by name does not
  // match, so the launcher has to work without one.
  EXPECT_EQ(gun->emitter.get(), nullptr);

  gun->SetReload();
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_FALSE(loaded->activeSelf());
  // SetReload itself scales the rocket to zero, before a frame has run, although the object is
  // already active.
  EXPECT_EQ(loading->transform().localScale(), glm::vec3(0.0f));
  // Two frames make 0.30 s, inside the clip's 0.4 s; three more make 0.75 s, and the rockets have
  // changed places.
  w.Step(2);
  EXPECT_TRUE(loading->activeSelf());
  w.Step(3);
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_TRUE(loaded->activeSelf());
}

}  // namespace
