// The boss's attack sets: read from the designer table at the boss's level, made current by
// their codes, and a table that lacks a row never leaves the weapons without numbers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "enemies/boss/BossData.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "tests/data/TempContent.h"

namespace {

using engine::LogLevel;
using engine::testing::TestWorld;
using Row = DesignerData::BossAttack;

// Id, Number, Speed, Attack, UpdateAngle, HP, ShootTime, IdleTime; two levels each.
Row MakeRow(int id, std::vector<int> number, std::vector<float> speed, std::vector<int> attack,
            std::vector<float> angle, std::vector<int> hp, std::vector<float> shoot, std::vector<float> idle) {
  // Element n of each list belongs to boss level n, counted from 0, unlike the enemy table, where
  // level 1 is the first element. The "row" text is a filler that these tests do not check.
  return Row{id, "row", number, speed, attack, angle, hp, shoot, idle};
}

class BossDataTest : public ::testing::Test {
 protected:
  // Boss data over a table of the test's own, read at `level`.
  BossData* Read(const std::vector<Row>& rows, int level) {
    // The table must be written before the world is made over its folder, which is why the world
    // is an optional filled here.
    content.Table("Designer_ BossAttack", rows);
    world.emplace(engine::testing::TestWorldOptions{.contentRoot = content.root});
    auto* data = (*world).CreateWith<BossData>("BOSS");
    // Set before the step, because the sets are read during it.
    data->level = level;
    (*world).Step();
    // The world owns the object. A second Read in the same test would replace the world and leave
    // this pointer dangling.
    return data;
  }

  // Declared before the world, so it is destroyed after it and outlives everything that reads from
  // it.
  TempContent content;
  std::optional<TestWorld> world;
};

TEST_F(BossDataTest, EachSetIsReadFromItsRowAtTheBossLevelAndTheCurrentSetsStayTheDefaults) {
  engine::LogCapture log;
  // At level 1 the second value of each list counts: row 1 gives Number 2, Speed 2.5, Attack 12,
  // UpdateAngle 4, HP 22 and IdleTime 0.75.
  BossData* data = Read({MakeRow(1, {1, 2}, {1.5f, 2.5f}, {11, 12}, {3, 4}, {21, 22}, {9, 9}, {0.5f, 0.75f}),
                         MakeRow(3, {3, 4}, {5, 6}, {13, 14}, {7, 8}, {23, 24}, {1.25f, 1.5f}, {2, 2.5f}),
                         // The ray borrows columns: its time is under Speed, its sweep under HP and UpdateAngle.
                         MakeRow(5, {0, 0}, {9, 4}, {3, 30}, {1, 179.9f}, {200, 250}, {1, 2}, {0, 1.25f}),
                         MakeRow(12, {99, 99}, {99, 99}, {99, 99}, {99, 99}, {99, 99}, {99, 99}, {99, 99})},
                        1);
  ASSERT_TRUE(data->B_1 && data->B_3);
  EXPECT_EQ(*data->B_1, (BossData::MissileType{2, 2.5f, 12, 4, 22, 0.75f}));
  // A laser ball set begins with its ShootTime, here 1.5, and goes on in the order of the columns.
  EXPECT_EQ(*data->B_3, (BossData::LaserBall{1.5f, 4, 6, 14, 8, 24, 2.5f}));
  // The ray starts with ShootTime 2, then Attack 30 and Speed 4. Its angle is cut to a whole
  // number, not rounded: 179.9 becomes 179.
  EXPECT_EQ(data->laserRay, (BossData::LaserRay{2, 30, 4, 250, 179, 1.25f}));
  // Rows 10 to 14 and the sets without a row leave nothing behind.
  for (const auto& set : {data->B_2, data->B_7, data->B_8, data->B_15}) EXPECT_FALSE(set);
  for (const auto& set : {data->B_4, data->B_6, data->B_9, data->B_16}) EXPECT_FALSE(set);
  // Reading fills only the stored sets; the current ones change when a code is set.
  EXPECT_EQ(data->missileType, BossData::DefaultMissileType());
  EXPECT_EQ(data->laserBall, BossData::DefaultLaserBall());
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(BossDataTest, ARowShorterThanTheLevelIsLeftOutAndWithoutRowFiveTheRayKeepsItsDefaults) {
  engine::LogCapture log;
  // Level 2 needs a third value. Row 1 has two in each list and is dropped as a whole; row 2 lacks
  // only its ShootTime.
  BossData* data = Read({MakeRow(1, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}),
                         MakeRow(2, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {}, {1, 2, 3})},
                        2);
  EXPECT_FALSE(data->B_1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "row 1 has no value for boss level 2"));
  // A missile set does not read ShootTime, so row 2 needs no value there.
  ASSERT_TRUE(data->B_2);
  EXPECT_EQ(data->B_2->Number, 3);
  EXPECT_EQ(data->laserRay, (BossData::LaserRay{3, 10, 5, 240, 180, 0}));
}

TEST_F(BossDataTest, CodesMakeTheSetsOfTheirOwnKindCurrent) {
  TestWorld w;  // the game's own table
  auto* data = w.CreateWith<BossData>("BOSS");
  w.Step();
  const std::vector<std::pair<const char*, std::optional<BossData::MissileType>*>> missiles{
      {"B-1", &data->B_1}, {"B-2", &data->B_2}, {"B-15", &data->B_15}, {"B-7", &data->B_7}, {"B-8", &data->B_8}};
  for (const auto& [code, set] : missiles) {
    ASSERT_TRUE(*set) << code;
    // Reset before each code, so a set left over from the previous one cannot pass the check.
    data->missileType = BossData::DefaultMissileType();
    data->SetCurrentMissileType(code);
    EXPECT_EQ(data->missileType, **set) << code;
  }
  const std::vector<std::pair<const char*, std::optional<BossData::LaserBall>*>> balls{
      {"B-3", &data->B_3}, {"B-4", &data->B_4}, {"B-6", &data->B_6}, {"B-16", &data->B_16}, {"B-9", &data->B_9}};
  for (const auto& [code, set] : balls) {
    ASSERT_TRUE(*set) << code;
    data->laserBall = BossData::DefaultLaserBall();
    data->SetCurrentLaserBallType(code);
    EXPECT_EQ(data->laserBall, **set) << code;
  }

  const BossData::MissileType missile = data->missileType;
  const BossData::LaserBall ball = data->laserBall;
  const std::string b3 = "B_3 " + std::to_string(data->B_3->Attack);
  engine::LogCapture log;
  // A laser ball's code, an empty one, one in the wrong case and the ray's: codes must match
  // exactly, and a code that is not a missile's changes nothing and logs nothing.
  for (const char* code : {"B-3", "", "b-1", "B-5"}) data->SetCurrentMissileType(code);
  EXPECT_EQ(data->missileType, missile);
  EXPECT_TRUE(log.lines().empty());

  data->SetCurrentLaserBallType("B-1");
  EXPECT_EQ(data->laserBall, ball);
  // The laser ball setter logs the attack of B_3 on every call, even for a code it does not know.
  // "B-3" logs it a second time, and "B-6" adds a line of its own.
  EXPECT_EQ(log.Count(b3), 1);
  log.Clear();
  data->SetCurrentLaserBallType("B-3");
  EXPECT_EQ(log.Count(b3), 2);
  data->SetCurrentLaserBallType("B-6");
  EXPECT_EQ(log.Count("B-6 " + std::to_string(data->B_6->Attack)), 1);
}

TEST_F(BossDataTest, ATableWithoutTheRowOfACodeKeepsTheCurrentSetAndLogsWithoutTheMissingRow) {
  // Level 0 reads the first value, so B_4 has Attack 41.
  BossData* data = Read({MakeRow(4, {1, 2}, {1, 2}, {41, 42}, {1, 2}, {1, 2}, {1, 2}, {1, 2})}, 0);
  engine::LogCapture log;
  data->SetCurrentLaserBallType("B-4");
  EXPECT_EQ(data->laserBall.Attack, 41);
  // The B_3 line comes even without a row 3, so the setter has to cope with the empty set.
  EXPECT_EQ(log.Count("B_3 "), 1);

  log.Clear();
  data->SetCurrentLaserBallType("B-3");
  data->SetCurrentLaserBallType("B-6");
  data->SetCurrentMissileType("B-1");
  // Still the 41 from "B-4": a code whose row is missing leaves the current set alone.
  EXPECT_EQ(data->laserBall.Attack, 41);
  EXPECT_EQ(data->missileType, BossData::DefaultMissileType());
  EXPECT_EQ(log.Count("B_3 "), 3);  // twice for "B-3", once for "B-6"
  EXPECT_EQ(log.Count("B-6 "), 1);
  // Unlike an unknown code, a known code without its row is reported as an error.
  for (const char* code : {"B-3", "B-6", "B-1"})
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("no set ") + code)) << code;
}

}  // namespace
