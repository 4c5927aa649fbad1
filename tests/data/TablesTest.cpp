#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/tables/BossAIData.h"
#include "data/tables/DesignerData.h"
#include "data/tables/EnemyAIData.h"
#include "data/tables/HeroData.h"
#include "data/tables/ManAIList.h"
#include "data/tables/MedalData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionEnemyData.h"
#include "data/tables/MissionMiddleData.h"
#include "data/tables/NumericalData.h"
#include "data/tables/TroopRule.h"
#include "engine/testing/TestWorld.h"
#include "tests/data/TempContent.h"

namespace fs = std::filesystem;
using engine::testing::TestWorld;

namespace {

size_t Rows(const auto& table) { return table ? table->size() : 0; }

}  // namespace

TEST(Tables, EveryContentTableReadsWithItsRows) {
  TestWorld w;
  engine::LogCapture log;
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::Mission_Level>("Numerical_ levels level ")), 30u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::LevelMode>("Designer_ LevelMode")), 6u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::CharacterData>("Numerical_ character")), 4u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::Character>("Designer_ Characters")), 4u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::EnemyData>("Numerical_ enemy")), 10u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::Enemy>("Designer_ Enemy")), 10u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::Weapon>("Numerical_ weapon")), 24u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::Weapons_Unlock_Level>("Numerical_ weapons unlock level and price")),
            29u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::Weapon>("Designer_ Weapon")), 29u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::Active_Skill>("Numerical_ active skill")), 6u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::Active_Skill>("Designer_ ActiveSkill")), 6u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::MedalData>("Numerical_ medal")), 20u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::MedalData>("Designer_ Medal")), 20u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::BuildingGroupData>("BuildingGroupData")), 42u);
  EXPECT_EQ(Rows(NumericalData::Read<DesignerData::BossAttack>("Designer_ BossAttack")), 16u);
  EXPECT_EQ(Rows(ManAIListReader::Read()), 18u);
  EXPECT_EQ(Rows(EnemyAIDataReader::Read()), 10u);
  EXPECT_EQ(Rows(MissionDataReader::Read()), 12u);
  EXPECT_EQ(Rows(MissionEnemyDataReader::Read()), 4u);
  EXPECT_EQ(Rows(MissionMiddleDataReader::Read()), 10u);
  EXPECT_EQ(Rows(MedalDataReader().Read()), 20u);
  EXPECT_EQ(Rows(BossAIDataReader().Read()), 5u);
  EXPECT_EQ(Rows(HeroDataReader().Read()), 4u);
  EXPECT_EQ(Rows(TroopRuleReader().Read()), 5u);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

  auto weapons = DesignerData::Read<DesignerData::Weapon>("Designer_ Weapon");
  ASSERT_TRUE(weapons);
  auto mp5 = std::find_if(weapons->begin(), weapons->end(), [](auto& r) { return r.Id == "1008"; });
  ASSERT_NE(mp5, weapons->end());
  EXPECT_EQ(mp5->Name, "MP5");
  auto scripts = ManAIListReader::Read();
  EXPECT_FALSE(scripts->front().AIActions.empty());
  auto heroes = HeroDataReader().Read();
  EXPECT_EQ(heroes->back().unlock, HeroData::UnLockType::crystal);
}

TEST(Tables, TheRewardTableNameKeepsItsTrailingBlank) {
  TestWorld w;
  engine::LogCapture log;
  EXPECT_TRUE(NumericalData::Read<NumericalData::Mission_Level>("Numerical_ levels level "));
  EXPECT_FALSE(NumericalData::Read<NumericalData::Mission_Level>("Numerical_ levels level"));
}

TEST(Tables, RoleAndEnemyRuleLiveAtTheResourceRoot) {
  TempContent c;
  c.TableAt("DATA/Role", std::vector<HeroData>{{"X", 1, 0, 0, 0, 0, 0, 0, HeroData::UnLockType::gold, 5}});
  c.TableAt("DATA/EnemyRule", std::vector<TroopRule>{{{{1, 2}}}});
  TestWorld w({.contentRoot = c.root});
  engine::LogCapture log;
  EXPECT_FALSE(HeroDataReader().Read());
  EXPECT_FALSE(TroopRuleReader().Read());
  c.TableAt("Role", std::vector<HeroData>{{"X", 1, 0, 0, 0, 0, 0, 0, HeroData::UnLockType::gold, 5}});
  c.TableAt("EnemyRule", std::vector<TroopRule>{{{{1, 2}, {3, 4}}}});
  engine::Resources::UnloadUnusedAssets();
  auto heroes = HeroDataReader().Read();
  ASSERT_TRUE(heroes);
  EXPECT_EQ(heroes->at(0).unlock, HeroData::UnLockType::gold);
  auto rules = TroopRuleReader().Read();
  ASSERT_TRUE(rules);
  ASSERT_EQ(rules->at(0).troops.size(), 2u);
  EXPECT_EQ(rules->at(0).troops[1].soliderId, 3);
  EXPECT_EQ(rules->at(0).troops[1].number, 4);
}

TEST(Tables, RecordsRoundTripThroughTheirStreams) {
  MissionData m;
  m.ID = "7";
  m.Level = 3;
  m.SceneID = "2";
  m.Prpose = "Hold the bridge.";
  m.Enemys = {"1", "4"};
  m.MissileMiddleNumber = {1, 3};
  m.EnemyDistance = {6.5f, -0.25f};
  ManAIList script{"A", {{0, 2, 1, 1.5f}, {4, 7, 0, 3.0f}}, "B"};
  auto missions = table_codec::DecodeTable<MissionData>(table_codec::EncodeTable(std::vector{m, m}), "t");
  ASSERT_TRUE(missions);
  ASSERT_EQ(missions->size(), 2u);
  EXPECT_EQ(missions->at(1).Prpose, m.Prpose);
  EXPECT_EQ(missions->at(1).Enemys, m.Enemys);
  EXPECT_EQ(missions->at(1).MissileMiddleNumber, m.MissileMiddleNumber);
  EXPECT_EQ(missions->at(1).EnemyDistance, m.EnemyDistance);
  EXPECT_TRUE(missions->at(1).AIs.empty());
  auto scripts = table_codec::DecodeTable<ManAIList>(table_codec::EncodeTable(std::vector{script}), "t");
  ASSERT_TRUE(scripts);
  ASSERT_EQ(scripts->at(0).AIActions.size(), 2u);
  EXPECT_EQ(scripts->at(0).AIActions[1].actionDown, 7);
  EXPECT_EQ(scripts->at(0).AIActions[1].param, 3.0f);
  EXPECT_EQ(scripts->at(0).NextID, "B");
}

TEST(Tables, AnotherClassEmptyTablesAndDamagedStreams) {
  TempContent c;
  c.TableAt("DATA/Designer_ Enemy", std::vector<NumericalData::MedalData>{{1, 2}});
  c.TableAt("DATA/Numerical_ medal", std::vector<NumericalData::MedalData>{});
  auto good = table_codec::EncodeTable(std::vector<NumericalData::MedalData>{{1, 2}, {3, 4}});
  c.Raw("DATA/Damaged.bytes", std::vector<uint8_t>(good.begin(), good.end() - 5));
  TestWorld w({.contentRoot = c.root});
  engine::LogCapture log;
  EXPECT_FALSE(DesignerData::Read<DesignerData::Enemy>("Designer_ Enemy"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the root is not an array of DesignerData+Enemy"));
  auto empty = NumericalData::Read<NumericalData::MedalData>("Numerical_ medal");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  log.Clear();
  EXPECT_FALSE(NumericalData::Read<NumericalData::MedalData>("Damaged"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NRBF: cannot read DATA/Damaged"));
  EXPECT_FALSE(NumericalData::Read<NumericalData::MedalData>("Missing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table resource 'DATA/Missing' is missing"));
}

TEST(Tables, AStreamWhoseMembersDoNotFitIsNoTable) {
  // The same class name with a member of another type, and with a member missing.
  engine::nrbf::Document d;
  d.rootId = 1;
  d.libraries[2] = "L";
  engine::nrbf::ArrayObject root;
  root.element = {engine::nrbf::BinaryType::Class, engine::nrbf::PrimitiveType::Null, "NumericalData+MedalData", 2};
  root.values = {engine::nrbf::Reference{2}};
  d.objects.emplace(1, root);
  engine::nrbf::ClassObject row;
  row.name = "NumericalData+MedalData";
  row.libraryId = 2;
  row.memberNames = {"Id", "Reward"};
  row.memberTypes = {{engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::Int32},
                     {engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::Single}};
  row.values = {int32_t{1}, 2.0f};
  d.objects.emplace(2, row);
  engine::LogCapture log;
  EXPECT_FALSE(table_codec::DecodeTable<NumericalData::MedalData>(engine::nrbf::Writer::Write(d), "t"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 0: member Reward: expected an Int32"));
  auto& r = std::get<engine::nrbf::ClassObject>(d.objects.at(2));
  r.memberNames.pop_back();
  r.memberTypes.pop_back();
  r.values.pop_back();
  EXPECT_FALSE(table_codec::DecodeTable<NumericalData::MedalData>(engine::nrbf::Writer::Write(d), "t"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "member Reward is missing"));
  // A row that is the root array itself: a cycle the binder refuses by type.
  std::get<engine::nrbf::ArrayObject>(d.objects.at(1)).values = {engine::nrbf::Reference{1}};
  EXPECT_FALSE(table_codec::DecodeTable<NumericalData::MedalData>(engine::nrbf::Writer::Write(d), "t"));
}

TEST(Tables, RewritingWithFewerRowsReadsBackExactlyTheSecondSet) {
  TempContent c;
  TestWorld w({.contentRoot = c.root});
  using Row = DesignerData::Active_Skill;
  ASSERT_TRUE(DesignerData::Write("Skills",
                                  std::vector<Row>{{"1", "A", "a", "aa"}, {"2", "B", "b", "bb"}, {"3", "C", "", ""}}));
  ASSERT_TRUE(DesignerData::Write("Skills", std::vector<Row>{{"9", "Z", "z", "zz"}}));
  fs::path file = FileUtil::SavePath() + "/Skills.bytes";
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto rows = table_codec::DecodeTable<Row>(bytes, "Skills");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->at(0).Id, "9");
  EXPECT_EQ(rows->at(0).Desc, "zz");
}

TEST(Tables, EachMissionReadIsASeparateEqualArray) {
  TestWorld w;
  auto a = MissionDataReader::Read();
  auto b = MissionDataReader::Read();
  ASSERT_TRUE(a && b);
  a->at(0).Prpose = "changed";
  EXPECT_NE(a->at(0).Prpose, b->at(0).Prpose);
  EXPECT_EQ(a->size(), b->size());
}
