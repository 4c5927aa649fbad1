/*
 * Runs the small scene helpers (prefab cache, frame-rate label, scene loader, path helper and
 * table logger) in worlds of their own. Most worlds read the fixture content folder, and the frame
 * length is fixed, so results per frame can be predicted. Much of the checking goes through the
 * captured log: the number of "Resources.Load" lines tells a cached answer from a new load, and
 * the table logger is compared line by line. A capture has to exist before the action whose lines
 * it should hold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/KRVUtil.h"
#include "data/LoadingSystem.h"
#include "data/PrefabCache.h"
#include "data/ShowFPS.h"
#include "data/TestAnimation.h"
#include "data/tables/EnemyAIData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionMiddleData.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "tests/data/TempContent.h"

namespace {

// The frame length matters to the ShowFPS tests, which pass 1/30 so that the steady rate is 30.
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

  auto thing = cache->DoLoad("Thing").As<engine::Prefab>();
  ASSERT_TRUE(thing);
  EXPECT_EQ(thing->name(), "Thing");
  // Later loads come from the cache, even when the resources now hold something else.
  engine::Resources::Current().Add(typeid(engine::Prefab), "Thing",
                                   std::make_shared<engine::Prefab>("Thing", engine::DataNode()));
  // Compares the same prefab object, not just the name, since the replacement added above is also
  // called "Thing".
  EXPECT_EQ(cache->DoLoad("Thing").As<engine::Prefab>(), thing);
  EXPECT_EQ(log.Count("Resources.Load Thing"), 1);

  EXPECT_FALSE(cache->DoLoad("Missing"));
  engine::Resources::Current().Add(typeid(engine::Prefab), "Missing",
                                   std::make_shared<engine::Prefab>("Missing", engine::DataNode()));
  // A miss is cached like a hit: the prefab added in between is not picked up, and the log still
  // shows one load.
  EXPECT_FALSE(cache->DoLoad("Missing"));
  EXPECT_EQ(log.Count("Resources.Load Missing"), 1);
}

TEST(PrefabCache, WhatAPathHoldsDoesNotDependOnTheTypeAskedFirst) {
  engine::testing::TestWorld world(FixtureContent());
  world.CreateWith<PrefabCache>("Old")->DoLoad("Thing");
  auto* cache = world.CreateWith<PrefabCache>("New");
  // The newest cache takes over the static instance, so what "Old" loaded does not help the static
  // Load calls below.
  EXPECT_EQ(PrefabCache::m_instance.get(), cache);

  engine::LogCapture log;
  // Asks with the wrong type first. The cache must keep the prefab it loaded and not the failed
  // conversion, or the next call would find nothing.
  EXPECT_FALSE(PrefabCache::Load<engine::TextAsset>("Thing")) << "a template is no text";
  auto thing = PrefabCache::Load<engine::Prefab>("Thing");
  ASSERT_TRUE(thing) << "the first caller's type decided what the path holds";
  EXPECT_EQ(thing->name(), "Thing");
  EXPECT_EQ(log.Count("Resources.Load Thing"), 1);  // the new cache starts empty, then keeps it

  engine::DestroyImmediate(&cache->gameObject());
  // Without a live instance the static Load gives an empty result and logs an error.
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
  // The values fit a rate that closes six tenths of the gap to 30 each frame: 0 to 18, then 18 +
  // 0.6 * 12 = 25.2, then 25.2 + 0.6 * 4.8 = 28.08, shown as whole numbers.
  EXPECT_EQ(shown, (std::vector<std::string>{"fps:18", "fps:25", "fps:28"}));
  world.Step(60);
  EXPECT_NEAR(fps->m_fps, 30.0f, 0.01f);
}

TEST(ShowFPS, DrawsItsLabelInTheTopLeftCornerEveryGuiPass) {
  engine::testing::TestWorld world(FixtureContent(1.0 / 30.0));
  world.CreateWith<ShowFPS>("FPS");
  auto& gui = world->GetSystem<engine::RenderSystem>()->gui();
  for (const char* text : {"fps:18", "fps:25"}) {
    world.Step();
    // One call after each step means that the previous frame's label is gone before the next is
    // drawn.
    ASSERT_EQ(gui.calls().size(), 1u);
    const engine::GuiCall& label = gui.calls()[0];
    EXPECT_EQ(label.kind, engine::GuiCall::Kind::Label);
    EXPECT_EQ(label.text, text);
    EXPECT_EQ(std::vector<float>({label.rect.x, label.rect.y, label.rect.width, label.rect.height}),
              std::vector<float>({10, 5, 60, 30}));
  }
}

TEST(ShowFPS, KeepsTheLastRateThroughAPause) {
  engine::testing::TestWorld world(FixtureContent(1.0 / 30.0));
  auto* fps = world.CreateWith<ShowFPS>("FPS");
  world.Step(2);
  // At time scale 0 frames still run but no game time passes. The rate must stay at 25 and then go
  // on to 28, the value it would have had without the pause.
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
  // Must be set before the first step, because the load starts in that frame.
  loader->Level = "Extra";
  engine::LogCapture log;

  world.Step();  // starts the load, which joins the scene at the end of the frame
  EXPECT_TRUE(engine::GameObject::Find("AddedObject"));
  EXPECT_FALSE(log.Contains("Loading complete"));
  // Completion is noticed a frame or more after the scene has joined. Stepping twice also shows
  // that the line is not repeated.
  world.Step(2);
  EXPECT_EQ(log.Count("Loading complete"), 1);
  // The loader's own object is still there, so the scene was added and did not replace the running
  // one.
  EXPECT_TRUE(engine::GameObject::Find("Loader"));
}

TEST(KRVUtil, BasePathIsComputedOnceBelowTheDataPath) {
  engine::testing::TestWorld world;
  const std::string base = KRVUtil::BasePath();
  EXPECT_TRUE(base.ends_with("/Documents/Quillmoor3D")) << base;
  // Changing the data path shows that the first result is kept and not computed again.
  world->app().dataPath = "/elsewhere";
  EXPECT_EQ(KRVUtil::BasePath(), base);
  // Two reads, with the data path changed in between, name the same folder.
  const std::string first = KRVUtil::AIConfigPath();
  world->app().dataPath = "/somewhere/else";
  EXPECT_EQ(KRVUtil::AIConfigPath(), first);
  EXPECT_EQ(first, base + "/AIConfig");
}

// This and the next two rows hold just the members the log functions use, which accept other row
// types than the game's table classes.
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

TEST(TestAnimation, ItsStartLogsTheThreeTablesOfTheScene) {
  TempContent c;
  MissionMiddleData wave;
  wave.ID = "w7";
  wave.enemyID = {"3", "4"};
  EnemyAIData enemy;
  enemy.ID = "2";
  enemy.AI = {"Patrol"};
  MissionData mission;
  mission.ID = "m1";
  mission.AIs = {"Run"};
  mission.EnemyDistance = {12.9f};
  c.Table("MissionMiddle", std::vector{wave});
  c.Table("EnemyAI", std::vector{enemy});
  c.Table("Mission", std::vector{mission});
  engine::testing::TestWorld world({.contentRoot = c.root});
  engine::LogCapture log;
  world.CreateWith<TestAnimation>("Check");
  world.Step();
  // Read by table: wave "w7", its enemy count "2" and the enemies "3" and "4"; then enemy ID "2"
  // with "Patrol"; then mission "m1" with "Run" and the distance 12.9 cut to "12". The second "2"
  // is an ID, not a count.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"w7", "2", "3", "4", "2", "Patrol", "m1", "Run", "12"}));
  world.Step();
  EXPECT_EQ(log.Texts(engine::LogLevel::Info).size(), 9u) << "only at the start";
}

TEST(TestAnimation, LogsTheTableRowsInOrder) {
  engine::LogCapture log;
  TestAnimation::LogMissionMiddle(std::vector<WaveRow>{{"w1", {"3", "4"}}, {"w2", {}}});
  TestAnimation::LogEnemyAI(std::vector<EnemyAIRow>{{"1", {"Run", "Shoot"}}});
  TestAnimation::LogMissions(std::vector<MissionRow>{{"m1", {"Run"}, {12.9f, -2.7f}}});
  // Only waves log a count, so the empty "w2" still gives "0". Distances are cut toward zero: -2.7
  // becomes "-2".
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"w1", "2", "3", "4", "w2", "0", "1", "Run", "Shoot", "m1", "Run", "12", "-2"}));
}

}  // namespace
