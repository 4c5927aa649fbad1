// XML level configurations read from text resources (tests/fixtures/levels/mission): a whole
// file of each kind, a file with bad and missing values, and files that are no configuration.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "levels/mission/LevelConf.h"

namespace {

// Moves the content root to the fixtures folder, so a path such as "levels/mission/Find" resolves
// there and not in the game's own content.
engine::testing::TestWorldOptions FixtureContent() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir();
  return o;
}

// GoogleTest builds a new fixture for each test, so the log starts empty and a check for no errors
// sees that test's reads alone.
class LevelConfTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the log capture lives wholly
  // within the world's lifetime.
  engine::testing::TestWorld w{FixtureContent()};
  engine::LogCapture log;
};

TEST_F(LevelConfTest, AFindLevelAnswersEveryQuery) {
  const LevelConfFind find("levels/mission/Find");
  EXPECT_EQ(find.GetPlayerSpawnPoint(), "Spawn01");
  // Blocks are found at any depth below "Blocks"; a disabled one keeps its place, empty.
  EXPECT_EQ(LevelConf::GetBlockNameArray(find.GetBlockInfo()), (std::vector<std::string>{"Gate", "", "Tower"}));
  EXPECT_EQ(find.GetWaveCount(), 2);
  // The count runs over both waves: three of the seven enemies are in the first.
  EXPECT_EQ(find.GetEnemyCount(), 7);
  EXPECT_EQ(find.GetDropItemMissionGoalCount(), 2);

  const LevelConf::EnemyWave* first = find.GetWaveEnemy(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, "W1");
  // Stops the test here on a wrong size, since the lines below index up to element 2.
  ASSERT_EQ(first->enemy_list.size(), 3u);
  EXPECT_EQ(first->enemy_list[2].name, "Sniper");
  EXPECT_EQ(first->enemy_list[2].spawnPoint, "S3");
  EXPECT_EQ(first->enemy_list[2].aiParam, 3);
  EXPECT_EQ(first->enemy_list[2].patrollingParam, 11);
  ASSERT_EQ(first->dropItem_list.size(), 2u);
  EXPECT_FLOAT_EQ(first->dropItem_list[0].spawnRate, 0.5f);
  // A trailing "/" leaves an empty last name.
  EXPECT_EQ(first->dropItem_list[0].spawnPoints, (std::vector<std::string>{"S1", "S2", ""}));

  // Routes are looked up by their id and not by position: 10 and 11 are found, while 99 gives
  // null.
  const LevelConf::PatrollingParam* route = find.GetPatrollingParam(10);
  ASSERT_TRUE(route);
  EXPECT_FLOAT_EQ(route->stayTime, 1.5f);
  EXPECT_TRUE(route->loop) << "\"TRUE\": the truth value is read in any letter case";
  EXPECT_EQ(route->points, (std::vector<std::string>{"P1", "P2"}));
  EXPECT_FALSE(find.GetPatrollingParam(11)->loop);
  EXPECT_EQ(find.GetPatrollingParam(99), nullptr);

  // Waves are numbered from zero, so with two of them 2 is the first index past the end; a
  // negative index gives null as well.
  EXPECT_EQ(find.GetWaveEnemy(2), nullptr);
  EXPECT_EQ(find.GetWaveEnemy(-1), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "levels/mission/Find: no wave 2"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "levels/mission/Find")) << "a find level logs its path";
}

TEST_F(LevelConfTest, OnlyASurvivalLevelReadsItsTimeLimit) {
  // Both classes read the same file, and the error check at the end covers the two reads together.
  EXPECT_FLOAT_EQ(LevelConfSurvive("levels/mission/Find").GetTimeLimit(), 90.0f);
  const LevelConfFight fight("levels/mission/Find");
  EXPECT_EQ(fight.GetEnemyCount(), 7);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// Every bad or missing value is logged with the file and the element, and only that part is
// left out: the rest of the level reads as written.
TEST_F(LevelConfTest, BadAndMissingValuesAreLoggedAndLeftOut) {
  // The messages are checked before any query is made, so reading the file must log them by
  // itself.
  const LevelConfSurvive level("levels/mission/Broken");

  for (const char* line : {
           "levels/mission/Broken: <Level> has no <Blocks>",
           "levels/mission/Broken: <Enemy Name=\"Scout\"> has no integer AIParam (\"one\")",
           "levels/mission/Broken: <Enemy Name=\"Raider\"> has no integer PatrollingParam (\"\")",
           "levels/mission/Broken: <DropItem Name=\"Health\"> has no number SpawnRate (\"lots\")",
           "levels/mission/Broken: <Wave Id=\"W2\"> has no <Enemys>",
           "levels/mission/Broken: <PatrollingParam Id=\"10\"> has no valid Loop (\"yes\")",
           "levels/mission/Broken: <PatrollingParam Id=\"11\"> repeats a route id",
           "levels/mission/Broken: <TimeLimit> has no number Value (\"soon\")",
       })
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;

  EXPECT_EQ(level.GetPlayerSpawnPoint(), "Spawn02");
  EXPECT_TRUE(level.GetBlockInfo().empty());
  // W2 still counts as a wave although it has no enemy list.
  EXPECT_EQ(level.GetWaveCount(), 2);
  ASSERT_EQ(level.GetEnemyCount(), 1);
  // The enemies left out leave no gap: with Scout and Raider gone, Sniper is at index 0. A
  // disabled block, in contrast, keeps its empty place.
  EXPECT_EQ(level.GetWaveEnemy(0)->enemy_list[0].name, "Sniper");
  EXPECT_TRUE(level.GetWaveEnemy(0)->dropItem_list.empty());
  EXPECT_EQ(level.GetPatrollingParam(10), nullptr);
  ASSERT_TRUE(level.GetPatrollingParam(11));
  EXPECT_FLOAT_EQ(level.GetPatrollingParam(11)->stayTime, 2.0f) << "the first route of a repeated id stays";
  // An unreadable limit reads as zero, so a caller can't tell it from a limit of 0 by the value
  // alone.
  EXPECT_FLOAT_EQ(level.GetTimeLimit(), 0.0f);
}

// Text that can't be parsed and a path with nothing to read give different messages, but both
// leave a level that can still be queried.
TEST_F(LevelConfTest, AFileThatIsNoConfigurationGivesAnEmptyLevel) {
  struct Case {
    const char* path;
    const char* message;
  };
  for (const Case& c : {Case{"levels/mission/NotXml", "levels/mission/NotXml: not a level configuration"},
                        Case{"levels/mission/Nowhere", "levels/mission/Nowhere: no level configuration to read"}}) {
    const LevelConfFight level(c.path);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.path;
    EXPECT_EQ(level.GetWaveCount(), 0) << c.path;
    EXPECT_EQ(level.GetEnemyCount(), 0) << c.path;
    EXPECT_EQ(level.GetPlayerSpawnPoint(), "") << c.path;
  }
}

// The game's own configurations read whole, without a complaint.
TEST(LevelConfContent, TheMissionLevelsConfigurationsReadCleanly) {
  // Built with default options instead of the fixture's, so the paths below lead to the game's
  // content.
  engine::testing::TestWorld w;
  engine::LogCapture log;
  for (const char* scene : {"Level01", "Level02", "Level03"}) {
    const LevelConfFight level(std::string("Conf/Levels/") + scene);
    EXPECT_EQ(level.GetWaveCount(), 3) << scene;
    // The count is the sum over the three waves, 9 in all.
    EXPECT_EQ(level.GetEnemyCount(), 2 + 3 + 4) << scene;
  }
  EXPECT_FLOAT_EQ(LevelConfSurvive("Conf/Levels/Level04").GetTimeLimit(), 180.0f);
  // One capture spans all four levels, so an error from any of them fails here.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
