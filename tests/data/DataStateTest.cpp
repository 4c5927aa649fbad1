/*
 * Checks the starting values of DataState, what a reset of the run data keeps and clears, and that
 * DataCenter builds one shared set of objects on first access, for which the test drops the old
 * instance before and after.
 */
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/tables/FileUtil.h"
#include "engine/testing/TestWorld.h"
#include "screens/bank/UIIAP.h"

TEST(DataState, StartsWithCharacterOneCrystalsAndADashLevelOnDemand) {
  DataState state;
  EXPECT_EQ(state.GetCurrentCharactor(), 1);
  EXPECT_EQ(state.IAPtype, UIIAP::IAPTYPE::CRYSTAL);
  // No level exists until GetLevelInfo is first called. That call creates and stores one, so the
  // second call further down returns the same object.
  EXPECT_FALSE(state.m_levelInfo);
  auto level = state.GetLevelInfo();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->mode, LevelMode::Dash);
  EXPECT_FALSE(level->pass);
  EXPECT_EQ(level->id, 0);
  EXPECT_EQ(state.GetLevelInfo(), level);
  EXPECT_EQ(state.m_missionTempData.weapon1Type, WeaponType::AssaultRifle);
  EXPECT_EQ(state.m_missionTempData.weapon2Type, WeaponType::Handgun);
  EXPECT_TRUE(state.m_missionTempData.DeadEnemyCounts.empty());
}

TEST(DataState, ResetKeepsMoneyExpTimeAndWeaponKinds) {
  // The fields are given values other than zero first, so that a field which Reset skips cannot
  // pass as cleared.
  DataState::MissionTempData run;
  run.Money = 120;
  run.Exp = 30;
  run.Time = 4.5f;
  run.Score = 999;
  run.distance = -1000000;
  run.wave = 3;
  run.accuracy = 80;
  run.emenyKill = 12;
  run.healthPack = 2;
  run.weapon1Type = WeaponType::RPG;
  run.Reset();
  EXPECT_EQ(run.Money, 120);
  EXPECT_EQ(run.Exp, 30);
  EXPECT_EQ(run.Time, 4.5f);
  EXPECT_EQ(run.weapon1Type, WeaponType::RPG);
  EXPECT_EQ(run.Score, 0);
  EXPECT_EQ(run.distance, 0);
  EXPECT_EQ(run.wave, 0);
  EXPECT_EQ(run.accuracy, 0);
  EXPECT_EQ(run.emenyKill, 0);
  EXPECT_EQ(run.healthPack, 0);
  // The list is empty in a new object and holds 30 zeros after Reset, so indexing it is valid only
  // once Reset has run.
  EXPECT_EQ(run.DeadEnemyCounts, std::vector<int>(30, 0));
}

TEST(DataCenter, TheFirstAccessBuildsEverythingOnceInOrder) {
  engine::testing::TestWorld w;
  DataCenter::Reset();
  std::filesystem::path save = FileUtil::SavePath() + "/Save.xml";
  ASSERT_FALSE(std::filesystem::exists(save));
  DataState& state = DataCenter::State();
  // State alone has read the tables and made the save.
  EXPECT_TRUE(std::filesystem::exists(save));
  EXPECT_TRUE(DataCenter::Instance().GetDataConf().GetWeaponInfoByID(1008));
  // Compares addresses: the instance getters and the static shortcuts must hand out the same
  // objects, not copies.
  EXPECT_EQ(&DataCenter::Instance().GetDataState(), &state);
  EXPECT_EQ(&DataCenter::Instance().GetDataSave(), &DataCenter::Save());
  EXPECT_EQ(&DataCenter::Instance().GetDataConf(), &DataCenter::Conf());
  DataCenter::Save().SetMoney(77);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 77);
  DataCenter::Reset();
}
