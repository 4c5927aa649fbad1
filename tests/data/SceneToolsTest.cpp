#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/KRVUtil.h"
#include "data/LoadingSystem.h"
#include "data/PrefabCache.h"
#include "data/ShowFPS.h"
#include "data/TestAnimation.h"
#include "engine/testing/TestWorld.h"

namespace {

engine::testing::TestWorldOptions FixtureContent(double dt = 1.0 / 60.0) {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "data";
  o.fixedDeltaTime = dt;
  return o;
}

TEST(PrefabCache, LoadsAPathOnceAndRemembersAMiss) {
  engine::testing::TestWorld world(FixtureContent());
  auto* cache = world.CreateWith<PrefabCache>("Cache");
  engine::LogCapture log;

  auto thing = cache->DoLoad<engine::Prefab>("Thing");
  ASSERT_TRUE(thing);
  EXPECT_EQ(thing->name(), "Thing");
  // Later loads come from the cache, even when the resources now hold something else.
  engine::Resources::Current().Add(typeid(engine::Prefab), "Thing",
                                   std::make_shared<engine::Prefab>("Thing", engine::DataNode()));
  EXPECT_EQ(cache->DoLoad<engine::Prefab>("Thing"), thing);
  EXPECT_EQ(log.Count("Resources.Load Thing"), 1);

  EXPECT_FALSE(cache->DoLoad<engine::Prefab>("Missing"));
  engine::Resources::Current().Add(typeid(engine::Prefab), "Missing",
                                   std::make_shared<engine::Prefab>("Missing", engine::DataNode()));
  EXPECT_FALSE(cache->DoLoad<engine::Prefab>("Missing"));
  EXPECT_EQ(log.Count("Resources.Load Missing"), 1);
}

TEST(PrefabCache, LoadAsksTheNewestCacheAndRefusesAnotherType) {
  engine::testing::TestWorld world(FixtureContent());
  world.CreateWith<PrefabCache>("Old")->DoLoad<engine::Prefab>("Thing");
  auto* cache = world.CreateWith<PrefabCache>("New");
  EXPECT_EQ(PrefabCache::m_instance.get(), cache);

  engine::LogCapture log;
  EXPECT_TRUE(PrefabCache::Load<engine::Prefab>("Thing"));
  EXPECT_EQ(log.Count("Resources.Load Thing"), 1);  // the new cache starts empty
  EXPECT_FALSE(PrefabCache::Load<engine::TextAsset>("Thing"));

  engine::DestroyImmediate(&cache->gameObject());
  EXPECT_FALSE(PrefabCache::Load<engine::Prefab>("Thing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no PrefabCache"));
}

TEST(ShowFPS, ClimbsTowardASteadyThirtyFramesPerSecond) {
  engine::testing::TestWorld world(FixtureContent(1.0 / 30.0));
  auto* fps = world.CreateWith<ShowFPS>("FPS");
  EXPECT_EQ(fps->Text(), "fps:0");
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    world.Step();
    shown.push_back(fps->Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"fps:18", "fps:25", "fps:28"}));
  world.Step(60);
  EXPECT_NEAR(fps->m_fps, 30.0f, 0.01f);
}

TEST(ShowFPS, KeepsTheLastRateThroughAPause) {
  engine::testing::TestWorld world(FixtureContent(1.0 / 30.0));
  auto* fps = world.CreateWith<ShowFPS>("FPS");
  world.Step(2);
  engine::Time::SetTimeScale(0.0f);
  world.Step(3);
  EXPECT_EQ(fps->Text(), "fps:25");
  engine::Time::SetTimeScale(1.0f);
  world.Step();
  EXPECT_EQ(fps->Text(), "fps:28");
}

TEST(LoadingSystem, AddsTheNamedSceneThenLogsCompletion) {
  engine::testing::TestWorld world(FixtureContent());
  world->SetBuildList({"Main", "Extra"});
  auto* loader = world.CreateWith<LoadingSystem>("Loader");
  loader->Level = "Extra";
  engine::LogCapture log;

  world.Step();  // starts the load, which joins the scene at the end of the frame
  EXPECT_TRUE(engine::GameObject::Find("AddedObject"));
  EXPECT_FALSE(log.Contains("Loading complete"));
  world.Step(2);
  EXPECT_EQ(log.Count("Loading complete"), 1);
  EXPECT_TRUE(engine::GameObject::Find("Loader"));
}

TEST(KRVUtil, BasePathIsComputedOnceBelowTheDataPath) {
  engine::testing::TestWorld world;
  const std::string base = KRVUtil::BasePath();
  EXPECT_TRUE(base.ends_with("/Documents/Quillmoor3D")) << base;
  world->app().dataPath = "/elsewhere";
  EXPECT_EQ(KRVUtil::BasePath(), base);
  EXPECT_EQ(KRVUtil::AIConfigPath(), KRVUtil::AIConfigPath());
  EXPECT_EQ(KRVUtil::AIConfigPath(), base + "/AIConfig");
}

struct WaveRow {
  std::string ID;
  std::vector<std::string> enemyID;
};
struct EnemyAIRow {
  std::string ID;
  std::vector<std::string> AI;
};
struct MissionRow {
  std::string ID;
  std::vector<std::string> AIs;
  std::vector<float> EnemyDistance;
};

TEST(TestAnimation, LogsTheTableRowsInOrder) {
  engine::LogCapture log;
  TestAnimation::LogMissionMiddle(std::vector<WaveRow>{{"w1", {"3", "4"}}, {"w2", {}}});
  TestAnimation::LogEnemyAI(std::vector<EnemyAIRow>{{"1", {"Run", "Shoot"}}});
  TestAnimation::LogMissions(std::vector<MissionRow>{{"m1", {"Run"}, {12.9f, -2.7f}}});
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"w1", "2", "3", "4", "w2", "0", "1", "Run", "Shoot", "m1", "Run", "12", "-2"}));
}

}  // namespace
