/*
 * Runs the gun's tracer, casing and paper streams in a small test world and checks their particles
 * frame by frame: position, scale, opacity, age and size of the quad mesh. Most streams are built
 * on an inactive object, get their scene fields and are then switched on, so start-up reads the
 * final values; one test takes the fields from a scene file instead. Fixed frame lengths make
 * launches and fades countable, 1/60 s for tracers and 1/8 s for casings and paper. The expected
 * numbers therefore hold only for the frame length of their own test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/streams/BulletFly.h"
#include "soldier/streams/BulletFlyEffect.h"
#include "soldier/streams/Pelwick_PaperFly.h"
#include "soldier/streams/QuadStream.h"
#include "soldier/weapons/BulletEmitter.h"

namespace {

engine::testing::TestWorldOptions Frames(double dt) {
  engine::testing::TestWorldOptions o;
  o.fixedDeltaTime = dt;
  return o;
}

// A stream component on an object that wakes only after its scene fields are set.
template <class T>
T* Dormant(engine::testing::TestWorld& w, const char* name) {
  engine::GameObject* go = w.Create(name);
  // The object goes inactive before the component is added; on an active object the stream would
  // wake with default fields. The caller has to switch it on once the fields are set.
  go->SetActive(false);
  return go->AddComponent<T>();
}

class TracerTest : public ::testing::Test {
 protected:
  // The muzzle stands off the origin and is turned 90 degrees about y, so its barrel points along
  // +x. The speed and distance checks below rely on both.
  void SetUp() override {
    RegisterAllTypes();
    engine::GameObject* muzzle = w.Create("Muzzle");
    muzzle->transform().SetPosition({1, 2, 0});
    muzzle->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    emitter = muzzle->AddComponent<BulletEmitter>();
  }
  BulletFly* Tracers(float pps) {
    BulletFly* fly = Dormant<BulletFly>(w, "Tracers");
    fly->emmiter = engine::Ref<BulletEmitter>(emitter);
    fly->_pps = pps;
    fly->gameObject().SetActive(true);
    return fly;
  }
  // A tracer counts as shown while its scale is exactly 1. Position plays no part, so one moved
  // out of sight with its scale unchanged still counts.
  static int Shown(const BulletFly& fly) {
    int n = 0;
    for (const auto& b : fly._Bullets) n += b.scale == 1.0f ? 1 : 0;
    return n;
  }

  engine::testing::TestWorld w{Frames(1.0 / 60.0)};
  BulletEmitter* emitter = nullptr;
};

// The rate is cut to a whole number: 0.1 gives 0 tracers and 12.7 gives 12. With 4 vertices and 6
// indices per quad that makes 48 and 72. The stream's own object is expected at the origin
// although the muzzle is at (1, 2, 0).
TEST_F(TracerTest, ThePoolIsThePpsTruncatedAndAnEmptyPoolDrawsNothing) {
  BulletFly* none = Tracers(0.1f);
  BulletFly* some = Tracers(12.7f);
  w.Step(3);
  EXPECT_TRUE(none->_Bullets.empty());
  EXPECT_TRUE(none->_Mesh->vertices().empty());
  ASSERT_EQ(some->_Bullets.size(), 12u);
  EXPECT_EQ(some->_Mesh->vertices().size(), 48u);
  EXPECT_EQ(some->_Mesh->triangles().size(), 72u);
  EXPECT_EQ(some->transform().position(), glm::vec3(0.0f));
}

TEST_F(TracerTest, AtSixtyFramesPerSecondOneTracerLeavesEverySecondFrameAlongTheBarrel) {
  BulletFly* fly = Tracers(12);
  std::vector<int> shown;
  for (int i = 0; i < 8; ++i) {
    w.Step();
    shown.push_back(Shown(*fly));
  }
  // Launches are 1/30 s apart, the divisor in the burst sum of the next test, which is two frames
  // of 1/60 s. The count therefore rises in frames 2, 4, 6 and 8.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4}));
  const BulletFly::Bullet& first = fly->_Bullets[0];
  EXPECT_NEAR(first.xSpeed, 30.0f, 1e-4f);
  EXPECT_NEAR(first.ySpeed, 0.0f, 1e-4f);
  // The tracer may lie up to 0.1 above or below the muzzle height of 2; the extra 0.0001 absorbs
  // rounding.
  EXPECT_NEAR(first.pos.y, 2.0f, 0.1001f);
}

TEST_F(TracerTest, SwitchingTheTracersOffHidesThemAndBackOnLaunchesABurst) {
  BulletFly* fly = Tracers(12);
  w.Step(4);
  const int before = Shown(*fly);
  fly->gameObject().SetActive(false);
  for (const auto& b : fly->_Bullets) EXPECT_EQ(b.pos, glm::vec3(BulletFly::kOutOfSightX, 0, 0));
  fly->gameObject().SetActive(true);
  w.Step();
  // trunc((1/30 + 0.1 + 1/60) / (1/30)) = 4 launches in the first frame.
  EXPECT_EQ(Shown(*fly), before + 4);
}

TEST_F(TracerTest, TracersStopAndHideBeyondTheLastRayHitAndFlyOnWithoutOne) {
  BulletFly* fly = Tracers(12);
  emitter->EmitDistance = 5.0f;
  // At 30 units/s a tracer needs 10 frames for 5 units, so 40 frames leave several past the limit.
  w.Step(40);
  EXPECT_EQ(fly->Length, 5.0f);
  int hidden = 0;
  for (const auto& b : fly->_Bullets) {
    if (b.scale == 1.0f) {
      EXPECT_LE(glm::distance(b.pos, glm::vec3(1, 2, 0)), 5.0f);
    }
    if (b.scale == 0.0f && b.pos.x > 5.0f) ++hidden;
  }
  EXPECT_GT(hidden, 0);

  // A distance of 0 means no ray hit and lifts the limit. The barrel starts at x = 1, so 5 units
  // end at x = 6; passing 6 proves the old limit is gone.
  emitter->EmitDistance = 0.0f;
  w.Step(40);
  float farthest = 0.0f;
  for (const auto& b : fly->_Bullets)
    if (b.scale == 1.0f) farthest = std::max(farthest, b.pos.x);
  EXPECT_GT(farthest, 6.0f);
}

// Opacity is 1 - age / cycle: 0.125 / 0.5 leaves 0.75 after one frame. The age equals the cycle
// after four frames and exceeds it in the fifth, which puts the casing back with age 0.
TEST(BulletFlyEffect, ACasingFadesOverItsCycleAndIsBackAtTheGunInTheFirstFrameItsAgeExceedsIt) {
  RegisterAllTypes();
  engine::testing::TestWorld w{Frames(0.125)};
  engine::GameObject* gun = w.Create("Gun");
  gun->transform().SetPosition({0, 1, 0});
  BulletFlyEffect* casings = Dormant<BulletFlyEffect>(w, "Casings");
  casings->gunTrans = engine::Ref<engine::Transform>(&gun->transform());
  casings->_pps = 1;
  casings->Circle = 0.5f;
  casings->gameObject().SetActive(true);

  w.Step();
  ASSERT_EQ(casings->_Bullets.size(), 1u);
  // This pointer is used through all later frames, so it depends on the pool not being reallocated
  // while the effect runs.
  const BulletFlyEffect::Bullet* b = &casings->_Bullets[0];
  EXPECT_EQ(b->clr.a, 0.75f);
  EXPECT_GT(b->pos.y, 1.0f);
  w.Step();
  EXPECT_EQ(b->clr.a, 0.5f);
  w.Step(2);  // aged exactly one cycle: not yet over it
  EXPECT_EQ(b->clr.a, 0.0f);
  EXPECT_NE(b->pos, glm::vec3(0, 1, 0));
  w.Step();
  EXPECT_EQ(b->pos, glm::vec3(0, 1, 0));
  EXPECT_EQ(b->AliveTime, 0.0f);

  // Ended: the casing keeps falling, stops fading and never comes back.
  casings->End();
  w.Step(8);
  EXPECT_LT(b->pos.y, 0.0f);
  EXPECT_NEAR(b->clr.a, 1.0f, 1e-5f);
}

TEST(GunStreams, BothStreamsReadTheirSceneFields) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  ASSERT_TRUE(w.LoadSceneFile(engine::testing::TestWorld::FixturesDir() / "soldier/scenes/GunStreams.scene.json"));
  w.Step();
  auto* casings = engine::GameObject::Find("Casings")->GetComponent<BulletFlyEffect>();
  auto* stream = engine::GameObject::Find("Stream")->GetComponent<Pelwick_PaperFly>();
  const engine::Transform* gun = &engine::GameObject::Find("Gun")->transform();
  struct Case {
    const GunQuadStream* s;
    size_t count;
    float circle;
  };
  // Both streams are checked through their common base, with different counts and cycles so that
  // values swapped between them would show.
  for (const Case& c : std::vector<Case>{{casings, 2, 0.5f}, {stream, 3, 0.75f}}) {
    EXPECT_EQ(c.s->gunTrans.get(), gun);
    EXPECT_EQ(c.s->InitalSpeed, 6.0f);
    EXPECT_EQ(c.s->_circle, c.circle);
    ASSERT_EQ(c.s->_Bullets.size(), c.count);
    EXPECT_EQ(c.s->_Mesh->vertices().size(), 4 * c.count);
  }
}

// Frames of 1/8 s keep the stream clock exact.
class PaperFlyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllTypes();
    gun = w.Create("Gun");
    gun->transform().SetPosition({2, 1, 0});
  }
  Pelwick_PaperFly* Stream(float pps, float circle) {
    Pelwick_PaperFly* s = Dormant<Pelwick_PaperFly>(w, "Stream");
    s->gunTrans = engine::Ref<engine::Transform>(&gun->transform());
    s->_pps = pps;
    s->Circle = circle;
    s->gameObject().SetActive(true);
    return s;
  }
  // Indices come out in rising order, ready to compare with a literal list. The comparison uses
  // the gun's present position, so moving the gun makes resting particles count as away.
  std::vector<int> Away(const Pelwick_PaperFly& s) const {
    std::vector<int> away;
    for (size_t i = 0; i < s._Bullets.size(); ++i)
      if (s._Bullets[i].pos != gun->transform().position()) away.push_back(static_cast<int>(i));
    return away;
  }

  engine::testing::TestWorld w{Frames(0.125)};
  engine::GameObject* gun = nullptr;
};

TEST_F(PaperFlyTest, ParticlesFirstLeaveEvenlySpreadOverTheFirstCycle) {
  Pelwick_PaperFly* s = Stream(4, 1.0f);
  std::vector<std::vector<int>> away;
  // The start time is inclusive: particle 1 is due at 0.25 s and is away in the second frame, when
  // the clock reads exactly 0.25. Particles 2 and 3 follow in frames 4 and 6.
  for (int i = 0; i < 6; ++i) {
    w.Step();
    away.push_back(Away(*s));
  }
  // Stream clock 0.125, 0.25, ...: particle i leaves at i / 4 s.
  const std::vector<std::vector<int>> expected = {{0}, {0, 1}, {0, 1}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2, 3}};
  EXPECT_EQ(away, expected);
  EXPECT_EQ(s->_Mesh->vertices().size(), 16u);
}

TEST_F(PaperFlyTest, AnEndedStreamShowsItsParticlesOpaqueAndBeginRebuildsItOnlyThen) {
  Pelwick_PaperFly* s = Stream(2, 1.0f);
  w.Step(6);
  ASSERT_LT(s->_Bullets[0].clr.a, 0.9f);
  // Begin on a running stream is ignored. After End it sets _enabled, and the next frame uses that
  // request up and rebuilds, which leaves particle 0 alone away, as in a first frame.
  s->Begin();
  EXPECT_FALSE(s->_enabled);
  s->End();
  w.Step();
  for (const auto& b : s->_Bullets) EXPECT_NEAR(b.clr.a, 1.0f, 1e-5f);
  s->Begin();
  EXPECT_TRUE(s->_enabled);
  w.Step();
  EXPECT_EQ(s->_circle, 1.0f);
  EXPECT_FALSE(s->_enabled);
  EXPECT_EQ(Away(*s), std::vector<int>{0});
}

TEST_F(PaperFlyTest, ADefaultCountMakesNothingAndAZeroCycleIsReportedWithoutBrokenFades) {
  Pelwick_PaperFly* none = Stream(0.1f, 1.0f);
  w.Step(2);
  EXPECT_TRUE(none->_Bullets.empty());
  EXPECT_TRUE(none->_Mesh->vertices().empty());

  // The capture has to be open before the stream with the zero cycle starts. Dividing an age by
  // that cycle would give infinity or NaN, hence the check for finite opacity.
  engine::LogCapture log;
  Pelwick_PaperFly* flat = Stream(3, 0.0f);
  w.Step(4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Circle above 0"));
  for (const auto& b : flat->_Bullets) EXPECT_TRUE(std::isfinite(b.clr.a));
}

TEST_F(PaperFlyTest, SwitchingTheStreamBackOnPutsEveryParticleBackAtTheGun) {
  Pelwick_PaperFly* s = Stream(3, 1.0f);
  w.Step(5);
  s->gameObject().SetActive(false);
  gun->transform().SetPosition({5, 5, 0});
  s->gameObject().SetActive(true);
  // No frame runs between switching on and these checks, so the reset happens during activation
  // and uses the gun's new place. An age of 1 equals the cycle, which fits an opacity of 0.
  EXPECT_EQ(s->_timecast, 0.0f);
  for (const auto& b : s->_Bullets) {
    EXPECT_EQ(b.pos, glm::vec3(5, 5, 0));
    EXPECT_EQ(b.AliveTime, 1.0f);
    EXPECT_EQ(b.clr.a, 0.0f);
  }
}

}  // namespace
