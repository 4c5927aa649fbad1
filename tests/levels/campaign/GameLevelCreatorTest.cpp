// The world map's level list: what a fresh campaign offers, what a passed level changes, and
// that the list is the campaign record on disk, so that a restart offers the same levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "data/DataCenter.h"
#include "data/tables/FileUtil.h"
#include "data/tables/MissionData.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "levels/campaign/GameLevelCreator.h"
#include "tests/data/TempContent.h"

namespace {

using engine::testing::TestWorld;
using Levels = std::vector<std::shared_ptr<LevelInfo>>;

constexpr int kMissionRows = 12;  // rows of the packaged "DATA/Mission"

std::string CampaignFile() {
  std::ifstream in(FileUtil::SavePath() + "/" + DataSave::kCampaignFile, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The game closes and starts again on the same data folder.
void Restart() { DataCenter::Reset(); }

class LevelList : public ::testing::Test {
 protected:
  explicit LevelList(engine::testing::TestWorldOptions options = {}) : w(std::move(options)) { DataCenter::Reset(); }
  ~LevelList() override { DataCenter::Reset(); }

  static void ExpectFourFreshMissions(const Levels& levels) {
    ASSERT_EQ(levels.size(), 4u);
    for (int j = 0; j < 4; ++j) {
      const LevelInfo& l = *levels[static_cast<size_t>(j)];
      EXPECT_EQ(l.scene, static_cast<LevelScene>(j + 1));
      EXPECT_EQ(l.type, LevelType::Branch);
      EXPECT_TRUE(l.mode == LevelMode::Survive || l.mode == LevelMode::Survive2 || l.mode == LevelMode::Defence ||
                  l.mode == LevelMode::Defence2)
          << static_cast<int>(l.mode);
      EXPECT_GE(l.id, 1);
      EXPECT_LE(l.id, kMissionRows - 1);
      EXPECT_FALSE(l.pass);
    }
  }
  // Field by field: a restart reads new records.
  static void ExpectSameLevels(const Levels& a, const Levels& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i]->type, b[i]->type);
      EXPECT_EQ(a[i]->mode, b[i]->mode);
      EXPECT_EQ(a[i]->scene, b[i]->scene);
      EXPECT_EQ(a[i]->id, b[i]->id);
      EXPECT_EQ(a[i]->pass, b[i]->pass);
    }
  }

  TestWorld w;
};

TEST_F(LevelList, AFreshCampaignOffersTheTutorialAloneUntilItIsPassed) {
  ASSERT_EQ(CampaignFile().find("<Level "), std::string::npos) << "a fresh data folder holds no level";
  const Levels first = GameLevelCreator::CreateLevel();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->type, LevelType::Branch);
  EXPECT_EQ(first[0]->mode, LevelMode::Course);
  EXPECT_EQ(first[0]->scene, LevelScene::Level01);
  EXPECT_EQ(first[0]->id, 0);
  EXPECT_FALSE(first[0]->pass);
  EXPECT_NE(CampaignFile().find(R"(<Level Type="1" Mode="8" Scene="1" Id="0" Pass="0" />)"), std::string::npos)
      << CampaignFile();

  // Not passed: the very same record on every visit, and the same level after a restart.
  const Levels again = GameLevelCreator::CreateLevel();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], first[0]);
  Restart();
  ExpectSameLevels(GameLevelCreator::CreateLevel(), first);
}

TEST_F(LevelList, APassedTutorialGivesWayToFourMissionsForGood) {
  // The level-end trigger passes the selected record, the end board writes the save, and the
  // game closes before the world map is seen again.
  GameLevelCreator::CreateLevel()[0]->pass = true;
  DataCenter::Save().Save();
  Restart();

  const Levels four = GameLevelCreator::CreateLevel();
  ExpectFourFreshMissions(four);
  EXPECT_EQ(DataCenter::Save().GetLevels(), four) << "the list is the campaign record";
  EXPECT_EQ(CampaignFile().find(R"(Mode="8")"), std::string::npos) << "the tutorial is gone from disk";

  // None of them passed: restarts and visits keep offering these four.
  Restart();
  const Levels afterRestart = GameLevelCreator::CreateLevel();
  ExpectSameLevels(afterRestart, four);
  EXPECT_EQ(GameLevelCreator::CreateLevel(), afterRestart);
}

TEST_F(LevelList, OnePassedMissionRedrawsAllFour) {
  GameLevelCreator::CreateLevel()[0]->pass = true;
  const Levels before = GameLevelCreator::CreateLevel();
  before[2]->pass = true;
  const Levels after = GameLevelCreator::CreateLevel();
  ExpectFourFreshMissions(after);
  for (const auto& old : before) EXPECT_EQ(std::count(after.begin(), after.end(), old), 0) << "a new record each";
  Restart();
  ExpectSameLevels(DataCenter::Save().GetLevels(), after);
}

TEST_F(LevelList, DrawsEveryModeAndEveryMissionButTheTableLastRow) {
  std::set<LevelMode> modes;
  std::set<int> ids;
  GameLevelCreator::CreateLevel()[0]->pass = true;
  for (int visit = 0; visit < 60; ++visit) {
    const Levels levels = GameLevelCreator::CreateLevel();
    for (const auto& l : levels) {
      modes.insert(l->mode);
      ids.insert(l->id);
    }
    levels[0]->pass = true;
  }
  EXPECT_EQ(modes,
            (std::set<LevelMode>{LevelMode::Survive, LevelMode::Defence, LevelMode::Survive2, LevelMode::Defence2}));
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), kMissionRows - 1);
  EXPECT_EQ(ids.size(), static_cast<size_t>(kMissionRows - 1));
}

// A mission table of the test's own in front of the packaged content.
engine::testing::TestWorldOptions TwoMissions(const TempContent& content) {
  engine::testing::TestWorldOptions o;
  o.contentRoot = content.root;
  std::vector<std::filesystem::path> roots = engine::DefaultExtraContentRoots();
  roots.push_back(TestWorld::ContentDir());
  o.extraContentRoots = roots;
  return o;
}

struct TwoRowTable {
  TwoRowTable() {
    MissionData row;
    row.ID = "1";
    MissionData second = row;
    second.ID = "2";
    content.Table("Mission", std::vector<MissionData>{row, second});
  }
  TempContent content;
};

class TwoRowMissionTable : public TwoRowTable, public LevelList {
 protected:
  TwoRowMissionTable() : LevelList(TwoMissions(content)) {}
};

TEST_F(TwoRowMissionTable, AlwaysGivesMissionOne) {
  GameLevelCreator::CreateLevel()[0]->pass = true;
  for (int visit = 0; visit < 10; ++visit) {
    const Levels levels = GameLevelCreator::CreateLevel();
    for (const auto& l : levels) EXPECT_EQ(l->id, 1);
    levels[visit % 4]->pass = true;
  }
}

}  // namespace
